#!/usr/bin/env bash
# The README against the build: the languages it names are the ones the
# program is translated into, and the .deb it installs is this version's.
#
# Usage: readme_test.sh README VERSION LANGUAGE...
set -euo pipefail

readme=$1
version=$2
shift 2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The paragraph that says which languages the program speaks names each by
# its code: German (`de`), ...
paragraph=$(awk -v RS= '/speaks the desktop.s language/' "$readme")
[[ -n $paragraph ]] || fail "the README has no paragraph on the program's languages"
named=$(grep -o '(`[A-Za-z_]*`)' <<<"$paragraph" | tr -d '(`)' | sort | xargs)
translated=$(printf '%s\n' "$@" | sort | xargs)
[[ $named == "$translated" ]] || fail "the README names the languages '$named', the build translates into '$translated'"
echo "ok: the README names the languages $named"

# The package that "As a Debian package" installs.
grep -q "quorvane_${version}_amd64\.deb" "$readme" || fail "the README installs no quorvane_${version}_amd64.deb"
echo "ok: the README installs the package of version $version"
