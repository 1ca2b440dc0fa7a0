#!/usr/bin/env bash
# Installs what is missing, builds Nodrix and runs every test headless: ./test.sh [--windows]
set -u
cd "$(dirname "$0")"
source scripts/setup.sh
nodrix_install_packages
nodrix_build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
status=$?
# --windows: then the Win32 layer's tests, cross-compiled with mingw-w64 and run under Wine.
if [[ " $* " == *" --windows "* ]]; then
    scripts/windows_tests.sh || status=1
fi
exit $status
