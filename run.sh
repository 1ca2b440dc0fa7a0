#!/usr/bin/env bash
# Installs what is missing, builds Nodrix and starts it: ./run.sh [FILE.med]
# The file argument is taken relative to the folder run.sh is called from.
set -u
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"
nodrix_install_packages
nodrix_build "$root/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start Nodrix from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
fi
exec "$root/build/Nodrix" "$@"
