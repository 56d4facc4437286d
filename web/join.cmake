# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# cmake "-DPARTS=first;second" -DOUT=joined -P join.cmake
# Writes the parts one after another, a newline between them.
set(joined "")
set(between "")
foreach(part IN LISTS PARTS)
  file(READ ${part} text)
  string(APPEND joined "${between}${text}")
  set(between "\n")
endforeach()
file(WRITE ${OUT} "${joined}")
