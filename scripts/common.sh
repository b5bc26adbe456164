# Sourced by the other scripts: moves to the project's root, and installs what they need.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}
build_packages=(g++ cmake ninja-build ccache libpugixml-dev)

# Installs those of the given Debian packages that are missing.
require_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. You need the equivalents of: $*" >&2
        return
    fi

    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local install="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ${missing[*]}"
    echo "Installing ${missing[*]}" >&2
    if ((EUID == 0)); then
        sh -c "$install" >&2
    elif ! command -v sudo >/dev/null || ! sudo sh -c "$install" >&2; then
        echo "Packages are missing. As root, run: $install" >&2
        exit 1
    fi
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
    cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    cmake --build --preset "$1" --target "$2" --parallel "$jobs" >&2
}
