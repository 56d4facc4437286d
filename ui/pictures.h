// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QImage>
#include <QString>

// Pictures embedded in the program, by base name ("skin", "arrow_up").
// On a screen scaled above 100 % the twice-size drawing is taken, so the
// pictures stay crisp.
QImage LoadPictureImage(const QString &name);
