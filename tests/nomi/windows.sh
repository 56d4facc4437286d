#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Cross-builds the name core, orvaldi-nomi and their tests for Windows with
# MinGW-w64, then runs those tests under Wine in a Wine prefix of its own.
# Arguments: source folder, build folder.
set -euo pipefail
src=$1
build=$2
for tool in x86_64-w64-mingw32-g++ wineserver; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

WINEPREFIX=$(mktemp -d)
# No .NET or HTML engine: console programs need neither, and setting up the
# prefix would otherwise look for their installers.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVALDI_NAMES_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j 2
[[ $(head -c 2 "$build/nomi/orvaldi-nomi.exe") == MZ ]] || { echo "FAIL: not a Windows program" >&2; exit 1; }

# One Wine server for the whole run, up until the trap ends it: a server
# that stops on its own between two tests can drop the next one as it
# connects.
wineserver -p
# The first start fills the prefix and says so on standard error; do it
# before the tests, which read standard error.
wine=$(sed -n 's/^ORVALDI_WINE:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -x $wine ]] || { echo "FAIL: Wine not found by the toolchain" >&2; exit 1; }
"$wine" "$build/nomi/orvaldi-nomi.exe" --version >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure
