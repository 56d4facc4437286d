# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# cmake -DGLUE=engine.js -DPAGE=page.js -DOUT=orvaldi.js -P join_module.cmake
file(READ ${GLUE} glue)
file(READ ${PAGE} page)
file(WRITE ${OUT} "${glue}\n${page}")
