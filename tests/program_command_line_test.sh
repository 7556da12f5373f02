#!/usr/bin/env bash
# The real program's command line, with no display at all: what needs no
# window answers without one, refusals say why in one line with status 2,
# and the window itself, with no display to open, says so in one line with
# status 1 instead of aborting. The class list and the answer keys come only
# with the teacher's passphrase, never for a code outside the class. The help
# describes the program in the project's one-line description. The window in
# Hindi or Chinese writes nothing on the terminal.
#
# Usage: program_command_line_test.sh PROGRAM DESCRIPTION CONTROL_PLACES
#   DESCRIPTION     the project's one-line description (CMake's PROJECT_DESCRIPTION)
#   CONTROL_PLACES  the tool that prints the program's prisms and lines
set -euo pipefail

program=$(realpath "$1")
description=$2
control_places=$3
work=$(mktemp -d)
terminal_pid=
trap '[[ -n $terminal_pid ]] && kill "$terminal_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

# run NAME ARGS...: runs the program without any display or terminal; its
# status, output and errors land in $work/NAME.{status,out,err}.
run() {
    local name=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" </dev/null >"$work/$name.out" \
        2>"$work/$name.err" ||
        status=$?
    echo "$status" >"$work/$name.status"
}
expect() { # NAME STATUS STDOUT-LINES STDERR-LINES
    local status lines
    status=$(cat "$work/$1.status")
    [[ $status == "$2" ]] || fail "$1: status $status, not $2: $(cat "$work/$1.err")"
    if [[ $3 != - ]]; then
        lines=$(wc -l <"$work/$1.out")
        [[ $lines == "$3" ]] || fail "$1: $lines lines on standard output, not $3"
    fi
    if [[ $4 != - ]]; then
        lines=$(wc -l <"$work/$1.err")
        [[ $lines == "$4" ]] || fail "$1: $lines lines on standard error, not $4: $(cat "$work/$1.err")"
    fi
    echo "ok: $1"
}

run help --help
expect help 0 - 0
grep -q -- '--answer-key' "$work/help.out" || fail "the help does not list --answer-key"
# The program's own text for the translators, a sentence of the description.
grep -qxF "$description." "$work/help.out" ||
    fail "the help does not describe the program as \"$description.\": $(sed -n 2p "$work/help.out")"

run version --version
expect version 0 1 0
grep -qx 'quorvane [0-9]*\.[0-9]*\.[0-9]*' "$work/version.out" || fail "the version reads $(cat "$work/version.out")"

# A refusal, then one line of usage; a mistyped option names the nearest.
run unknown --no-such-option
expect unknown 2 0 2
grep -q "Unknown option 'no-such-option'" "$work/unknown.err" || fail "the unknown option is not named"
grep -q '^Usage: quorvane ' "$work/unknown.err" || fail "no usage after an unknown option"
run mistyped --clas 3
expect mistyped 2 0 2
grep -q "did you mean --class?" "$work/mistyped.err" || fail "a mistyped --class: $(cat "$work/mistyped.err")"
run missing-value --class --passphrase-file "$work/none"
expect missing-value 2 0 2
grep -q -- "--class is missing its value" "$work/missing-value.err" ||
    fail "a --class without its number: $(cat "$work/missing-value.err")"

run no-display
expect no-display 1 0 1
grep -q 'cannot open a display' "$work/no-display.err" || fail "no-display says: $(cat "$work/no-display.err")"

for bad in 222-22 2O2-222 222-223 222-2222; do
    run "bad-$bad" --sample "$bad"
    expect "bad-$bad" 2 0 1
    run "bad-key-$bad" --answer-key 222-222 "$bad"
    expect "bad-key-$bad" 2 0 1
done

# A sample's key has a row for each prism and line, in the lists' order:
# "APEX,LINE" each, as the CSV's second and third columns name them.
places() { QT_QPA_PLATFORM=offscreen "$control_places" "$@"; }
key_rows=$(for apex in $(places --apex-angles); do places --line-names | sed "s/^/$apex,/"; done)
rows=$(wc -l <<<"$key_rows")

