// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "application.h"
#include "font_warmup.h"
#include "main_form.h"

int main(int argc, char **argv)
{
    orvaldi::FontWarmUp fonts;
    orvaldi::Application app(argc, argv);
    fonts.Wait();
    TForm1 form;
    form.show();
    const int code = app.exec();
    return code;
}
