#!/usr/bin/env bash
# The browser build: installs what is missing, builds a release into build-web/ and serves it
# on http://localhost:8080 with the cache headers its files need (scripts/web_server.py;
# Ctrl-C stops the server).
#   scripts/web.sh           build and serve
#   scripts/web.sh --build   build only
#   scripts/web.sh --test    build, then run the browser tests (tests/web) in headless Chromium
#   scripts/web.sh --measure build, then report the download and the time to the first frame
#   scripts/web.sh --icons   build, then render the page's icons from the game (app/web/site/icons)
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-serve}"
case "$mode" in
    serve | --build | --test | --measure | --icons) ;;
    *)
        echo "usage: scripts/web.sh [--build | --test | --measure | --icons]" >&2
        exit 2
        ;;
esac

# emscripten brings clang, libc++ and node's acorn; the header-only libraries come from the
# host; python3 serves the page; chromium and npm run the browser tests and the icon renderer.
packages=(nlohmann-json3-dev libglm-dev libstb-dev cmake:cmake ninja:ninja-build emcc:emscripten
          python3:python3)
case "$mode" in
    --test | --measure) packages+=(chromium:chromium npm:npm) ;;
    --icons) packages+=(chromium:chromium npm:npm convert:imagemagick) ;;
esac
scripts/install-missing.sh web "${packages[@]}"

emcmake cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "web: built build-web/site"

# The browser tools (Playwright) are pinned in tests/web/package.json; they and the test
# runner's options need Node.js 20 or later (Debian 12's own nodejs is 18).
browser_tools() {
    local major
    major="$(node --version | sed -E 's/^v([0-9]+).*/\1/')"
    if ! [[ "$major" =~ ^[0-9]+$ ]] || ((major < 20)); then
        echo "web: the browser tests need Node.js 20 or later, found $(node --version)" >&2
        exit 1
    fi
    cd tests/web
    npm ci --no-audit --no-fund >/dev/null
}

case "$mode" in
    --build) ;;
    --test) browser_tools && exec npm test --silent ;;
    --measure) browser_tools && exec node measure.mjs ;;
    --icons)
        (browser_tools && node render-icons.mjs)
        cmake --build --preset web
        ;;
    serve)
        exec python3 scripts/web_server.py --port 8080 build-web/site
        ;;
esac