# A class list from the teacher's passphrase, in a file: the same list on a
# second run, each code's key again on its own the same rows, and the codes
# alone the same codes.
printf 'correct horse battery\n' >"$work/passphrase"
run class --class 2 --csv --passphrase-file "$work/passphrase"
expect class 0 $((1 + 2 * rows)) 0
run class-again --class 2 --csv --passphrase-file "$work/passphrase"
cmp -s "$work/class.out" "$work/class-again.out" || fail "the same passphrase gave another class list"
codes=$(tail -n +2 "$work/class.out" | cut -d, -f1 | uniq)
(($(wc -l <<<"$codes") == 2)) || fail "--class 2 gave codes: $codes"
run codes --class 2 --codes-only --csv --passphrase-file "$work/passphrase"
expect codes 0 3 0
[[ $(tail -n +2 "$work/codes.out" | cut -d, -f2) == "$codes" ]] || fail "the codes alone differ from the class list's"
for code in $codes; do
    [[ $(grep "^$code," "$work/class.out" | cut -d, -f2,3) == "$key_rows" ]] ||
        fail "the rows of $code are not one for each prism and line"
    run "key-$code" --answer-key --csv --passphrase-file "$work/passphrase" "${code,,}"
    expect "key-$code" 0 $((1 + rows)) 0
    diff <(tail -n +2 "$work/key-$code.out") <(grep "^$code," "$work/class.out") >/dev/null ||
        fail "the key of $code differs from the class list's"
done
first=$(head -1 <<<"$codes")
# The text key: whose it is, then the sample's code, student, indices and
# table.
text_lines=$((6 + rows))
run text --answer-key --passphrase-file "$work/passphrase" "$first"
expect text 0 $text_lines 0
grep -qx 'Student 1' "$work/text.out" || fail "the key does not name the student"
grep -qx 'Answer key of class PERJ: for the teacher, not for the students.' "$work/text.out" ||
    fail "the key does not say whose it is: $(head -1 "$work/text.out")"

# Every output names the class by the passphrase's fingerprint, and by the
# name given.
run codes-text --class 2 --codes-only --passphrase-file "$work/passphrase" --class-name "Physics 2B"
expect codes-text 0 3 0
[[ $(head -1 "$work/codes-text.out") == "Sample codes of Physics 2B (class PERJ)" ]] ||
    fail "the codes are headed $(head -1 "$work/codes-text.out")"
[[ $(tail -n +2 "$work/class.out" | cut -d, -f11 | sort -u) == PERJ ]] || fail "the CSV key's class column"

# The handout: a web page with a slip, a link and a QR code for each
# student. The QTI package: a zip, to a file only.
run handout --class 3 --handout --passphrase-file "$work/passphrase" --site https://school.example/q/
expect handout 0 - 0
(($(grep -c '<section class="slip">' "$work/handout.out") == 3)) || fail "the handout has not three slips"
(($(grep -c '<svg class="qr"' "$work/handout.out") == 3)) || fail "the handout has not three QR codes"
grep -q "?sample=$first" "$work/handout.out" || fail "the handout has no link to $first"
run qti --class 3 --qti --passphrase-file "$work/passphrase"
expect qti 0 - 0
[[ $(head -c 4 "$work/qti.out" | od -An -tx1 | tr -d ' ') == 504b0304 ]] || fail "--qti wrote no zip"

# No key without the passphrase: not with no terminal and no file, not with a
# short passphrase, not with another class's passphrase. And no key for a
# code outside the class: of the 31 check characters of the first code, 30
# are refused as mistyped and the right one only with the passphrase.
run no-passphrase --answer-key "$first"
expect no-passphrase 2 0 1
grep -q 'need your passphrase' "$work/no-passphrase.err" || fail "no passphrase: $(cat "$work/no-passphrase.err")"
printf 'guessable\n' >"$work/short"
run short --answer-key --passphrase-file "$work/short" "$first"
expect short 2 0 1
grep -q 'it needs at least 10' "$work/short.err" || fail "a short passphrase: $(cat "$work/short.err")"
printf 'another class entirely\n' >"$work/other"
run other-class --answer-key --passphrase-file "$work/other" "$first"
expect other-class 2 0 1
grep -q "is not a code of this class" "$work/other-class.err" || fail "another class: $(cat "$work/other-class.err")"
# The passphrase's file: its first line, from a file or a pipe (as a shell's
# <(pass show class) gives it); a folder, a device and a first line longer
# than a passphrase are refused, each with its reason, and /dev/zero is not
# read at all.
run from-a-pipe --answer-key --passphrase-file <(printf 'correct horse battery\n') "$first"
expect from-a-pipe 0 $text_lines 0
run folder --answer-key --passphrase-file "$work" "$first"
expect folder 2 0 1
grep -qF "quorvane: $work is a folder: give the file whose first line is your passphrase" "$work/folder.err" ||
    fail "a folder as the passphrase's file: $(cat "$work/folder.err")"
LANG=de_DE.UTF-8 LANGUAGE=de run folder-de --answer-key --passphrase-file "$work" "$first"
expect folder-de 2 0 1
grep -qF "quorvane: $work ist ein Ordner: die Datei angeben" "$work/folder-de.err" ||
    fail "a folder as the passphrase's file, in German: $(cat "$work/folder-de.err")"
