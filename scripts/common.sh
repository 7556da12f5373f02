# Shared by scripts/run, scripts/test and scripts/bench: installs what is
# missing from Debian's packages and builds the project. Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What every build needs, and the typeface the window's texts are laid out for.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev fonts-liberation2)

# What the tests need besides: an X server for the end-to-end test, input
# events and screenshots.
TEST_PACKAGES=(xvfb xdotool imagemagick)

# Installs the named Debian packages that are not installed yet, and nothing
# else. Uses sudo when not run as root.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]: an incremental build when
# the folder already exists.
configure_and_build() {
    local dir=$1
    shift
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}
