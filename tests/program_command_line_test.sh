#!/usr/bin/env bash
# The real program's command line, with no display at all: what needs no
# window answers without one, refusals say why in one line with status 2,
# and the window itself, with no display to open, says so in one line with
# status 1 instead of aborting.
#
# Usage: program_command_line_test.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run NAME ARGS...: runs the program without any display; its status, output
# and errors land in $work/NAME.{status,out,err}.
run() {
    local name=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/$name.out" 2>"$work/$name.err" ||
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

run version --version
expect version 0 1 0
grep -qx 'quorvane [0-9]*\.[0-9]*\.[0-9]*' "$work/version.out" || fail "the version reads $(cat "$work/version.out")"

run unknown --no-such-option
expect unknown 2 0 -
grep -q "Unknown option 'no-such-option'" "$work/unknown.err" || fail "the unknown option is not named"
grep -q 'Usage:' "$work/unknown.err" || fail "no usage after an unknown option"

run no-display
expect no-display 1 0 1
grep -q 'cannot open a display' "$work/no-display.err" || fail "no-display says: $(cat "$work/no-display.err")"

for bad in 222-22 2O2-222 222-223 222-2222; do
    run "bad-$bad" --sample "$bad"
    expect "bad-$bad" 2 0 1
    run "bad-key-$bad" --answer-key 222-222 "$bad"
    expect "bad-key-$bad" 2 0 1
done

# Two fresh samples for a class, as CSV, and each one's key again on its own:
# the same rows.
run class --new-samples 2 --csv
expect class 0 37 0
codes=$(tail -n +2 "$work/class.out" | cut -d, -f1 | sort -u)
(($(wc -l <<<"$codes") == 2)) || fail "--new-samples 2 gave codes: $codes"
for code in $codes; do
    run "key-$code" --answer-key --csv "${code,,}"
    expect "key-$code" 0 19 0
    diff <(tail -n +2 "$work/key-$code.out") <(grep "^$code," "$work/class.out") >/dev/null ||
        fail "the key of $code differs from the class list's"
done
run text --answer-key "$(head -1 <<<"$codes")"
expect text 0 21 0
echo PASS
