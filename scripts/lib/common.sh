# What every script needs: the project's root, its packages and its builds. To be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

BUILD_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build ccache googletest
    imagemagick)
WINE_PACKAGES=(wine wine64 wine32:i386 fonts-wine qemu-user gcc xvfb openbox)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages, unless all of them are there.
need_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status}\n' "$@" 2>/dev/null | grep -cx installed || true)
    ((installed < $#)) || return 0

    echo "Installing: $*"
    [[ $* != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    cmake --build "$root/build/$1" ${2:+--target "${@:2}"}
}

# Lists the project's C++ files that match the patterns, whether committed or new.
list_files() {
    git -C "$root" ls-files --cached --others --exclude-standard -- "$@" | sort -u |
        while read -r file; do [[ ! -f $root/$file ]] || echo "$root/$file"; done
}
