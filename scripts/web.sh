#!/usr/bin/env bash
# The browser build: installs what is missing, builds a release into build-web/ and serves it
# on http://localhost:8080 (Ctrl-C stops the server).
#   scripts/web.sh           build and serve
#   scripts/web.sh --build   build only
#   scripts/web.sh --test    build, then run the browser tests (tests/web) in headless Chromium
#   scripts/web.sh --icons   build, then render the page's icons from the game (app/web/site/icons)
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-serve}"
case "$mode" in
    serve | --build | --test | --icons) ;;
    *)
        echo "usage: scripts/web.sh [--build | --test | --icons]" >&2
        exit 2
        ;;
esac

# emscripten brings clang, libc++ and node's acorn; the header-only libraries come from the
# host; python3 serves the page; chromium and npm run the browser tests and the icon renderer.
# A tool counts as there when its command is (a node from elsewhere brings its own npm).
libraries=(nlohmann-json3-dev libglm-dev libstb-dev)
tools=(cmake:cmake ninja:ninja-build emcc:emscripten python3:python3)
case "$mode" in
    --test) tools+=(chromium:chromium npm:npm) ;;
    --icons) tools+=(chromium:chromium npm:npm convert:imagemagick) ;;
esac
missing=()
for p in "${libraries[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for t in "${tools[@]}"; do
    command -v "${t%%:*}" >/dev/null || missing+=("${t#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "web: installing ${missing[*]}"
    as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

emcmake cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "web: built build-web/site"

case "$mode" in
    --build) ;;
    --test)
        cd tests/web
        npm ci --no-audit --no-fund >/dev/null
        exec npm test --silent
        ;;
    --icons)
        (cd tests/web && npm ci --no-audit --no-fund >/dev/null && node render-icons.mjs)
        cmake --build --preset web
        ;;
    serve)
        echo "web: serving on http://localhost:8080"
        exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
        ;;
esac
