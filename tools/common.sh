# Shared by ./run and ./test: the Debian packages Korvane needs, and the build.
# shellcheck shell=bash

KORVANE_PACKAGES=(
    build-essential cmake ninja-build libexpat1-dev
    qt6-base-dev qt6-serialport-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-liberation2 fonts-dejavu-core
    gpsbabel gpsd gpsd-clients desktop-file-utils shared-mime-info libxml2-utils libglib2.0-bin groff-base
    poppler-utils
    dpkg-dev debhelper lintian appstream hicolor-icon-theme man-db
    libgeographiclib-dev python3-pyproj python3-gpxpy
    libgdal-dev gdal-bin
)

korvane_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Installs what is missing when we are root; otherwise names the command and stops.
korvane_ensure_packages() {
    local missing=() pkg
    for pkg in "${KORVANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Korvane needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >&2 || true
    apt-get install -y -q "${missing[@]}" >&2
}

# korvane_build DIR [cmake options...] -- [targets...]
korvane_build() {
    local dir=$1; shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    cmake -S "$KORVANE_ROOT" -B "$dir" -G Ninja "${options[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --target "${targets[@]}"
    else
        cmake --build "$dir"
    fi
}
