# Shared by the tests that run the real program in a real X server: an Xvfb
# display of their own, the places of the window's controls, real input
# events, and the end of the program. Sourced, not run.
#
# Nothing here waits a fixed time: after an input, a test waits until the
# screen shows what the input should do (wait_for, screenshot_when), with a
# limit and a message that says what never came. The program takes its
# input in the order sent, so once an input's effect shows, every input
# before it has been handled; settle makes such an effect where an input
# should change nothing.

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

source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

# program_running: whether the program started is still running.
program_running() {
    [[ -n $program_pid ]] && ps -o stat= -p "$program_pid" 2>/dev/null | grep -qv '^Z'
}

# while_running COMMAND...: COMMAND, for wait_for: the test fails at once,
# with the program's last words, when the program has ended meanwhile.
while_running() {
    "$@" && return 0
    program_running || fail "the program ended: $(tail -n 20 "$x_session_work/program.log")"
    return 1
}

# xvfb_started: whether Xvfb has written its display's number; fails the
# test, with Xvfb's words, when it has ended instead.
xvfb_started() {
    [[ -s $x_session_work/display ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$x_session_work/xvfb.log")"
    return 1
}

# start_xvfb [extra Xvfb options]: an X server on a display number of its own
# choosing; exports DISPLAY. It does not reset when its last client goes (as
# X servers do unless told), which would refuse a program started at once
# after the last one has ended.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 "${screen_width}x${screen_height}x24" "$@" \
        3>"$x_session_work/display" 2>"$x_session_work/xvfb.log" &
    xvfb_pid=$!
    wait_for "Xvfb to start" xvfb_started
    export DISPLAY=":$(cat "$x_session_work/display")"
    echo "Xvfb on $DISPLAY"
    if [[ -n ${QUORVANE_CONTROL_PLACES:-} ]]; then
        read_control_places
        read_colours
    fi
}

# start_program COMMAND...: starts the program (possibly through a command
# that runs it, such as chroot) and waits until its window shows, and where
# the controls' places are known, until its first frame is on the screen.
start_program() {
    "$@" >"$x_session_work/program.log" 2>&1 &
    program_pid=$!
    wait_for "a window of the program" while_running xdotool search --onlyvisible --class quorvane >/dev/null
    [[ -n ${place[Command2]:-} ]] && screenshot_when started "the window's first frame" drawn started Command2
    return 0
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

# Screenshots of the whole screen, by name, in the folder $shots where the
# test sets one (those of the session's own work otherwise).
shot_file() {
    echo "${shots:-$x_session_work}/$1.png"
}
screenshot() {
    import -window root "$(shot_file "$1")"
    echo "screenshot $(shot_file "$1")"
}

# screenshot_when SHOT WHAT CHECK...: takes the screenshot SHOT until CHECK
# (a command that looks at it) holds; fails naming WHAT when it never does,
# or when the program ends first.
screenshot_when() {
    local shot=$1 what=$2
    shift 2
    wait_for "$what" while_running shot_shows "$shot" "$@"
    echo "screenshot $(shot_file "$shot")"
}
shot_shows() {
    local shot=$1
    shift
    import -window root "$(shot_file "$shot")" && "$@"
}

# pixels_of SHOT CONTROL: the pixels of a control in a screenshot, as text.
pixels_of() {
    local x y width height
    read -r x y width height < <(place_of "$2")
    convert "$(shot_file "$1")" -crop "${width}x${height}+${x}+${y}" +repage txt:- | tail -n +2
}

# same_pixels SHOT1 SHOT2 CONTROL: whether a control looks the same in both;
# differs, whether it does not.
same_pixels() {
    local x y width height
    read -r x y width height < <(place_of "$3")
    [[ $(convert "$(shot_file "$1")" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum) == \
        "$(convert "$(shot_file "$2")" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum)" ]]
}
differs() { ! same_pixels "$@"; }

# drawn SHOT CONTROL: whether a control is drawn in a screenshot: more than
# its ground's one or two colours (a button's text, say).
drawn() {
    local x y width height
    read -r x y width height < <(place_of "$2")
    (($(convert "$(shot_file "$1")" -crop "${width}x${height}+${x}+${y}" +repage -format %k info:) > 2))
}

# loupe_shown SHOT: whether the reading loupe shows in a screenshot: the
# strip's grey over the bench; loupe_hidden, whether it does not.
loupe_shown() { grep -q "${colour[strip]}" <<<"$(pixels_of "$1" Loupe)"; }
loupe_hidden() { ! loupe_shown "$1"; }

# settle: waits until the program has handled every input sent before:
# M shows the loupe and M again hides it, and it takes its input in order.
# For where an input should change nothing, which no waiting can see; with
# a line picked and the pointer off the strip.
settle() {
    xdotool key m
    screenshot_when settled-shown "the loupe shown by M" loupe_shown settled-shown >/dev/null
    xdotool key m
    screenshot_when settled-hidden "the loupe hidden by M again" loupe_hidden settled-hidden >/dev/null
}

# click X Y: moves the pointer there and clicks, as a user does.
click() {
    xdotool mousemove --sync "$1" "$2"
    xdotool click 1
}

# windows_shown COUNT: whether the program shows this many windows (its
# window, and an opened list or a dialog above it).
windows_shown() {
    (($(xdotool search --onlyvisible --class quorvane | wc -l) == $1))
}

# open_list X Y: clicks a list's arrow and waits until its list shows, a
# second window of the program; close_list KEYS...: presses the keys (a
# pick, say) and waits until the list has closed.
open_list() {
    click "$1" "$2"
    wait_for "the list to open" while_running windows_shown 2
}
close_list() {
    xdotool key "$@"
    wait_for "the list to close after $*" while_running windows_shown 1
}

key() {
    xdotool key "$@"
}

# quit_and_check: clicks QUIT and checks that the program has ended cleanly.
quit_and_check() {
    click $(centre_of Command2)
    local deadline=$((SECONDS + wait_limit))
    while program_running; do
        ((SECONDS < deadline)) || fail "the program is still running $wait_limit s after QUIT"
        sleep 0.1
    done
    wait "$program_pid" || fail "the program ended with status $?: $(cat "$x_session_work/program.log")"
    program_pid=
    echo "the program ended after QUIT"
}