run device --answer-key --passphrase-file /dev/zero "$first"
expect device 2 0 1
grep -qF "/dev/zero is a device or another special file, not a file" "$work/device.err" ||
    fail "/dev/zero as the passphrase's file: $(cat "$work/device.err")"
head -c 3000000 /dev/zero | tr '\0' x >"$work/long"
run long --answer-key --passphrase-file "$work/long" "$first"
expect long 2 0 1
grep -qF "the first line of $work/long is longer than 1024 bytes: it is not a passphrase" "$work/long.err" ||
    fail "a first line of 3 MB: $(cat "$work/long.err")"
# Codes that are not the class's, such as a plainly started window's random
# one: refused with the passphrase too.
for outside in 222-222 ZZZ-ZZM; do
    run "outside-$outside" --answer-key --passphrase-file "$work/passphrase" "$outside"
    expect "outside-$outside" 2 0 1
    grep -q "is not a code of this class" "$work/outside-$outside.err" || fail "$outside was not refused"
done
answered=0
for check in 2 3 4 5 6 7 8 9 A B C D E F G H J K M N P Q R S T U V W X Y Z; do
    candidate=${first:0:6}$check
    for passphrase in "" "$work/other" "$work/passphrase"; do
        name="check-$check-$(basename "${passphrase:-none}")"
        run "$name" --answer-key ${passphrase:+--passphrase-file "$passphrase"} "$candidate"
        if [[ $candidate == "$first" && $passphrase == "$work/passphrase" ]]; then
            expect "$name" 0 $text_lines 0 >/dev/null
            answered=$((answered + 1))
        else
            expect "$name" 2 0 1 >/dev/null
        fi
    done
done
((answered == 1)) || fail "$answered of the 31 check characters were answered"
echo "ok: of 31 check characters only the right one, with the passphrase, gets a key"

# On a terminal the passphrase is asked for and not shown as it is typed:
# typed once the question shows, as a person types it.
mkfifo "$work/keyboard"
env -u DISPLAY -u WAYLAND_DISPLAY script -qec "$program --class 1 --codes-only" /dev/null \
    <"$work/keyboard" >"$work/terminal.out" &
terminal_pid=$!
exec 4>"$work/keyboard"
wait_for "the question for the passphrase on the terminal" grep -q 'Passphrase of the class:' "$work/terminal.out"
printf 'correct horse battery\n' >&4
exec 4>&-
ended() { ! ps -o stat= -p "$1" 2>/dev/null | grep -qv '^Z'; }
wait_for "the class list on the terminal once the passphrase was typed" ended "$terminal_pid"
status=0
wait "$terminal_pid" || status=$?
terminal_pid=
((status == 0)) || fail "the class list on a terminal ended with status $status: $(cat "$work/terminal.out")"
grep -q "$first" "$work/terminal.out" || fail "the typed passphrase gave no class list: $(cat "$work/terminal.out")"
grep -q 'horse' "$work/terminal.out" && fail "the passphrase showed on the terminal"
grep -q 'Class PERJ: the fingerprint of this passphrase' "$work/terminal.out" ||
    fail "no fingerprint on the terminal: $(cat "$work/terminal.out")"
echo "ok: the passphrase is asked on the terminal without showing it, and its class's fingerprint shown"
# A zip is refused on a terminal, before the passphrase is asked for.
env -u DISPLAY -u WAYLAND_DISPLAY script -qec "$program --class 1 --qti" /dev/null </dev/null >"$work/qti-terminal.out" || true
grep -q -- '--qti writes a zip file: send it to a file' "$work/qti-terminal.out" ||
    fail "--qti on a terminal: $(cat "$work/qti-terminal.out")"
grep -q 'Passphrase of the class' "$work/qti-terminal.out" && fail "--qti on a terminal asked for the passphrase"
echo "ok: --qti refuses to write its zip on a terminal"

# The window, on a screen of its own (offscreen), in the languages whose
# texts need the machine's Devanagari or Chinese typeface beside Liberation
# Sans, says nothing on the terminal while it starts and stands.
mkdir -m 700 "$work/runtime"
for language in hi_IN zh_CN; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        LANG="$language.UTF-8" LANGUAGE="${language%_IN}" timeout 3 "$program" --sample K7Q-2M3 \
        </dev/null >"$work/window-$language.out" 2>"$work/window-$language.err" || status=$?
    [[ $status == 124 ]] || fail "the window in $language ended by itself with status $status"
    [[ ! -s "$work/window-$language.err" ]] || fail "the window in $language wrote: $(cat "$work/window-$language.err")"
done
echo "ok: the window in Hindi and in Chinese writes nothing on the terminal"
echo PASS
