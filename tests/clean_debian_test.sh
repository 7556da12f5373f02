#!/usr/bin/env bash
# The Debian package on a clean Debian 12: a minimal system made with
# debootstrap (kept in the build folder and copied afresh for every run),
# the .deb installed into it with apt, which fetches exactly the
# dependencies the package names and nothing it merely recommends, and the
# installed program started inside it, shown on an Xvfb display and ended
# through QUIT.
#
# Usage: clean_debian_test.sh BUILD_FOLDER
# Needs root (or sudo without a password) for debootstrap and chroot, and the
# Debian 12 mirror of this machine's apt configuration; where either is
# missing the test says why and reports itself skipped (exit status 77).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

skip() {
    echo "SKIPPED: $*"
    exit 77
}
if [[ $(id -u) -eq 0 ]]; then
    as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
    as_root() { sudo "$@"; }
else
    skip "debootstrap and chroot need root, and sudo without a password is not available here"
fi
mirror=$(debian12_mirror)
[[ -n $mirror ]] || skip "this machine's apt configuration names no Debian 12 (bookworm) archive"
proxy=$(apt_http_proxy)

build=$(realpath "$1")
pristine=$build/debian12-minbase
scratch=$x_session_work/clean
mkdir -p "$scratch"
remove_system() { as_root rm -rf "$scratch/root"; }
trap 'remove_system; end_x_session' EXIT

if [[ ! -x $pristine/usr/bin/apt-get ]]; then
    echo "== debootstrap Debian 12 (bookworm, minbase) into $pristine"
    as_root rm -rf "$pristine.partial"
    as_root env ${proxy:+http_proxy="$proxy"} \
        debootstrap --variant=minbase bookworm "$pristine.partial" "$mirror" >/dev/null
    as_root mv "$pristine.partial" "$pristine"
fi
as_root cp -a "$pristine" "$scratch/root"

echo "== cpack -G DEB"
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/quorvane_*.deb)
as_root cp "$deb" "$scratch/root/tmp/quorvane.deb"

echo "== apt-get install the package, without its recommendations"
as_root chroot "$scratch/root" env ${proxy:+http_proxy="$proxy"} sh -c '
    apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/quorvane.deb' \
    >"$scratch/apt.log" 2>&1 || fail "apt-get could not install the package: $(tail -20 "$scratch/apt.log")"
as_root chroot "$scratch/root" dpkg-query -W -f='${Package} ${Version} ${Status}\n' quorvane

echo "== the installed program"
start_xvfb -listen tcp
start_program as_root chroot "$scratch/root" env DISPLAY="127.0.0.1$DISPLAY" /usr/bin/quorvane
quit_and_check
echo PASS
