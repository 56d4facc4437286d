#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Installs what is missing, builds Orvaldi and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvaldi_install "${ORVALDI_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target orvaldi
exec build/app/orvaldi
