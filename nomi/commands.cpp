// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi whole: the lists with every other command beside them.
#include "nomi.h"

#include "figures.h"
#include "learn_command.h"
#include "name_tables.h"
#include "options.h"
#include "verify.h"

namespace orvaldi::nomi {

const Commands kEveryCommand{
    learnStyle,
    [](const Options &o, Output &out, const Say &) {
        return verifyFiles(o.verify, o.layout, out) ? int(kSuccess) : int(kStyleFileError);
    },
    [](const Options &o, Output &out, const Say &) {
        writeFigures(o, FillNameTables(), FindStyleFiles, out);
        return int(kSuccess);
    },
    FindStyleFiles,
};

int Run(const std::vector<std::string> &args, Output &out, const Say &say)
{
    return Run(args, out, say, kEveryCommand);
}

} // namespace orvaldi::nomi
