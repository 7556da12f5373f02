#!/usr/bin/env bash
# The real program in a real X server, driven with real mouse clicks, wheel
# turns and key presses: Space at the start, pick the 60 degree prism and the
# GREEN line (the keyboard goes on to the scroll bar, which shows it), turn
# the prism a step with Right, Ctrl+Right and the wheel over the bench and
# back, press RESET (the scroll bar keeps the focus), turn the prism near
# GREEN's minimum deviation with the right arrow key and read the strip off a
# screenshot; roll the wheel over the lists (nothing changes), press RESET
# with Return; then QUIT and check that the program has ended.
#
# Usage: end_to_end.sh PROGRAM [SCREENSHOT_FOLDER]
# The folder receives the screenshots and places.txt, where each control
# stood on the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

program=$(realpath "$1")
shots=${2:-$x_session_work/shots}
mkdir -p "$shots"

start_xvfb -nolisten tcp
"$QUORVANE_CONTROL_PLACES" >"$shots/places.txt"
start_program "$program"
screenshot 1-waiting

# The keyboard starts on the prism list: Space there does not quit (the
# list opening after it shows that it has been handled).
key space

# The prism list opens with its first entry highlighted: Return picks it.
open_list $(arrow_of Combo2)
program_running || fail "Space at the start ended the program"
close_list Return
screenshot_when 2-prism-60 "the 60 degree prism on the bench" differs 2-prism-60 1-waiting Picture1

# GREEN is the third line. Picked from the opened list, the keyboard goes on
# to the scroll bar, which shows it.
open_list $(arrow_of Combo1)
close_list Down Down Return
green_on_the_bench() { differs 3-green 2-prism-60 Picture1; }
screenshot_when 3-green "GREEN on the bench" green_on_the_bench
same_pixels 3-green 2-prism-60 HScroll1 && fail "the scroll bar shows no focus after a line is picked"

# Right turns the prism a step; Ctrl+Right and a wheel notch (down) over the
# bench turn it the same step the same way; Left, and the wheel up, turn it
# back.
key Right
screenshot_when 3a-right "Right after a line picked from the list to turn the prism" differs 3a-right 3-green Picture1
key Left
screenshot_when 3b-left "Left to turn the prism back" same_pixels 3b-left 3-green Picture1
key ctrl+Right
screenshot_when 3c-ctrl-right "Ctrl+Right to turn the prism as Right does" same_pixels 3c-ctrl-right 3a-right Picture1
key ctrl+Left
screenshot_when 3c-ctrl-left "Ctrl+Left to turn the prism back" same_pixels 3c-ctrl-left 3-green Picture1
xdotool mousemove --sync $(centre_of Picture1)
xdotool click 5
screenshot_when 3d-wheel-down "a wheel notch over the bench to turn the prism a step" \
    same_pixels 3d-wheel-down 3a-right Picture1
xdotool click 4
screenshot_when 3e-wheel-up "a wheel notch up over the bench to turn the prism back" \
    same_pixels 3e-wheel-up 3-green Picture1

# RESET turns the prism back (turned a step first, so that its work shows)
# and keeps the keyboard on the scroll bar, which shows it.
key Right
screenshot_when 3f-right-again "Right to turn the prism again" same_pixels 3f-right-again 3a-right Picture1
click $(centre_of Command1)
screenshot_when 4-reset "RESET to turn the prism back to its start" same_pixels 4-reset 3-green Picture1
same_pixels 4-reset 3-green HScroll1 || fail "the scroll bar shows no focus after RESET"

# Step by step with Right from the start to position 98, where the 60 degree
# prism is near GREEN's minimum deviation; settled, so that every step has
# been taken.
xdotool mousemove --sync $(centre_of Label1)
turn_to "$near_minimum_position"
settle
near_minimum=5-position-$near_minimum_position
screenshot "$near_minimum"

# The strip: grey, with GREEN's mark. At position 98 GREEN deviates between
# 39.37 (glass offset 0.010) and 40.29 degrees (0.020): the design's figures,
# which the mark is checked against, in the whole columns where the 60 degree
# prism's strip has them, and a column more on either side.
read -r _ _ strip_width strip_height <<<"${place[Picture2]}"
strip_pixels=$(pixels_of "$near_minimum" Picture2)
grey=$(grep -c "${colour[strip]}" <<<"$strip_pixels" || true)
((grey > strip_width * strip_height / 2)) || fail "the strip is not showing ($grey grey pixels)"
green_columns=$(grep "${colour[GREEN]}" <<<"$strip_pixels" | cut -d, -f1 | sort -nu || true)
[[ -n $green_columns ]] || fail "no GREEN mark on the strip"
band_left=$(strip_column 0 39.37)
band_right=$(strip_column 0 40.29)
band_left=$((${band_left%.*} - 1))
band_right=$((${band_right%.*} + 1))
for column in $green_columns; do
    ((column >= band_left && column <= band_right)) ||
        fail "GREEN mark at strip column $column, outside $band_left..$band_right"
