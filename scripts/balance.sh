#!/usr/bin/env bash
# The balance study: the autoplay bots play seeded games on each configuration of the sweep,
# in shards of at most --chunk games (so that no configuration's long games hold up the end),
# each shard a task on Dask distributed, and a report folder is written from their lines (see
# docs/balance.md). Shard k of a configuration plays on seed S + k, so a sweep repeats.
#
#   scripts/balance.sh [--modes relaxed,classic,expert] [--sizes 5x6,6x7,...] [--ranges 1-5,...]
#                      [--games N] [--chunk G] [--bots simple,casual,strong] [--seed S]
#                      [--workers W | --scheduler tcp://HOST:PORT] [--out DIR] [--numchain PATH]
#
# The configurations are the shipped modes (--modes, the default) or, with --sizes or --ranges,
# every board size with every range of new tiles (the shipped Classic mode with its board and
# range changed; sizes default to 7x8, ranges to 4-7). Without --scheduler a local cluster of W
# worker processes (default: one per core) runs the shards; with it, the cluster that scheduler
# leads, whose workers must see this checkout at the same path. --numchain uses a numchain that
# is already built and skips the set-up and build. --out DIR keeps what else DIR holds: only its
# raw/ and assets/ folders are made anew.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# The report's plots and the cluster, from Debian's packages.
scripts/install-missing.sh balance python3-matplotlib python3-distributed

games=30
chunk=10
modes=""
sizes=""
ranges=""
bots="simple,casual,strong"
seed=1
workers=$(nproc)
scheduler=""
out=build/balance
numchain=""
# Debian's python, which has Debian's matplotlib and Dask (a python of its own on PATH may not).
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || { echo "balance: $1 needs a value" >&2; exit 2; }
    case "$1" in
        --games) games=$2 ;;
        --chunk) chunk=$2 ;;
        --modes) modes=$2 ;;
        --sizes) sizes=$2 ;;
        --ranges) ranges=$2 ;;
        --bots) bots=$2 ;;
        --seed) seed=$2 ;;
        --workers) workers=$2 ;;
        --scheduler) scheduler=$2 ;;
        --out) out=$2 ;;
        --numchain) numchain=$2 ;;
        *) echo "balance: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
# Counts of at least 1: with --chunk 0 the sweep would never end.
for option in "games=$games" "chunk=$chunk" "workers=$workers" "seed=$seed"; do
    value=${option#*=}
    if ! [[ "$value" =~ ^[0-9]{1,6}$ ]] || { [ "${option%%=*}" != seed ] && [ "$value" -eq 0 ]; }; then
        echo "balance: --${option%%=*} needs a whole number up to 999999, not \"$value\"" >&2
        exit 2
    fi
done
if [ -n "$scheduler" ] && ! [[ "$scheduler" =~ ^tcp://[A-Za-z0-9.:_-]+:[0-9]{1,5}$ ]]; then
    echo "balance: --scheduler needs tcp://HOST:PORT, not \"$scheduler\"" >&2
    exit 2
fi
if [ -n "$modes" ] && { [ -n "$sizes" ] || [ -n "$ranges" ]; }; then
    echo "balance: --modes and --sizes/--ranges exclude each other" >&2
    exit 2
fi
if [ -z "$sizes" ] && [ -z "$ranges" ]; then
    modes=${modes:-relaxed,classic,expert}
fi

if [ -z "$numchain" ]; then
    scripts/setup.sh
    numchain=build/app/numchain
fi
numchain=$(realpath "$numchain")
mkdir -p "$out"
out=$(realpath "$out")

rm -rf "$out/raw" "$out/assets"
mkdir -p "$out/assets" "$out/raw"
started=$(date +%s.%N)

# One line a shard: its name, then numchain's arguments.
IFS=, read -ra bot_list <<<"$bots"
shards() { # NAME ARGUMENTS...
    local name=$1
    shift
    for bot in "${bot_list[@]}"; do
        for ((first = 0, k = 0; first < games; first += chunk, k++)); do
            echo "${name}_${bot}_$k --autoplay $((games - first < chunk ? games - first : chunk))" \
                "--bot $bot --seed $((seed + k)) --stop-at-win $*"
        done
    done
}
: >"$out/runs.txt"
if [ -n "$modes" ]; then
    IFS=, read -ra mode_list <<<"$modes"
    for mode in "${mode_list[@]}"; do
        shards "$mode" --mode "$mode" --assets "$root/assets" >>"$out/runs.txt"
    done
else
    IFS=, read -ra size_list <<<"${sizes:-7x8}"
    IFS=, read -ra range_list <<<"${ranges:-4-7}"
    for size in "${size_list[@]}"; do
        for range in "${range_list[@]}"; do
            name="${size}_${range}"
            cp -r assets "$out/assets/$name"
            "$py" scripts/balance_config.py "$out/assets/$name/_Configuration/Gameplay.json" \
                "$size" "$range"
            shards "$name" --mode classic --assets "$out/assets/$name" >>"$out/runs.txt"
        done
    done
fi

cluster=(--workers "$workers")
[ -n "$scheduler" ] && cluster=(--scheduler "$scheduler")
"$py" scripts/balance_dask.py "$out/runs.txt" "$out/raw" "$numchain" "${cluster[@]}"

elapsed=$("$py" -c "import time; print(round(time.time() - $started, 1))")
"$py" scripts/balance_report.py "$out" --wall-seconds "$elapsed" \
    --jobs "${scheduler:-$workers local workers}"
echo "balance: $(wc -l <"$out/runs.txt") shards of up to $chunk games ($games a configuration and bot) in ${elapsed} s; report in $out/index.html"
