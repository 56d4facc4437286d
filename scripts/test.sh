#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Installs what is missing, builds everything and runs every test: once in a
# normal build, once more with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the Qt-free parts built for WebAssembly under Node and the web page in
# headless Chromium and Firefox ESR, then runs the fuzz
# targets for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's time, listed at the end, however the run ends.
times=()
stage_name=
stage() {
  [[ -z $stage_name ]] || times+=("$stage_name: $((SECONDS - stage_start)) s")
  stage_name=$1
  stage_start=$SECONDS
  [[ -z $1 ]] || echo "== $1 =="
}
trap 'stage ""; printf "%s\n" "${times[@]}"' EXIT

stage "installs"
source scripts/deps.sh
orvaldi_install "${ORVALDI_BUILD_PACKAGES[@]}" "${ORVALDI_TEST_PACKAGES[@]}"

jobs=$(nproc)
stage "normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALDI_BUILD_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVALDI_SANITIZE=ON -DORVALDI_BUILD_TOOLS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

stage "WebAssembly build"
bash tests/nomi/wasm.sh "$PWD" build-web

stage "web page"
ORVALDI_NOMI=$PWD/build/nomi/orvaldi-nomi bash tests/web/run.sh "$PWD/build-web"

stage "fuzz build"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALDI_NAMES_ONLY=ON -DORVALDI_FUZZ=ON \
      -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-fuzz -j "$jobs" --target fuzzers
bash fuzz/run.sh build-fuzz 60
