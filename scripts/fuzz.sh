#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-14, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz and runs each for SECONDS (default 60) on a copy of its seed corpus in
# tests/fuzz/corpus/<target>, with its dictionary. A crash stops the script with the fuzzer's
# report and leaves the input as build-fuzz/crash-<target>-* (a run clears its target's old
# ones first); a fuzzer that stops without a finding (a missing dictionary or corpus) stops it
# too. The targets are tests/fuzz/fuzz_*.cpp.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

packages=(clang-14 libclang-rt-14-dev)
scripts/install-missing.sh fuzz "${packages[@]}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DNUMCHAIN_FUZZ=ON -DNUMCHAIN_BUILD_TESTS=OFF \
    -DNUMCHAIN_BUILD_BENCH=OFF -DNUMCHAIN_BUILD_DESKTOP=OFF >/dev/null
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz -j"${NUMCHAIN_FUZZ_JOBS:-6}" --target "${targets[@]}"

for target in "${targets[@]}"; do
    work="build-fuzz/corpus/$target"
    mkdir -p "$work"
    cp -n tests/fuzz/corpus/"$target"/* "$work"/
    rm -f build-fuzz/crash-"$target"-*
    echo "fuzz: $target for ${seconds}s"
    # The leak check is off: the game's caches live until exit by design. The grep may find
    # nothing to show; the fuzzer's own status is the one that counts.
    status=0
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/tests/fuzz/$target" "$work" \
        -dict="tests/fuzz/$target.dict" -max_total_time="$seconds" -max_len=4096 \
        -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crash-$target-" 2>&1 |
        grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|.*(ERROR|runtime error))' ||
        status=${PIPESTATUS[0]}
    # libFuzzer writes a crash-, leak-, timeout- or oom- file for every finding.
    if compgen -G "build-fuzz/crash-$target-*" >/dev/null; then
        echo "fuzz: $target found a fault:" build-fuzz/crash-"$target"-*
        exit 1
    fi
    if ((status != 0)); then
        echo "fuzz: $target stopped with status $status and no finding (its dictionary or corpus?)" >&2
        exit 1
    fi
done
