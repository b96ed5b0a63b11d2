#!/usr/bin/env bash
# Sets up (if needed), builds and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/app/numchain "$@"
