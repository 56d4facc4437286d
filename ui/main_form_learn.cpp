// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window menu's "Impara uno stile da esempi…".
#include "main_form.h"

#include "learn_style.h"
#include "own_styles.h"

void TForm1::Impara1Click()
{
    const QString path = orvaldi::LearnStyleFromExamples(this);
    if (!path.isEmpty())
        ownStyles_->Choose(path);
}
