#!/usr/bin/env bash
# Installs what is missing, builds Nodrix and runs every test headless: ./test.sh [--sanitize | --windows]
#   (no option)  the release build's tests, then each fuzz target for a short, fixed time
#   --sanitize   a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
#                running every test: assertions and sanitizers both stop a test that goes wrong
#   --windows    the Win32 layer's tests, cross-compiled with mingw-w64 and run under Wine
set -u
cd "$(dirname "$0")"
mode=plain
for argument in "$@"; do
    case "$argument" in
    --sanitize) mode=sanitize ;;
    --windows) mode=windows ;;
    *)
        echo "Unknown option: $argument (use --sanitize or --windows)" >&2
        exit 2
        ;;
    esac
done
source scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

case "$mode" in
plain)
    nodrix_install_packages
    nodrix_build build
    ctest --test-dir build --output-on-failure -j "$(nproc)" || exit 1
    fuzz/run.sh 10 || exit 1
    ;;
sanitize)
    nodrix_install_packages
    nodrix_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNODRIX_SANITIZE=ON
    # Qt's own libraries are not instrumented; leaks they keep until exit are theirs.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" || exit 1
    ;;
windows)
    scripts/windows_tests.sh || exit 1
    ;;
esac
