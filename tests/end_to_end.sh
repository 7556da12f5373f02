#!/usr/bin/env bash
# The real program in a real X server, driven with real mouse clicks and key
# presses: pick the 60 degree prism and the GREEN line, press RESET, turn the
# prism 38 steps with the right arrow key, and read the strip off a
# screenshot; then QUIT and check that the program has ended.
#
# Usage: end_to_end.sh PROGRAM [SCREENSHOT_FOLDER]
# Installs Xvfb, xdotool and ImageMagick when they are missing.
set -euo pipefail

program=$(realpath "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
ensure_packages xvfb xdotool imagemagick

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# An X server on a display number of its own choosing.
readonly screen_width=1280 screen_height=1024
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
echo "Xvfb on $DISPLAY"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null ||
    fail "no window appeared"
sleep 0.5 # let the first frame reach the screen

# Places on the screen, from the window's layout units (15 to a pixel at the
# 96 dots per inch Qt uses here). The window fills the screen; Frame1 is
# centred across and sits at a third of the spare height.
px() { echo $(($1 / 15)); }
frame1_x=$(((screen_width - $(px 11655)) / 2))
frame1_y=$(((screen_height - $(px 8295)) / 3))
frame2_x=$((frame1_x + $(px 120)))
frame2_y=$((frame1_y + $(px 240)))
# The middle of a control in Frame2, given its left, top, width and height.
in_frame2() { echo "$((frame2_x + $(px $1) + $(px $3) / 2)) $((frame2_y + $(px $2) + $(px $4) / 2))"; }
# A list's drop-down arrow: near its right end.
arrow_of() { echo "$((frame2_x + $(px $1) + $(px $3) - 10)) $((frame2_y + $(px $2) + $(px $4) / 2))"; }
strip_x=$((frame1_x + $(px 3000) + $(px 120)))
strip_y=$((frame1_y + $(px 240) + $(px 6600)))
strip_width=$(px 8175)
strip_height=$(px 855)

click() {
    xdotool mousemove --sync $1 $2
    xdotool click 1
    sleep 0.5
}
key() {
    xdotool key "$@"
    sleep 0.3
}
screenshot() {
    import -window root "$shots/$1.png"
    echo "screenshot $shots/$1.png"
}

screenshot 1-waiting

# The prism list opens with its first entry highlighted: Return picks it.
click $(arrow_of 0 1680 2775 480)
key Return
screenshot 2-prism-60

# GREEN is the third line.
click $(arrow_of 0 3840 2775 480)
key Down Down Return
screenshot 3-green

# RESET puts the focus on the scroll bar; 38 steps right is position 98,
# where the 60 degree prism is near the minimum deviation.
click $(in_frame2 240 2400 2175 615)
for _ in $(seq 38); do
    xdotool key Right
done
sleep 0.5
screenshot 4-position-98

# The strip: grey, with GREEN's mark. At position 98 GREEN deviates between
# 39.37 (glass offset 0.010) and 40.29 degrees (0.020) on a scale of 36 to 46.
strip_pixels=$(convert "$shots/4-position-98.png" -crop "${strip_width}x${strip_height}+${strip_x}+${strip_y}" +repage txt:-)
grey=$(grep -c '#C0C0C0' <<<"$strip_pixels" || true)
((grey > strip_width * strip_height / 2)) || fail "the strip is not showing ($grey grey pixels)"
green_columns=$(grep '#00FF00' <<<"$strip_pixels" | cut -d, -f1 | sort -nu || true)
[[ -n $green_columns ]] || fail "no GREEN mark on the strip"
band_left=$((strip_width * 337 / 1000 - 1)) # (39.37 - 36) / 10 of the strip
band_right=$((strip_width * 429 / 1000 + 1)) # (40.29 - 36) / 10
for column in $green_columns; do
    ((column >= band_left && column <= band_right)) ||
        fail "GREEN mark at strip column $column, outside $band_left..$band_right"
done
other_marks=$(grep -c -E '#FF0000|#FFFF00|#0078FF|#0000FF|#C832FF' <<<"$strip_pixels" || true)
((other_marks == 0)) || fail "another line's mark is on the strip"
echo "GREEN mark at strip columns" $green_columns "(band $band_left..$band_right)"

click $(in_frame2 240 3000 2175 615) # QUIT
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program is still running after QUIT"
fi
wait "$program_pid" || fail "the program ended with status $?: $(cat "$work/program.log")"
program_pid=
echo "PASS: the program ended after QUIT"
