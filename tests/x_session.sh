# Shared by the tests that run the real program in a real X server: an Xvfb
# display of their own, the places of the window's controls, real input
# events, and the end of the program. Sourced, not run.

readonly screen_width=1280 screen_height=1024
x_session_work=$(mktemp -d)
xvfb_pid=
program_pid=

end_x_session() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$x_session_work"
}
trap end_x_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_xvfb [extra Xvfb options]: an X server on a display number of its own
# choosing; exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" "$@" \
        3>"$x_session_work/display" 2>"$x_session_work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $x_session_work/display ]] && break
        sleep 0.1
    done
    [[ -s $x_session_work/display ]] || fail "Xvfb did not start: $(cat "$x_session_work/xvfb.log")"
    export DISPLAY=":$(cat "$x_session_work/display")"
    echo "Xvfb on $DISPLAY"
    if [[ -n ${QUORVANE_CONTROL_PLACES:-} ]]; then
        read_control_places
        read_colours
    fi
}

# start_program COMMAND...: starts the program (possibly through a command
# that runs it, such as chroot) and waits until its window shows.
start_program() {
    "$@" >"$x_session_work/program.log" 2>&1 &
    program_pid=$!
    timeout 20 xdotool search --sync --onlyvisible --class quorvane >/dev/null ||
        fail "no window appeared: $(cat "$x_session_work/program.log")"
    sleep 0.5 # let the first frame reach the screen
}

# Where each control of the window stands on this display, in screen pixels,
# as the window itself lays it out: read from the control-places tool (its
# path in QUORVANE_CONTROL_PLACES) into place[NAME]="X Y WIDTH HEIGHT", once
# the X server has started, where that tool is given.
declare -A place
read_control_places() {
    [[ -x ${QUORVANE_CONTROL_PLACES:-} ]] || fail "QUORVANE_CONTROL_PLACES names no control-places tool"
    local name x y width height
    while read -r name x y width height; do
        place[$name]="$x $y $width $height"
    done < <("$QUORVANE_CONTROL_PLACES" "$@")
    [[ -n ${place[Form1]:-} ]] || fail "the control-places tool printed no places"
}

# The colours that the strip and its marks are found by in a screenshot,
# "#RRGGBB" as ImageMagick writes them: read from the control-places tool
# with the places, into colour[strip] and colour[LINE] for each spectral
# line's mark (colour[GREEN]).
declare -A colour
read_colours() {
    local name hex
    while read -r name hex; do
        colour[$name]=$hex
    done < <("$QUORVANE_CONTROL_PLACES" --colours)
    [[ -n ${colour[strip]:-} ]] || fail "the control-places tool printed no colours"
}

# place_of NAME: a control's place, "X Y WIDTH HEIGHT".
place_of() {
    [[ -n ${place[$1]:-} ]] || fail "no place known for $1"
    echo "${place[$1]}"
}

# The window's figures, as the control-places tool gives them once the X
# server has started: the scroll bar's position at start and after RESET,
# and strip_column PRISM DEGREES, the strip's column (counted with
# fractions) at which DEGREES stand with prism PRISM of the list picked (0:
# the first, 60 degrees).
start_position() { "$QUORVANE_CONTROL_PLACES" --start-position; }
strip_column() { "$QUORVANE_CONTROL_PLACES" --prism "$1" --strip-column "$2"; }

# Where the end-to-end test reads the strip and docs/screenshot.png shows
# the window: a scroll position at which the 60 degree prism is near the
# GREEN line's minimum deviation (the test's own choice).
readonly near_minimum_position=98

# turn_to POSITION: turns the prism from its start to POSITION with the Right
# arrow key, one step a press.
turn_to() {
    local start
    start=$(start_position)
    for _ in $(seq $(($1 - start))); do
        xdotool key Right
    done
}

# centre_of NAME: the middle of a control, "X Y".
centre_of() {
    local x y width height
    read -r x y width height < <(place_of "$1")
    echo "$((x + width / 2)) $((y + height / 2))"
}

# arrow_of NAME: a list's drop-down arrow, near its right end.
arrow_of() {
    local x y width height
    read -r x y width height < <(place_of "$1")
    echo "$((x + width - 10)) $((y + height / 2))"
}

# Screenshots of the whole screen, by name, in the folder $shots (which the
# test sets).
screenshot() {
    import -window root "$shots/$1.png"
    echo "screenshot $shots/$1.png"
}

# pixels_of SHOT CONTROL: the pixels of a control in a screenshot, as text.
pixels_of() {
    local x y width height
    read -r x y width height < <(place_of "$2")
    convert "$shots/$1.png" -crop "${width}x${height}+${x}+${y}" +repage txt:- | tail -n +2
}

# same_pixels SHOT1 SHOT2 CONTROL: whether a control looks the same in both.
same_pixels() {
    local x y width height
    read -r x y width height < <(place_of "$3")
    [[ $(convert "$shots/$1.png" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum) == \
        "$(convert "$shots/$2.png" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum)" ]]
}

# click X Y: moves the pointer there and clicks, as a user does.
click() {
    xdotool mousemove --sync "$1" "$2"
    xdotool click 1
    sleep 0.5
}

# open_list X Y: clicks a list's arrow and waits until its list shows, a
# second window of the program.
open_list() {
    click "$1" "$2"
    for _ in $(seq 50); do
        (($(xdotool search --onlyvisible --class quorvane | wc -l) >= 2)) && return 0
        sleep 0.1
    done
    fail "the list did not open"
}

key() {
    xdotool key "$@"
    sleep 0.3
}

# quit_and_check: clicks QUIT and checks that the program has ended cleanly.
quit_and_check() {
    click $(centre_of Command2)
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after QUIT"
    wait "$program_pid" || fail "the program ended with status $?: $(cat "$x_session_work/program.log")"
    program_pid=
    echo "the program ended after QUIT"
}
