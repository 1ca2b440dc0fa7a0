#!/usr/bin/env bash
# Installs what is missing, builds Nodrix and starts it: ./run.sh [FILE.med]
set -u
cd "$(dirname "$0")"
source scripts/setup.sh
nodrix_install_packages
nodrix_build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start Nodrix from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
fi
exec build/Nodrix "$@"
