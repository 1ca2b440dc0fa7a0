#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for SECONDS: fuzz/run.sh [SECONDS]
# Each target starts from its seeds (fuzz/corpus/NAME) in a scratch copy, with its dictionary
# (fuzz/NAME.dict) when there is one. An input that fails is kept in build-fuzz/crashes/.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
source "$root/scripts/setup.sh"
nodrix_install_packages
CC=clang CXX=clang++ nodrix_build "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNODRIX_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF
crashes="$BUILD_DIR/crashes"
mkdir -p "$crashes"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for target in "$BUILD_DIR"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    work=$(mktemp -d)
    [ -d "$root/fuzz/corpus/$name" ] && cp "$root/fuzz/corpus/$name"/* "$work"/ 2>/dev/null
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/$name-")
    [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
    log="$BUILD_DIR/fuzz_$name.log"
    if "$target" "${options[@]}" "$work" >"$log" 2>&1; then
        verdict=clean
    else
        verdict="FAILED (see $log)"
        failed=1
        tail -n 40 "$log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz_$name: ${runs:-?} executions in ${seconds} s, $verdict"
    rm -rf "$work"
done
exit "$failed"
