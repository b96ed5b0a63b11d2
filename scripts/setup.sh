#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and play numchain, then
# configures and builds the default preset (not with --install-only). Safe to run again: it
# installs only what is missing.
# The scripts that need more install it themselves (fuzz.sh its clang); balance.sh also checks
# for its plots and its cluster.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libxcomposite-dev
    nlohmann-json3-dev libstb-dev libglm-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-dejavu-core python3
    # The balance study's plots and cluster, which its tests run too.
    python3-matplotlib python3-distributed
)
scripts/install-missing.sh setup "${packages[@]}"
[ "${1:-}" = --install-only ] && exit 0

cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
