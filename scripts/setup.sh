# Shared set-up of run.sh, test.sh and fuzz/run.sh: install what is missing, configure and build.
# Sourced, not run: it leaves BUILD_DIR set for the caller.

# The build, the virtual display of the end-to-end tests, and clang with libFuzzer for the fuzz
# targets (libclang-rt-14-dev holds libFuzzer and the sanitizer runtimes).
NODRIX_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev xvfb xauth xdotool x11-utils
    clang libclang-rt-14-dev)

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

# nodrix_build BUILD_DIR [CMAKE OPTIONS...]: configure once (release unless the options say
# otherwise) and build everything.
nodrix_build() {
    BUILD_DIR=$1
    shift
    local source_dir
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$source_dir" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" || exit 1
    fi
    cmake --build "$BUILD_DIR" -j "$(nproc)" || exit 1
}
