#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Builds the name core, orvaldi-nomi and their tests for WebAssembly with
# Emscripten, then runs those tests under Node.
# Arguments: source folder, build folder.
set -euo pipefail
src=$1
build=$2
for tool in emcmake node; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

# Release: no debug info, which would make the modules many times larger and
# slower to link and to load. The generator is left to cmake, so a folder
# first made by hand with a plain emcmake cmake is taken as it is.
emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2
[[ $(head -c 4 "$build/nomi/orvaldi-nomi.wasm" | od -An -tx1 | tr -d ' \n') == 0061736d ]] \
  || { echo "FAIL: not a WebAssembly module" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure -j 2
