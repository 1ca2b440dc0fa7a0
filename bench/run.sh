#!/usr/bin/env bash
# Builds the benchmark in Release and prints its table: bench/run.sh [med_bench options]
set -u
cd "$(dirname "$0")/.."
source scripts/setup.sh
nodrix_install_packages
BUILD_DIR=build-bench
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF || exit 1
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" --target med_bench med_generate view_bench edit_bench || exit 1
"$BUILD_DIR/bench/med_bench" "$@" || exit 1
# The outline view's table and the editing commands' table follow the launch table.
echo
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/view_bench" || exit 1
echo
QT_QPA_PLATFORM=offscreen exec "$BUILD_DIR/bench/edit_bench"
