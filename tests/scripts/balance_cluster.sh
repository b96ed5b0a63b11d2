#!/usr/bin/env bash
# Starts a real Dask cluster on 127.0.0.1 (a scheduler and two workers, on ports the system
# picks, as other runs share the machine), runs a small sweep through it with
# scripts/balance.sh --scheduler, writes the workers' addresses to OUT/cluster_workers.txt and
# stops the cluster, whatever happened.
#   tests/scripts/balance_cluster.sh NUMCHAIN OUT
set -euo pipefail
numchain=$1
out=$2
root="$(cd "$(dirname "$0")/../.." && pwd)"
py=/usr/bin/python3
work=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

dask-scheduler --host 127.0.0.1 --port 0 --no-dashboard \
    --scheduler-file "$work/scheduler.json" >"$work/scheduler.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [ -s "$work/scheduler.json" ] && break
    sleep 0.1
done
[ -s "$work/scheduler.json" ] || { cat "$work/scheduler.log" >&2; exit 1; }
for i in 1 2; do
    dask-worker --scheduler-file "$work/scheduler.json" --host 127.0.0.1 --nworkers 1 \
        --nthreads 1 --no-dashboard --name "worker$i" >"$work/worker$i.log" 2>&1 &
    pids+=($!)
done
address=$("$py" - "$work/scheduler.json" "$out" <<'PY'
import os, sys
from distributed import Client
with Client(scheduler_file=sys.argv[1], timeout="30s") as client:
    client.wait_for_workers(2, timeout=60)
    os.makedirs(sys.argv[2], exist_ok=True)
    with open(os.path.join(sys.argv[2], "cluster_workers.txt"), "w") as f:
        f.write("\n".join(sorted(client.scheduler_info()["workers"])) + "\n")
    print(client.scheduler.address)
PY
)
"$root/scripts/balance.sh" --scheduler "$address" --numchain "$numchain" --modes relaxed,expert \
    --bots simple,casual --games 3 --chunk 1 --out "$out"
