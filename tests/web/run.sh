#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Builds the web page with Emscripten and tests it in headless Chromium and
# Firefox ESR against orvaldi-nomi, then measures its first visits in
# Chromium. Works from a clean folder.
# Arguments: [build folder, default build-page under the sources]
# ORVALDI_NOMI: a native orvaldi-nomi to compare with; without it, the
# Node-built one of the same build folder is used.
# ORVALDI_BROWSERS: the browsers to test in, default "chromium firefox".
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build-page}
for tool in emcmake node npm; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
command -v pdftotext >/dev/null || { echo "FAIL: pdftotext is missing (Debian package poppler-utils)" >&2; exit 1; }
chromium=${CHROMIUM:-/usr/bin/chromium}
[[ -x $chromium ]] || { echo "FAIL: $chromium is missing (Debian package chromium)" >&2; exit 1; }
firefox=${FIREFOX:-/usr/bin/firefox-esr}
[[ -x $firefox ]] || { echo "FAIL: $firefox is missing (Debian package firefox-esr)" >&2; exit 1; }

# The linker's JavaScript passes need Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# A folder the WebAssembly test stage already built is taken as it is.
if [[ -f $build/CMakeCache.txt ]]; then
  emcmake cmake -S "$src" -B "$build" >/dev/null
else
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" -j 2 --target orvaldi_site orvaldi-nomi

# puppeteer-core and axe-core at the versions the lockfile names, installed
# again whenever the lockfile changed.
installed=$src/tests/web/node_modules/.package-lock.json
if [[ ! -f $installed || $src/tests/web/package-lock.json -nt $installed ]]; then
  (cd "$src/tests/web" && npm ci --no-audit --no-fund)
fi

if [[ -n ${ORVALDI_NOMI:-} ]]; then
  nomi=("$ORVALDI_NOMI")
else
  nomi=(node "$build/nomi/orvaldi-nomi.js")
fi
# One browser after the other, each to the end whatever the other found.
failed=()
for browser in ${ORVALDI_BROWSERS:-chromium firefox}; do
  echo "== $browser =="
  started=$SECONDS
  BROWSER=$browser CHROMIUM=$chromium FIREFOX=$firefox \
    node "$src/tests/web/page.test.mjs" "$build/web/site" "$build/web/shots/$browser" "${nomi[@]}" || failed+=("$browser")
  echo "$browser: $((SECONDS - started)) s"
done
# First visits as a phone on a mobile network has them, and unthrottled,
# over Chromium's DevTools protocol: the figures printed, the bytes judged.
if [[ " ${ORVALDI_BROWSERS:-chromium firefox} " == *" chromium "* ]]; then
  echo "== first visits =="
  started=$SECONDS
  CHROMIUM=$chromium node "$src/tests/web/first-visit.test.mjs" "$build/web/site" || failed+=("first visits")
  echo "first visits: $((SECONDS - started)) s"
fi
if ((${#failed[@]})); then
  echo "FAIL: the page test failed in: ${failed[*]}" >&2
  exit 1
fi
