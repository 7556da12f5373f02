#!/usr/bin/env bash
# The real program as a screen reader meets it: over AT-SPI, on an
# accessibility bus of the test's own. Starts an X server, a private D-Bus
# session bus and the AT-SPI bus launcher on it, then the program, and runs
# atspi_test.py, which reads the window's controls and works them through
# AT-SPI (and a real key press). Its last step presses QUIT; this script then
# checks that the program ended with status 0, and ends every process it
# started, the accessibility registry included.
#
# Usage: atspi_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.sh"

program=$(realpath "$1")
# python3-pyatspi installs into the system's Python, which need not be the
# first python3 on the PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher

[[ -x $bus_launcher ]] || fail "no $bus_launcher (package at-spi2-core)"
"$python" -c 'import pyatspi' || fail "$python cannot import pyatspi (package python3-pyatspi)"
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || fail "no dbus-daemon or dbus-send (package dbus)"

# Qt talks AT-SPI only when it was built with its AT-SPI bridge; without it
# there is nothing to test.
qt_gui=$(ldd "$program" | awk '$1 ~ /^libQt6Gui/ { print $3 }')
[[ -n $qt_gui ]] || fail "the program does not use libQt6Gui"
if ! grep -qa 'org.a11y.Bus' "$qt_gui"; then
    echo "SKIP: $qt_gui was built without Qt's AT-SPI bridge"
    exit 77
fi

session_bus_pid=
launcher_pid=
a11y_address=
a11y_bus_pid=
registry_pid=

running() { [[ -n $1 ]] && ps -o stat= -p "$1" 2>/dev/null | grep -qv '^Z'; }

# wait_until_ended PID NAME: waits for a process that is not this script's
# child, and ends it by force if it stays.
wait_until_ended() {
    for _ in $(seq 100); do
        running "$1" || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    echo "FAIL: the $2 (pid $1) was still running 10 s after the buses ended" >&2
    return 1
}

end_atspi_session() {
    local status=$? clean=0
    if [[ -n $program_pid ]] && running "$program_pid"; then
        echo "ending the program (pid $program_pid)"
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
    if [[ -n $a11y_address ]]; then
        registry_pid=$(owner_pid "$a11y_address" org.a11y.atspi.Registry || true)
    fi
    # The launcher stops the accessibility bus; the registry leaves with the
    # session bus.
    if [[ -n $launcher_pid ]]; then
        kill "$launcher_pid" 2>/dev/null || true
        wait "$launcher_pid" 2>/dev/null || true
    fi
    if [[ -n $session_bus_pid ]]; then
        kill "$session_bus_pid" 2>/dev/null || true
        wait "$session_bus_pid" 2>/dev/null || true
    fi
    if [[ -n $a11y_bus_pid ]]; then
        wait_until_ended "$a11y_bus_pid" "accessibility bus" || clean=1
    fi
    if [[ -n $registry_pid ]]; then
        wait_until_ended "$registry_pid" "accessibility registry" || clean=1
    fi
    end_x_session
    wait "$xvfb_pid" 2>/dev/null || true
    if ((clean == 0)); then
        echo "the program, the buses, the registry and the X server have ended"
    elif ((status == 0)); then
        exit 1
    fi
}
trap end_atspi_session EXIT

# dbus-send QUERY...: a call on the session bus that prints its reply's value.
session_call() {
    dbus-send --session --print-reply=literal "$@" 2>/dev/null
}
# The process that owns a name on the bus at ADDRESS.
owner_pid() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" 2>/dev/null | awk '{ print $2 }'
}

start_xvfb -nolisten tcp

# A session bus and a runtime folder of the test's own: nothing of the
# desktop this runs in (if any) is seen or changed.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$x_session_work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$x_session_work/session_bus" \
    --print-address=3 3>"$x_session_work/session_bus.address" 2>"$x_session_work/dbus.log" &
session_bus_pid=$!
for _ in $(seq 100); do
    [[ -s $x_session_work/session_bus.address ]] && break
    sleep 0.1
done
[[ -s $x_session_work/session_bus.address ]] ||
    fail "the session bus did not start: $(cat "$x_session_work/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$x_session_work/session_bus.address")
export DBUS_SESSION_BUS_ADDRESS

# The AT-SPI bus launcher owns org.a11y.Bus on the session bus and starts
# the accessibility bus; the registry starts on that bus when the program
# registers. Qt connects only when org.a11y.Bus is already there (it waits
# for the name rather than asking the session bus to start it), so the
# launcher runs first. (Asking org.a11y.Bus for anything before it is there
# would start a second launcher through the session bus: only NameHasOwner
# is asked until then.)
"$bus_launcher" --launch-immediately >"$x_session_work/bus_launcher.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 100); do
    if [[ $(session_call --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus) == *true* ]]; then
        a11y_address=$(session_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | xargs)
        [[ -n $a11y_address ]] && break
    fi
    sleep 0.1
done
[[ -n $a11y_address ]] || fail "no accessibility bus: $(cat "$x_session_work/bus_launcher.log")"
a11y_bus_pid=$(ps -o pid= --ppid "$launcher_pid" | xargs)
echo "accessibility bus $a11y_address (pid $a11y_bus_pid)"

# Qt exposes its accessibility tree only to a running screen reader, unless
# told to always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program"
window=$(xdotool search --onlyvisible --class quorvane | head -n 1)

client_status=0
"$python" "$here/atspi_test.py" "$program_pid" "$window" || client_status=$?
((client_status != 2)) || fail "the AT-SPI client stopped before it could press QUIT"

# The client's last step pressed QUIT.
for _ in $(seq 200); do
    running "$program_pid" || break
    sleep 0.1
done
if running "$program_pid"; then
    fail "the program is still running 20 s after the client ended: $(tail -n 20 "$x_session_work/program.log")"
fi
program_status=0
wait "$program_pid" || program_status=$?
program_pid=
((program_status == 0)) ||
    fail "the program ended with status $program_status: $(tail -n 40 "$x_session_work/program.log")"
echo "PASS: the program ended with status 0 after QUIT"

((client_status == 0)) || fail "the AT-SPI client found faults (status $client_status)"
echo PASS
