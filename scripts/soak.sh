#!/usr/bin/env bash
# The careless player's long run: builds the sanitizer preset (AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-asan) and lets tests/soak/MonkeySoak play for MINUTES
# (default 10). Prints the run's figures as one JSON line; each finding leaves a replay in
# build-asan/soak for `numchain --driver --seed N < FILE`. When a sanitizer stops the run, the
# episode it was playing is in build-asan/soak/episode-in-progress.jsonl (its first line names
# the seed). Exit status 1 when anything was found.
#
#     scripts/soak.sh [MINUTES] [SEED]        NUMCHAIN_JOBS=N limits the build's jobs
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
seed="${2:-$(date +%s)}"
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]] ||
    ! awk -v m="$minutes" 'BEGIN { exit !(m > 0 && m <= 1440) }'; then
    echo "soak: MINUTES must be a number above 0 and at most 1440 (a day), not \"$minutes\"" >&2
    exit 2
fi
if ! [[ "$seed" =~ ^[0-9]{1,10}$ ]] || ((10#$seed > 4294967295)); then
    echo "soak: SEED must be a whole number from 0 to 4294967295, not \"$seed\"" >&2
    exit 2
fi

scripts/setup.sh --install-only
cmake --preset asan >/dev/null
cmake --build --preset asan -j"${NUMCHAIN_JOBS:-$(nproc)}" --target numchain_soak numchain
mkdir -p build-asan/soak
build-asan/tests/numchain_soak "$minutes" build-asan/soak "$seed"
