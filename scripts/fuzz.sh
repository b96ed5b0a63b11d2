#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-14, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz and runs each for SECONDS (default 60) on a copy of its seed corpus in
# tests/fuzz/corpus/<target>, with its dictionary. A crash stops the script with the fuzzer's
# report and leaves the input as build-fuzz/crash-<target>-*.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

packages=(clang-14 libclang-rt-14-dev)
scripts/install-missing.sh fuzz "${packages[@]}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DNUMCHAIN_FUZZ=ON -DNUMCHAIN_BUILD_TESTS=OFF \
    -DNUMCHAIN_BUILD_BENCH=OFF -DNUMCHAIN_BUILD_DESKTOP=OFF >/dev/null
targets=(fuzz_driver_line fuzz_save_file fuzz_save_record fuzz_assets)
cmake --build build-fuzz -j"${NUMCHAIN_FUZZ_JOBS:-6}" --target "${targets[@]}"

for target in "${targets[@]}"; do
    work="build-fuzz/corpus/$target"
    mkdir -p "$work"
    cp -n tests/fuzz/corpus/"$target"/* "$work"/
    echo "fuzz: $target for ${seconds}s"
    # The leak check is off: the game's caches live until exit by design.
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/tests/fuzz/$target" "$work" \
        -dict="tests/fuzz/$target.dict" -max_total_time="$seconds" -max_len=4096 \
        -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crash-$target-" 2>&1 |
        grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|.*(ERROR|runtime error))' || true
    # libFuzzer writes a crash-, leak-, timeout- or oom- file for every finding.
    if compgen -G "build-fuzz/crash-$target-*" >/dev/null; then
        echo "fuzz: $target found a fault:" build-fuzz/crash-"$target"-*
        exit 1
    fi
done
