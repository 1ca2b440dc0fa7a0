#!/usr/bin/env bash
# Installs what is missing, builds Nodrix and runs every test headless: ./test.sh
set -u
cd "$(dirname "$0")"
source scripts/setup.sh
nodrix_install_packages
nodrix_build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
