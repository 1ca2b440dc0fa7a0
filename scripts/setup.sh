# Shared set-up of run.sh and test.sh: install what is missing, configure and build.
# Sourced, not run: it leaves BUILD_DIR set for the caller.

NODRIX_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev xvfb xauth xdotool x11-utils)

nodrix_missing_packages() {
    local missing=()
    for package in "${NODRIX_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

nodrix_install_packages() {
    local missing
    missing=$(nodrix_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q && apt-get install -y -q $missing
    else
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
}

# nodrix_build BUILD_DIR: configure (release) once and build everything.
nodrix_build() {
    BUILD_DIR=$1
    local source_dir
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$source_dir" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release || exit 1
    fi
    cmake --build "$BUILD_DIR" -j "$(nproc)" || exit 1
}
