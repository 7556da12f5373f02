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
readonly prism_list_arrow="$(arrow_of 0 1680 2775 480)"
readonly line_list_arrow="$(arrow_of 0 3840 2775 480)"
readonly reset_button="$(in_frame2 240 2400 2175 615)"
readonly quit_button="$(in_frame2 240 3000 2175 615)"
strip_x=$((frame1_x + $(px 3000) + $(px 120)))
strip_y=$((frame1_y + $(px 240) + $(px 6600)))
strip_width=$(px 8175)
strip_height=$(px 855)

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
    click $quit_button
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after QUIT"
    wait "$program_pid" || fail "the program ended with status $?: $(cat "$x_session_work/program.log")"
    program_pid=
    echo "the program ended after QUIT"
}
