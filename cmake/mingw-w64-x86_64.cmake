# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

# Cross-building for 64-bit Windows with Debian's MinGW-w64 (package
# mingw-w64). Use with -DORVALDI_NAMES_ONLY=ON: the name core, orvaldi-nomi
# and their tests need nothing but the compiler. Tests run under Wine when it
# is installed (package wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The POSIX-thread compilers: with the win32 ones the standard library has no
# std::mutex, which the test library uses.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The 64-bit loader itself: the wine wrapper also asks for 32-bit Wine on
# standard error, which the tests read.
find_program(ORVALDI_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVALDI_WINE)
  find_program(ORVALDI_WINE NAMES wine NO_CMAKE_FIND_ROOT_PATH)
endif()
if(ORVALDI_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVALDI_WINE})
endif()
