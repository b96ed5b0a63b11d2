#!/usr/bin/env bash
# The balance study: both autoplay bots play seeded games on every board size and value range
# of the sweep, in numchain processes of at most --chunk games each (so that no configuration's
# long games hold up the end), as many at once as there are cores, and a report folder is
# written from their lines (see docs/balance.md). Chunk k of a configuration plays on seed
# S + k, so a sweep repeats.
#
#   scripts/balance.sh [--games N] [--chunk G] [--sizes 5x6,6x7,...] [--ranges 1-5,1-6,...]
#                      [--bots simple,strong] [--seed S] [--jobs J] [--out DIR] [--numchain PATH]
#
# --numchain uses a numchain that is already built and skips the set-up and build. --out DIR
# keeps what else DIR holds: only its raw/ and assets/ folders are made anew.
set -euo pipefail
cd "$(dirname "$0")/.."
# The report's plots.
scripts/install-missing.sh balance python3-matplotlib

games=30
chunk=10
sizes="5x6,5x7,6x7,6x8,7x8,7x9,7x10"
ranges="1-5,1-6,2-6,1-7,2-7,3-6,4-7,5-8"
bots="simple,strong"
seed=1
jobs=$(nproc)
out=build/balance
numchain=""
# Debian's python, which has Debian's matplotlib (a python of its own on PATH may not).
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
while [ $# -gt 0 ]; do
    case "$1" in
        --games) games=$2 ;;
        --chunk) chunk=$2 ;;
        --sizes) sizes=$2 ;;
        --ranges) ranges=$2 ;;
        --bots) bots=$2 ;;
        --seed) seed=$2 ;;
        --jobs) jobs=$2 ;;
        --out) out=$2 ;;
        --numchain) numchain=$2 ;;
        *) echo "balance: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
# Counts of at least 1: with --chunk 0 the sweep would never end, with --jobs 0 xargs would start
# every run at once.
for option in "games=$games" "chunk=$chunk" "jobs=$jobs"; do
    value=${option#*=}
    if ! [[ "$value" =~ ^[1-9][0-9]{0,5}$ ]]; then
        echo "balance: --${option%%=*} needs a whole number from 1 to 999999, not \"$value\"" >&2
        exit 2
    fi
done

if [ -z "$numchain" ]; then
    scripts/setup.sh
    numchain=build/app/numchain
fi

rm -rf "$out/raw" "$out/assets"
mkdir -p "$out/assets" "$out/raw"
started=$(date +%s.%N)

# One assets folder per configuration: the shipped assets with GridSize and RandRange changed.
runs=()
IFS=, read -ra size_list <<<"$sizes"
IFS=, read -ra range_list <<<"$ranges"
IFS=, read -ra bot_list <<<"$bots"
for size in "${size_list[@]}"; do
    for range in "${range_list[@]}"; do
        name="${size}_${range}"
        cp -r assets "$out/assets/$name"
        "$py" scripts/balance_config.py "$out/assets/$name/_Configuration/Gameplay.json" \
            "$size" "$range"
        for bot in "${bot_list[@]}"; do
            for ((first = 0, k = 0; first < games; first += chunk, k++)); do
                runs+=("$name $bot $k $((games - first < chunk ? games - first : chunk))")
            done
        done
    done
done

printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 sh -c \
    '"$0" --autoplay "$6" --bot "$4" --seed "$(($1 + $5))" --stop-at-win --assets "$2/assets/$3" \
         > "$2/raw/$3_$4_$5.jsonl"' "$numchain" "$seed" "$out"

elapsed=$("$py" -c "import time; print(round(time.time() - $started, 1))")
"$py" scripts/balance_report.py "$out" --wall-seconds "$elapsed" --jobs "$jobs"
echo "balance: ${#runs[@]} runs of up to $chunk games ($games a configuration and bot) in ${elapsed} s on $jobs processes; report in $out/index.html"
