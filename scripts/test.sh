#!/usr/bin/env bash
# Sets up (if needed), builds and runs every test: the headless suite, the display tests in a
# virtual X display, each fuzz target for a few seconds on its seed corpus, and the browser
# build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The suite runs a small balance study, whose report draws plots.
scripts/install-missing.sh test python3-matplotlib
if [ -n "${DISPLAY:-}" ]; then
    ctest --preset default -j"$(nproc)"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset default -j"$(nproc)"
fi
scripts/fuzz.sh 3
scripts/web.sh --test
