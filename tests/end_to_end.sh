#!/usr/bin/env bash
# The real program in a real X server, driven with real mouse clicks and key
# presses: pick the 60 degree prism and the GREEN line, press RESET, turn the
# prism 38 steps with the right arrow key, and read the strip off a
# screenshot; then QUIT and check that the program has ended.
#
# Usage: end_to_end.sh PROGRAM [SCREENSHOT_FOLDER]
# The folder receives the screenshots and places.txt, where each control
# stood on the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

program=$(realpath "$1")
shots=${2:-$x_session_work/shots}
mkdir -p "$shots"
screenshot() {
    import -window root "$shots/$1.png"
    echo "screenshot $shots/$1.png"
}

start_xvfb -nolisten tcp
"$QUORVANE_CONTROL_PLACES" >"$shots/places.txt"
start_program "$program"
screenshot 1-waiting

# The prism list opens with its first entry highlighted: Return picks it.
open_list $(arrow_of Combo2)
key Return
screenshot 2-prism-60

# GREEN is the third line.
open_list $(arrow_of Combo1)
key Down Down Return
screenshot 3-green

# RESET puts the focus on the scroll bar; 38 steps right is position 98,
# where the 60 degree prism is near the minimum deviation.
click $(centre_of Command1)
for _ in $(seq 38); do
    xdotool key Right
done
sleep 0.5
screenshot 4-position-98

# The strip: grey, with GREEN's mark. At position 98 GREEN deviates between
# 39.37 (glass offset 0.010) and 40.29 degrees (0.020) on a scale of 36 to 46.
read -r strip_x strip_y strip_width strip_height <<<"${place[Picture2]}"
strip_pixels=$(convert "$shots/4-position-98.png" -crop "${strip_width}x${strip_height}+${strip_x}+${strip_y}" +repage txt:-)
grey=$(grep -c '#C0C0C0' <<<"$strip_pixels" || true)
((grey > strip_width * strip_height / 2)) || fail "the strip is not showing ($grey grey pixels)"
green_columns=$(grep '#00FF00' <<<"$strip_pixels" | cut -d, -f1 | sort -nu || true)
[[ -n $green_columns ]] || fail "no GREEN mark on the strip"
band_left=$((strip_width * 337 / 1000 - 1))  # (39.37 - 36) / 10 of the strip
band_right=$((strip_width * 429 / 1000 + 1)) # (40.29 - 36) / 10
for column in $green_columns; do
    ((column >= band_left && column <= band_right)) ||
        fail "GREEN mark at strip column $column, outside $band_left..$band_right"
done
other_marks=$(grep -c -E '#FF0000|#FFFF00|#0078FF|#0000FF|#C832FF' <<<"$strip_pixels" || true)
((other_marks == 0)) || fail "another line's mark is on the strip"
echo "GREEN mark at strip columns" $green_columns "(band $band_left..$band_right)"

quit_and_check
echo PASS
