#!/usr/bin/env bash
# Builds the Win32 layer and its console tests with mingw-w64 and runs them under Wine:
#   scripts/windows_tests.sh [BUILD_DIR]     (default: build-windows)
# Installs the cross compiler and Wine when they are missing (as root). Wine runs in a prefix
# of its own in a temporary folder, so nothing of the caller's Wine set-up is touched.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build-windows}

packages=(cmake ninja-build g++-mingw-w64-x86-64 wine wine64)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
fi

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$root/tests/windows" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/scripts/mingw-w64-toolchain.cmake" || exit 1
fi
cmake --build "$build_dir" -j "$(nproc)" || exit 1

# Qt for Windows can't be built here, so the Qt side of the Windows build (the adapters and the
# Windows branches of src/platform) is type-checked against this machine's Qt headers instead.
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null)
if [ -n "$qt_headers" ] && [ -d "$qt_headers/QtWidgets" ]; then
    echo "Type-checking the Qt side of the Windows build"
    { ls "$root"/src/platform/win/*.cpp; grep -l 'Q_OS_' "$root"/src/platform/*.cpp "$root"/src/platform/qt/*.cpp; } |
        sort -u | xargs -P "$(nproc)" -I{} x86_64-w64-mingw32-g++ -std=c++20 -fsyntax-only -Wall -Wextra \
            -Wno-attributes -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$root/src" \
            -I"$qt_headers" -I"$qt_headers/QtCore" -I"$qt_headers/QtGui" -I"$qt_headers/QtWidgets" {} ||
        exit 1
else
    echo "No Qt 6 headers found (qt6-base-dev): the Qt side of the Windows build is not checked"
fi

# One fresh prefix for the run: Wine's registry, the user's profile and desktop all live in it.
wine_home=$(mktemp -d /tmp/nodrix-wine.XXXXXX)
export HOME=$wine_home WINEPREFIX=$wine_home/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset DISPLAY WAYLAND_DISPLAY
finish() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$wine_home"
}
trap finish EXIT

# Wine writes its own chatter to standard error: keep it in a file (a pipe can stall it).
wine_log=$build_dir/wine-stderr.log
if ! wineboot -i >/dev/null 2>"$wine_log"; then
    echo "Wine could not set up its prefix; its messages:" >&2
    cat "$wine_log" >&2
    exit 1
fi
wine "$build_dir/nodrix_win32_tests.exe" 2>>"$wine_log"
status=$?
if [ $status -ne 0 ]; then
    echo "The Windows tests failed (exit $status); Wine's messages are in $wine_log" >&2
fi
exit $status
