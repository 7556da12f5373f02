#!/usr/bin/env bash
# The installed program: cmake --install puts the binary, the desktop entry,
# the icon, the AppStream file, the manual page and the package's
# documentation where they belong, and both validators accept them; the
# desktop entry and the AppStream file speak every language the program is
# translated into; CPack's
# .deb holds the same files, depends on the Qt runtime read off the binary and
# on the fonts the texts are laid out for, recommends what
# packaging/debian-packages says, and lintian finds nothing wrong with it;
# its binary, unpacked into a scratch folder, starts, shows its window and
# ends through QUIT.
#
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

build=$(realpath "$1")
scratch=$x_session_work/package
mkdir -p "$scratch"

expect_files() {
    local root=$1 path
    for path in bin/quorvane share/applications/org.quorvane.Quorvane.desktop \
        share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg \
        share/metainfo/org.quorvane.Quorvane.metainfo.xml \
        share/doc/quorvane/copyright share/doc/quorvane/changelog.gz \
        share/man/man1/quorvane.1.gz; do
        [[ -f $root/$path ]] || fail "$root/$path is missing"
    done
    [[ -x $root/bin/quorvane ]] || fail "$root/bin/quorvane is not executable"
}

# The program's languages, as the build translates it (de fr ... zh_CN).
mapfile -t languages < <(build_languages "$build")
((${#languages[@]} > 0)) || fail "the build names no languages (QUORVANE_LANGUAGES in $build/CMakeCache.txt)"

# expect_languages ROOT: the desktop entry and the AppStream file under ROOT
# carry each language: a name, a generic name, a comment and keywords in the
# entry (the last three not left in English), and in the AppStream file a
# summary and as many description paragraphs as the English has.
expect_languages() {
    local desktop=$1/share/applications/org.quorvane.Quorvane.desktop
    local metainfo=$1/share/metainfo/org.quorvane.Quorvane.metainfo.xml
    local language key english translated paragraphs english_paragraphs
    english_paragraphs=$(grep -c '<p>' "$metainfo")
    ((english_paragraphs > 0)) || fail "$metainfo has no description"
    for language in "${languages[@]}"; do
        for key in Name GenericName Comment Keywords; do
            english=$(sed -n "s/^$key=//p" "$desktop")
            translated=$(sed -n "s/^$key\[$language\]=//p" "$desktop")
            [[ -n $translated ]] || fail "the desktop entry has no ${key}[$language]"
            [[ $key == Name || $translated != "$english" ]] || fail "the desktop entry's ${key}[$language] is English"
        done
        english=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")
        translated=$(sed -n "s|^ *<summary xml:lang=\"$language\">\\(.*\\)</summary>\$|\\1|p" "$metainfo")
        [[ -n $translated ]] || fail "the AppStream file has no summary in $language"
        [[ $translated != "$english" ]] || fail "the AppStream file's summary in $language is English"
        paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
        ((paragraphs == english_paragraphs)) ||
            fail "the AppStream file has $paragraphs description paragraphs in $language, $english_paragraphs in English"
    done
    echo "languages of the desktop entry and the AppStream file: ${languages[*]}"
}

# has_package FIELD PACKAGE: whether a control field's list names the package.
has_package() {
    [[ ", $1," == *", $2"[\ ,]* ]]
}

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
expect_files "$scratch/prefix"
# desktop-file-validate ends well even after hints and warnings: anything it
# prints is a fault here.
validation=$(desktop-file-validate "$scratch/prefix/share/applications/org.quorvane.Quorvane.desktop" 2>&1) ||
    fail "desktop-file-validate: $validation"
[[ -z $validation ]] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$scratch/prefix/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
expect_languages "$scratch/prefix"
# One main category (Education), so that menus list the program once.
grep -q '^Categories=Education;Physics;$' "$scratch/prefix/share/applications/org.quorvane.Quorvane.desktop" ||
    fail "the desktop entry lacks its categories Education;Physics;"
# No installed file sends a reader to a placeholder address.
if placeholders=$(grep -rIoE 'https?://[^/"<[:space:]]*example\.(org|com|net)[^"<[:space:]]*' "$scratch/prefix"); then
    fail "placeholder addresses installed (set QUORVANE_HOMEPAGE to the real web page, or empty):
$placeholders"
fi

echo "== cpack -G DEB"
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/quorvane_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The Qt runtime, as dpkg-shlibdeps reads it off the binary (these names are
# the point of the check: Debian's Qt 6 libraries), and what
# packaging/debian-packages names as dependencies (the fonts the texts are laid
# out for); and its recommendations, no more and no fewer.
read_packages depends table_depends
read_packages recommends table_recommends
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 "${table_depends[@]}"; do
    has_package "$depends" "$runtime" || fail "the package does not depend on $runtime"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
expected_recommends=$(printf ', %s' "${table_recommends[@]}")
[[ $recommends == "${expected_recommends#, }" ]] ||
    fail "the package recommends $recommends, not ${expected_recommends#, } as packaging/debian-packages says"
dpkg-deb -x "$deb" "$scratch/root"
expect_files "$scratch/root/usr"
expect_languages "$scratch/root/usr"
# A native package's changelog is the Debian changelog: its newest entry is
# this version, and its date the release's, which the manual page and the
# AppStream release give too.
changelog=$scratch/root/usr/share/doc/quorvane/changelog.gz
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version)
[[ $changelog_version == "$version" ]] ||
    fail "the changelog's newest entry is $changelog_version, the package's version $version"
release_date=$(date -u -d "$(zcat "$changelog" | dpkg-parsechangelog -l - -S Date)" +%F)
# (grep and sed read their whole input here: a reader that stops early would
# end the writer with SIGPIPE, which pipefail counts as a failure.)
zcat "$scratch/root/usr/share/man/man1/quorvane.1.gz" | grep "^\.TH QUORVANE 1 $release_date " >/dev/null ||
    fail "the manual page is not dated $release_date, the changelog's date"
grep -q "<release version=\"$version\" date=\"$release_date\"/>" \
    "$scratch/root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml" ||
    fail "the AppStream file has no release $version of $release_date, the changelog's date"
echo "release $version of $release_date"

# The package's one-line description is the desktop entry's comment and the
# AppStream summary.
summary=$(dpkg-deb -f "$deb" Description | sed -n 1p)
[[ $(sed -n 's/^Comment=//p' "$scratch/root/usr/share/applications/org.quorvane.Quorvane.desktop") == "$summary" ]] ||
    fail "the desktop entry's comment is not the package's description: $summary"
grep -qxF "  <summary>$summary</summary>" "$scratch/root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml" ||
    fail "the AppStream summary is not the package's description: $summary"

# The maintainer is this build's setting; a distributor sets their own.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $(zcat "$changelog" | dpkg-parsechangelog -l - -S Maintainer) == "$maintainer" ]] ||
    fail "the changelog is signed by another maintainer than the package's ($maintainer)"
if [[ $maintainer == *@quorvane.example.org* ]]; then
    echo "note: the package's maintainer is still the placeholder ($maintainer):" \
        "a distributor sets -DQUORVANE_MAINTAINER=\"Name <address>\""
fi

# lintian, as a build check of the .deb: no error and no warning. (As root it
# needs --allow-root.)
echo "== lintian"
lintian_options=(--profile debian --fail-on error,warning --tag-display-limit 0)
[[ $(id -u) -eq 0 ]] && lintian_options+=(--allow-root)
lintian_status=0
report=$(lintian "${lintian_options[@]}" "$deb" 2>&1) || lintian_status=$?
[[ -n $report ]] && echo "$report"
if tags=$(grep -E '^[EW]: ' <<<"$report"); then
    fail "lintian reports errors or warnings:
$tags"
fi
((lintian_status == 0)) || fail "lintian ended with status $lintian_status"

echo "== the unpacked binary"
start_xvfb -nolisten tcp
start_program "$scratch/root/usr/bin/quorvane"
quit_and_check
echo PASS
