#!/usr/bin/env bash
# A sample code from the class list, its answer key, and the real window
# started with it, driven with real key presses: with the 60 degree prism and
# the GREEN line turned to the key's position, the mark stands at the key's
# minimum deviation. A plain start with the same code typed into the window
# (Ctrl+N) and the same actions shows the very same window.
#
# Usage: sample_end_to_end.sh PROGRAM [SCREENSHOT_FOLDER]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

program=$(realpath "$1")
shots=${2:-$x_session_work/shots}
mkdir -p "$shots"

printf 'correct horse battery\n' >"$x_session_work/passphrase"
code=$("$program" --class 1 --codes-only --csv --passphrase-file "$x_session_work/passphrase" | sed -n 2p | cut -d, -f2)
IFS=, read -r _ _ _ _ deviation position on_scale _ < <("$program" --answer-key --csv \
    --passphrase-file "$x_session_work/passphrase" "$code" | grep ",60,GREEN,")
echo "sample $code: GREEN's minimum $deviation degrees at position $position (on the scale: $on_scale)"
[[ $on_scale == yes ]] || fail "the 60 degree prism's GREEN minimum is off its scale"

start_xvfb -nolisten tcp

# measure SHOT [typed]: starts the program with the code (on the command
# line, or typed into "Measure another sample" after a plain start), picks
# the 60 degree prism and GREEN from the keyboard, turns the prism to the
# key's position and takes a screenshot.
measure() {
    if [[ ${2:-} == typed ]]; then
        start_program "$program"
        local first
        first=$(xdotool search --onlyvisible --class quorvane)
        # Xvfb has no window manager to make the new window the active one:
        # a click into it does, as on a desktop.
        click $(centre_of Label1)
        key ctrl+n
        wait_for "the dialog for another sample" while_running windows_shown 2
        xdotool type --delay 50 "${code,,}"
        # The sample's window takes the place of the first one.
        key Return
        wait_for "the window of the sample typed" while_running new_window_drawn "$first"
    else
        start_program "$program" --sample "$code"
    fi
    key Down # the keyboard starts on the prism list: its first prism
    open_list $(arrow_of Combo1)
    close_list Down Down Return
    click $(centre_of Command1)
    xdotool mousemove --sync $(centre_of Label1)
    turn_to "$position"
    settle
    screenshot "$1"
    quit_and_check
}

# new_window_drawn OLD: whether the program shows one window, another than
# OLD, with its first frame drawn.
new_window_drawn() {
    windows_shown 1 && [[ $(xdotool search --onlyvisible --class quorvane) != "$1" ]] &&
        shot_shows new-window drawn new-window Command2
}

measure first
columns=$(pixels_of first Picture2 | grep "${colour[GREEN]}" | cut -d, -f1 | sort -nu || true)
[[ -n $columns ]] || fail "no GREEN mark on the strip"
# Where the key's minimum stands on the 60 degree prism's strip.
expected=$(strip_column 0 "$deviation")
for column in $columns; do
    awk -v c="$column" -v e="$expected" 'BEGIN { exit !(c + 0.5 - e <= 1.5 && e - c - 0.5 <= 1.5) }' ||
        fail "GREEN mark at strip column $column, the key's minimum at $expected"
done
echo "GREEN mark at strip columns" $columns "(the key's minimum at $expected)"

measure second typed
same_pixels first second Frame1 ||
    fail "the code typed into the window and the same actions look different from --sample"
echo PASS