done
other_colours=$(for line in "${!colour[@]}"; do
    [[ $line == strip || $line == GREEN ]] || echo "${colour[$line]}"
done | paste -sd '|')
other_marks=$(grep -c -E "$other_colours" <<<"$strip_pixels" || true)
((other_marks == 0)) || fail "another line's mark is on the strip"
echo "GREEN mark at strip columns" $green_columns "(band $band_left..$band_right)"

# The reading loupe: shown while the pointer rests on the strip, grey, with
# GREEN's mark in its middle (it is centred on the mark) in a black outline;
# gone when the pointer leaves. M shows it too, and M again hides it.
loupe_shows_green() {
    local pixels columns column x width
    pixels=$(pixels_of "$1" Loupe)
    read -r x _ width _ <<<"${place[Loupe]}"
    (($(grep -c "${colour[strip]}" <<<"$pixels") > 0)) || return 1
    columns=$(grep "${colour[GREEN]}" <<<"$pixels" | cut -d, -f1 | sort -nu)
    [[ -n $columns ]] || return 1
    for column in $columns; do
        ((column >= width / 2 - 2 && column <= width / 2 + 2)) || return 1
    done
    grep -q '#000000' <<<"$pixels"
}
loupe_hidden "$near_minimum" || fail "the loupe shows before it is asked for"
xdotool mousemove --sync $(centre_of Picture2)
screenshot_when 5a-pointer-on-strip "the loupe with GREEN's mark while the pointer rests on the strip" \
    loupe_shows_green 5a-pointer-on-strip
xdotool mousemove --sync $(centre_of Label1)
screenshot_when 5b-pointer-away "the loupe to go once the pointer has left the strip" loupe_hidden 5b-pointer-away
key m
screenshot_when 5c-key-m "M to show the loupe" loupe_shows_green 5c-key-m
key m
screenshot_when 5d-key-m-again "M again to hide the loupe" loupe_hidden 5d-key-m-again

# The wheel rolled over the lists, which do not have the focus, over their
# text and over their arrows, picks nothing: the prism stays where it is.
for spot in "$(centre_of Combo2)" "$(arrow_of Combo2)" "$(centre_of Combo1)" "$(arrow_of Combo1)"; do
    xdotool mousemove --sync $spot
    xdotool click 4 click 5 click 5
done
xdotool mousemove --sync $(centre_of Label1) # no list drawn as hovered
settle
screenshot 6-wheel-over-lists
for control in Picture1 Combo2 Combo1; do
    same_pixels 6-wheel-over-lists "$near_minimum" $control || fail "the wheel over an unfocused list changed $control"
done

# Return on the focused RESET resets: back at the start GREEN is reflected
# and its mark is off the scale.
key shift+Tab
key Return
screenshot_when 7-reset-by-return "Return on RESET to turn the prism back to its start" \
    same_pixels 7-reset-by-return 4-reset Picture1
# No GREEN mark on the scale, only the arrow at its right end that points
# the way to it: within the scale's last 0.4 degrees, from 45.6 on the 60
# degree prism's scale that ends at 46 (the design's figures).
reset_columns=$(pixels_of 7-reset-by-return Picture2 | grep "${colour[GREEN]}" | cut -d, -f1 | sort -nu || true)
[[ -n $reset_columns ]] || fail "no arrow to GREEN's mark off the scale after RESET"
arrow_from=$(strip_column 0 45.6)
(($(head -1 <<<"$reset_columns") >= ${arrow_from%.*})) || fail "GREEN is still marked after RESET"

# One zoom step: every control moves to its place at the zoom of 1.1 (read
# off the window at that zoom), the strip is drawn there, and Ctrl+0 brings
# the designed window back.
read -r _ _ strip_width strip_height <<<"${place[Picture2]}"
read_control_places --zoom 1.1
read -r _ _ zoomed_width zoomed_height <<<"${place[Picture2]}"
((zoomed_width > strip_width && zoomed_height > strip_height)) || fail "Ctrl+Plus would not zoom the strip"
strip_at_zoomed_place() {
    (($(pixels_of 8-zoom-in Picture2 | grep -c "${colour[strip]}") > zoomed_width * zoomed_height / 2))
}
key ctrl+plus
screenshot_when 8-zoom-in "Ctrl+Plus to draw the strip at its zoomed place" strip_at_zoomed_place
key ctrl+0
read_control_places
screenshot_when 9-designed-size "Ctrl+0 to bring the designed window back" \
    same_pixels 9-designed-size 7-reset-by-return Form1

quit_and_check
echo PASS
