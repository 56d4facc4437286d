// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace orvaldi {

// "Impara uno stile da esempi…": files of example names picked in a dialog,
// a style learned from them (one variant a file) and written into the
// user's style folder, named after the first file. A file already there is
// replaced only when the user says so. Lines left out and the summary are
// shown in a box; a refusal is thrown as a UserError with every problem.
// Returns the style file written, or nothing when there is none.
QString LearnStyleFromExamples(QWidget *parent);

// What asks for the example files: by default the standard open dialog.
// Tests put their own here; an empty list is a cancel.
using ExamplePicker = std::function<QStringList(QWidget *parent)>;
void SetExamplePicker(ExamplePicker picker);

} // namespace orvaldi
