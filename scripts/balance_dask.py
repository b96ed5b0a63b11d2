#!/usr/bin/env python3
"""Runs the balance study's shards as tasks on Dask distributed: each task is one numchain
--autoplay process, whose lines come back to this process and are written to RAW/NAME.jsonl.

    balance_dask.py RUNS RAW NUMCHAIN [--scheduler tcp://HOST:PORT | --workers N]

RUNS holds one shard a line: NAME followed by numchain's arguments. Without --scheduler a local
cluster of N single-threaded worker processes runs them; with it, the cluster that scheduler
leads (its workers must see NUMCHAIN and the assets folders at the same paths). RAW/workers.csv
says which worker ran each shard.
"""
import argparse
import contextlib
import os
import subprocess
import sys

from distributed import Client, LocalCluster, as_completed, get_worker


def play(numchain, arguments):
    """One shard: numchain's standard output, and the worker that ran it."""
    done = subprocess.run([numchain] + arguments, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"numchain {' '.join(arguments)} ended with status "
                           f"{done.returncode}: {done.stderr.strip()[-500:]}")
    return done.stdout, get_worker().address


def read_runs(path):
    runs = []
    with open(path) as f:
        for line in f:
            fields = line.split()
            if fields:
                runs.append((fields[0], fields[1:]))
    return runs


def local_cluster(args):
    """The cluster of this machine, closed with the study; none with --scheduler."""
    if args.scheduler:
        return contextlib.nullcontext()
    return LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                        dashboard_address=None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runs")
    parser.add_argument("raw")
    parser.add_argument("numchain")
    parser.add_argument("--scheduler")
    parser.add_argument("--workers", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    if args.workers < 1:
        sys.exit("balance_dask: --workers needs at least 1")
    runs = read_runs(args.runs)
    numchain = os.path.abspath(args.numchain)
    with local_cluster(args) as cluster, Client(cluster or args.scheduler, timeout="30s") as client:
        # Each shard is its own task; pure=False, since the same arguments are a new run.
        futures = {client.submit(play, numchain, arguments, key=name, pure=False, retries=0): name
                   for name, arguments in runs}
        placed = []
        for future, (out, worker) in as_completed(futures, with_results=True):
            name = futures[future]
            with open(os.path.join(args.raw, name + ".jsonl"), "w") as f:
                f.write(out)
            placed.append((name, worker))
    with open(os.path.join(args.raw, "workers.csv"), "w") as f:
        f.write("shard,worker\n")
        for name, worker in sorted(placed):
            f.write(f"{name},{worker}\n")
    print(f"balance: {len(runs)} shards on "
          f"{args.scheduler or f'a local cluster of {args.workers} workers'}, "
          f"{len({w for _, w in placed})} workers took part")


if __name__ == "__main__":
    main()
