// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "application.h"
#include "command_line.h"
#include "font_warmup.h"
#include "main_form.h"

// Answers the command line first, then builds the application under the display guard while fonts
// load, and destroys the form before Finish, which on Wayland skips the remaining destructors.
int main(int argc, char **argv)
{
    if (const auto code = orvaldi::AnswerCommandLine(argc, argv))
        return *code;
    orvaldi::FontWarmUp fonts;
    orvaldi::NoDisplayGuard noDisplay;
    orvaldi::Application app(argc, argv);
    noDisplay.release();
    fonts.Wait();
    int code = 0;
    {
        TForm1 form;
        form.show();
        code = app.exec();
    }
    return app.Finish(code);
}
