# Shared by the scripts: the Debian packages the project needs, their
# installation, the build, and the Debian mirror this machine uses. Sourced,
# not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every Debian package that a build, a test or a benchmark needs: this is the
# one list. scripts/run, scripts/test and scripts/bench install what is
# missing from it before anything starts; no test installs anything.
#
# What every build needs: the compiler and Qt, Qt Linguist's tools for the
# translations, Qt's own translations, libsodium (found with pkg-config) for
# the class lists, and the typefaces the window's texts are laid out for
# (Liberation's widths; Devanagari and Chinese for the Hindi and Chinese
# translations).
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libsodium-dev fonts-liberation2 fonts-lohit-deva fonts-wqy-microhei)
# What the tests need besides: an X server, input events and screenshots for
# the tests of the real program; a D-Bus session bus, the AT-SPI bus launcher
# and registry, and the Python AT-SPI client for the accessibility test
# (procps for its ps); the package tools for the .deb (CPack reads the
# binary's dependencies with file and dpkg-shlibdeps, lintian checks the
# result); debootstrap for a clean Debian 12 to install it in.
TEST_PACKAGES=(xvfb xdotool imagemagick dbus at-spi2-core python3-pyatspi procps
               file dpkg-dev desktop-file-utils appstream lintian debootstrap)
# What the benchmarks need besides the tests' packages.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev python3)
# What the browser build needs: Debian's emscripten, and dpkg-dev to unpack
# Debian's qt6-base source, which Qt for WebAssembly is built from (with the
# host's Qt tools from BUILD_PACKAGES); the typefaces the site ships; and,
# for its tests and benchmarks, Chromium and Node.js with npm for the
# browser driver (npm is part of some other distributions' nodejs package).
WEB_PACKAGES=(emscripten dpkg-dev fonts-liberation2 fonts-lohit-deva fonts-wqy-microhei chromium nodejs)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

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

# configured_with BUILD_DIR OPTIONS: whether the build folder is configured,
# and last with these options (as remember_options wrote them).
configured_with() {
    [[ -f $1/CMakeCache.txt && $(cat "$1/.configure-options" 2>/dev/null) == "$2" ]]
}
remember_options() {
    echo "$2" >"$1/.configure-options"
}

# configure BUILD_DIR [cmake options...]: configures a build folder unless it
# is configured already with the same options.
configure() {
    local dir=$1
    shift
    if ! configured_with "$dir" "$*"; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
        remember_options "$dir" "$*"
    fi
}

# configure_and_build BUILD_DIR [cmake options...]: everything, incrementally
# when the folder already exists.
configure_and_build() {
    configure "$@"
    cmake --build "$1"
}

# Prints the address of the Debian 12 (bookworm) archive that this machine's
# apt configuration uses, a local mirror or proxy included; prints nothing
# when the configuration names none.
debian12_mirror() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(IDENTIFIER)' 2>/dev/null |
        awk '$2 == "bookworm" && $3 == "main" && $4 == "Packages" { print $1; exit }'
}

# Prints apt's HTTP proxy from this machine's configuration, if it has one.
apt_http_proxy() {
    local Proxy=
    eval "$(apt-config shell Proxy Acquire::http::Proxy 2>/dev/null)"
    [[ -n $Proxy && $Proxy != DIRECT ]] && echo "$Proxy"
    return 0
}
