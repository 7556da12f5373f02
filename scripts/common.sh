# Shared by the scripts: the Debian packages the project needs (from
# packaging/debian-packages), their installation, the build, and the Debian
# mirror this machine uses. Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# read_packages USE ARRAY: fills the array named ARRAY with the Debian
# packages that packaging/debian-packages names for this use (build, test,
# bench, web, observer ...), in the table's order.
read_packages() {
    local -n packages=$2
    local words use
    packages=()
    while read -r -a words; do
        [[ ${#words[@]} -gt 0 && ${words[0]} != \#* ]] || continue
        for use in "${words[@]:1}"; do
            [[ $use == "$1" ]] && packages+=("${words[0]}")
        done
    done <"$ROOT/packaging/debian-packages"
    ((${#packages[@]})) || { echo "packaging/debian-packages names no package for $1" >&2; return 1; }
}

# The packages of each kind of work (packaging/debian-packages says what
# each one is for). scripts/run, scripts/test, scripts/fuzz, scripts/bench
# and scripts/web install what is missing of them before anything starts.
read_packages build BUILD_PACKAGES
read_packages test TEST_PACKAGES
read_packages fuzz FUZZ_PACKAGES
read_packages bench BENCH_PACKAGES
read_packages web WEB_PACKAGES
# npm is part of some other distributions' nodejs package, and Debian's npm
# would clash with it there.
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

# build_languages BUILD_DIR: the languages that the build translates the
# program into (ui/CMakeLists.txt's QUORVANE_LANGUAGES: de fr ... zh_CN), one
# a line.
build_languages() {
    sed -n 's/^QUORVANE_LANGUAGES:INTERNAL=//p' "$1/CMakeCache.txt" | tr ';' '\n'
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

# The fuzz targets' build folder: clang's libFuzzer with its sanitizers,
# apart from the gcc builds.
FUZZ_BUILD=$ROOT/build-fuzz

# build_fuzzers: configures build-fuzz/ where it is not yet, and builds the
# fuzz targets in it (not the program or its tests).
build_fuzzers() {
    configure "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build "$FUZZ_BUILD" --target fuzzers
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
