#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Installs what is missing, builds the web page and serves it on this
# machine only: http://127.0.0.1:8000/ (another port as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvaldi_install build-essential cmake ninja-build emscripten node-acorn webp esbuild python3
port=${1:-8000}
# The linker's JavaScript passes need Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
cmake --build build-web --target orvaldi_site
echo "Orvaldi: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/web/site "$port"
