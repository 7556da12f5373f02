"""Quorvane's window as a screen reader meets it, through AT-SPI.

Run by atspi_test.sh, which starts the program on an accessibility bus of
its own. Reads the window's controls, their names, descriptions, relations
and states; sets the rotation through the scroll bar's Value interface;
picks a prism with a real key press (xdotool) and presses RESET and QUIT
through their actions. Prints a PASS or FAIL line per check.

Usage: atspi_test.py PROGRAM_PID WINDOW_ID

Exit status: 0 when every check passed, 1 when some failed (QUIT was
pressed all the same), 2 when the run stopped before it could press QUIT.
"""

import os
import subprocess
import sys
import time
import traceback
from types import SimpleNamespace

# libatspi 2.46 passes a missing reply to dbus_message_unref() when the
# program does not answer a property change in time (as when it shows a
# modal message box before it answers), and libdbus aborts on that unless
# its warnings are not fatal. Read by libdbus at its first warning.
os.environ["DBUS_FATAL_WARNINGS"] = "0"

import pyatspi
from gi.repository import Atspi, GLib

# The design's texts and the scroll bar's start, written out on purpose: the
# test checks what a screen reader meets against the design, not against
# what the program says of itself.
PRISMS = ["GLASS    (60°)", "GLASS    (50°)", "GLASS    (40°)"]
LINES = ["RED", "YELLOW", "GREEN", "BLUE-GREEN", "BLUE", "PURPLE"]
# What a picture may be announced as.
PICTURE_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS, pyatspi.ROLE_DRAWING_AREA,
                 pyatspi.ROLE_PANEL}
START_POSITION = 60

failures = []


def report(ok, what, seen):
    print(f"{'PASS' if ok else 'FAIL'}: {what} ({seen})", flush=True)
    if not ok:
        failures.append(what)
    return ok


def note(text):
    print(f"  note: {text}", flush=True)


def wait_for(probe, timeout):
    """Calls probe every tenth of a second until it gives something true or
    timeout seconds have passed; returns what it gave last. A call that the
    program does not answer counts as a false answer."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except GLib.GError:
            result = None
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.1)


# Reading the tree.

def children(accessible):
    return [child for child in accessible if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def has(accessible, state):
    return accessible.getState().contains(state)


def state_names(accessible):
    return "{" + ", ".join(pyatspi.stateToString(s) for s in accessible.getState().getStates()) + "}"


def describe(accessible):
    return f"{accessible.getRoleName()} '{accessible.name}'"


def same(a, b):
    return a is not None and b is not None and a.path == b.path


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def do_action(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for index, each in enumerate(names):
        if each.lower() == name:
            if not action.doAction(index):
                raise LookupError(f"{describe(accessible)} refused its '{each}' action")
            return
    raise LookupError(f"{describe(accessible)} has no '{name}' action, only {names}")


def need(accessible, what):
    if accessible is None:
        raise LookupError(f"no {what} was found")
    return accessible


def give_window_input_focus(window_id):
    # What a window manager does for a window that maps: there is none here.
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=30)


def message_boxes(ui):
    """The program's top-level windows that show besides the main window."""
    return [top for top in children(ui.app) if not same(top, ui.window) and has(top, pyatspi.STATE_SHOWING)]


def box_text(box):
    texts = [each.name for each in descendants(box) if each.getRole() == pyatspi.ROLE_LABEL and each.name]
    return f"{describe(box)} saying {' / '.join(texts) or 'nothing'}"


def gone(accessible):
    try:
        return not has(accessible, pyatspi.STATE_SHOWING) or has(accessible, pyatspi.STATE_DEFUNCT)
    except GLib.GError:
        return True


# The checks, in order. Each takes the controls found so far; an error in
# one is that check's failure.

def find_program(pid):
    """The program on the desktop, its window, and the window's controls."""
    def application():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == pid:
                return app
        return None

    app = wait_for(application, 60)
    if not report(app is not None, "1. the program is on the AT-SPI desktop", f"process {pid}"):
        return None
    # Every property read goes to the program: nothing read is kept.
    app.set_cache_mask(Atspi.Cache.NONE)
    window = wait_for(lambda: children(app)[0] if app.childCount else None, 30)
    if not report(window is not None, "1. the program has a window", f"application '{app.name}'"):
        return None
    # The tree is complete once its last control, the scroll bar, is there.
    wait_for(lambda: any(each.getRole() == pyatspi.ROLE_SCROLL_BAR for each in descendants(window)), 30)
    ui = SimpleNamespace(app=app, window=window, controls=list(descendants(window)), reset=None, quit=None,
                         scroll_bar=None, bench=None, scale=None, title=None, instruction=None,
                         prism_list=None, prism_text=None, line_list=None)
    report(app.getRole() == pyatspi.ROLE_APPLICATION and app.name == "quorvane",
           "1. the application is named quorvane", describe(app))
    return ui


def check_window(ui):
    window = ui.window
    report(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
           "1. the main window has a window's role (frame or window)", f"role {window.getRoleName()}")
    report(window.name == "Quorvane" and "refractive index" in window.description,
           "1. the main window is named Quorvane and described", f"'{window.name}': '{window.description}'")


def find_one(ui, role, name):
    matches = [each for each in ui.controls if each.getRole() == role and each.name == name]
    return matches[0] if len(matches) == 1 else None


def check_control(ui, role, name, words, what, roles=None):
    """Finds the one control of that role (or one of those roles) and name,
    and checks that its description has the words."""
    roles = roles or {role}
    matches = [each for each in ui.controls if each.getRole() in roles and each.name == name]
    if len(matches) != 1:
        report(False, f"2. {what}", f"{len(matches)} controls named '{name}' with role {' or '.join(map(str, roles))}")
        return None
    control = matches[0]
    report(words is None or words in control.description, f"2. {what}",
           f"{describe(control)}: '{control.description}'")
    return control


def check_controls(ui):
    push, label = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL
    ui.reset = check_control(ui, push, "Reset", "start position", "RESET is a push button named Reset")
    ui.quit = check_control(ui, push, "Quit", "Ends the program", "QUIT is a push button named Quit")
    ui.scroll_bar = check_control(ui, pyatspi.ROLE_SCROLL_BAR, "Prism rotation", "half a degree",
                                  "the scroll bar is named Prism rotation")
    ui.bench = check_control(ui, None, "Optical bench", "prism", "the bench picture is named Optical bench",
                             PICTURE_ROLES)
    ui.scale = check_control(ui, None, "Deviation scale", "deviation",
                             "the scale picture is named Deviation scale", PICTURE_ROLES)
    ui.title = check_control(ui, label, "MEASUREMENT: QUORVANE", None, "the title is a label")
    ui.instruction = check_control(ui, label, "Rotate the prism by using the scrollbar", None,
                                   "the instruction is a label")
    middle = [each for each in ui.controls
              if each.getRole() == label and "middle of the deviation scale" in each.description]
    report(len(middle) == 1 and middle[0].name.isdigit(), "2. the scale's middle degree is a label with a number",
           ", ".join(f"{describe(each)}: '{each.description}'" for each in middle) or "none")

    # The two lists, told apart by their entries: today their names are
    # their edit texts.
    def entries(combo):
        return [each.name for each in descendants(combo) if each.getRole() == pyatspi.ROLE_LIST_ITEM]

    combos = [each for each in ui.controls if each.getRole() == pyatspi.ROLE_COMBO_BOX]
    ui.prism_list = next((each for each in combos if entries(each) == PRISMS), None)
    ui.line_list = next((each for each in combos if entries(each) == LINES), None)
    report(len(combos) == 2 and ui.prism_list is not None and ui.line_list is not None,
           "2. two combo boxes: the prism list and the line list",
           "; ".join(f"{describe(each)} with entries {entries(each)}" for each in combos))
    for combo, edit_text, words, what in ((ui.prism_list, "SELECT PRISM", "apex angle", "prism list"),
                                          (ui.line_list, "SELECT A LINE", "deviation", "line list")):
        if combo is None:
            continue
        texts = [each for each in children(combo) if each.getRole() == pyatspi.ROLE_TEXT]
        shown = text_of(texts[0]) if len(texts) == 1 else None
        if combo is ui.prism_list and len(texts) == 1:
            ui.prism_text = texts[0]
        report(shown == edit_text and words in combo.description,
               f"2. the {what} shows '{edit_text}' and its description mentions '{words}'",
               f"edit text '{shown}', description '{combo.description}'")

    # Before a prism is picked there is no line to pick, no scale and no
    # instruction.
    hidden = [each for each in (ui.line_list, ui.scale, ui.instruction) if each is not None]
    showing = [describe(each) for each in hidden if has(each, pyatspi.STATE_SHOWING)]
    report(len(hidden) == 3 and not showing, "2. the line list, the scale and the instruction are hidden at start",
           f"showing: {showing or 'none'}")


def check_lists_labelled(ui):
    for combo, label in ((ui.prism_list, "Prism"), (ui.line_list, "Spectral line")):
        combo = need(combo, f"list for '{label}'")
        labels = labelled_by(combo)
        report(label in labels, f"3. the list is labelled by '{label}'",
               f"labelled by {labels or 'nothing'}; it is announced as '{combo.name}'")


def check_start_focus(ui, window_id):
    give_window_input_focus(window_id)
    active = wait_for(lambda: has(ui.window, pyatspi.STATE_ACTIVE), 20)
    if not report(bool(active), "4. the window becomes active when given the input focus",
                  state_names(ui.window)):
        return

    def focused():
        return [each for each in descendants(ui.window) if has(each, pyatspi.STATE_FOCUSED)]

    seen = wait_for(focused, 5) or []
    prism_list = need(ui.prism_list, "prism list")
    on_list = any(same(each, prism_list) or same(each, ui.prism_text) for each in seen)
    report(on_list, "4. the keyboard focus starts on the prism list",
           f"focused: {', '.join(describe(each) for each in seen) or 'nothing'}")


def check_scroll_bar_at_start(ui):
    scroll_bar = need(ui.scroll_bar, "scroll bar")
    value = scroll_bar.queryValue()
    seen = (value.minimumValue, value.maximumValue, value.currentValue)
    report(seen == (0, 120, START_POSITION), "5. the scroll bar runs from 0 to 120 and stands at 60",
           f"minimum {seen[0]:g}, maximum {seen[1]:g}, current {seen[2]:g}")
    for control, what in ((scroll_bar, "the scroll bar"), (need(ui.reset, "RESET"), "RESET")):
        report(not has(control, pyatspi.STATE_SENSITIVE) and not has(control, pyatspi.STATE_ENABLED),
               f"5. {what} is disabled until a prism is picked", state_names(control))


def check_disabled_scroll_bar(ui, pid):
    value = need(ui.scroll_bar, "scroll bar").queryValue()
    answer = "answered"
    try:
        value.currentValue = 30
    except GLib.GError as error:
        answer = f"no answer: {error.message.split('.')[0]}"
    boxes = wait_for(lambda: message_boxes(ui), 3) or []
    seen = value.currentValue
    report(seen == START_POSITION, "6. setting the disabled scroll bar to 30 leaves it at 60",
           f"value {seen:g}; the program {answer}")
    report(not boxes, "6. no message box follows",
           f"{len(boxes)} showing" + "".join(f"; {box_text(box)}" for box in boxes))
    listed = any(app.get_process_id() == pid for app in children(pyatspi.Registry.getDesktop(0)))
    report(listed and ui.window.name == "Quorvane", "6. the program is still running and answering",
           f"on the desktop: {listed}")


def close_message_boxes(ui):
    """Presses OK on each message box as it comes, so that the rest can run.
    Returns whether none is left."""
    closed = []
    while len(closed) < 50:
        boxes = wait_for(lambda: message_boxes(ui), 2)
        if not boxes:
            break
        box = boxes[0]
        text = box_text(box)
        buttons = [each for each in descendants(box) if each.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if not buttons:
            note(f"{text} has no button")
            return False
        do_action(buttons[0], "press")
        if not wait_for(lambda: gone(box), 10):
            note(f"{text} did not close")
            return False
        closed.append(text)
    if closed:
        note(f"closed {len(closed)} message boxes to go on: " + "; ".join(closed))
    return not message_boxes(ui)


def check_pick_and_reset(ui, window_id):
    """Picks a prism with a real Down key on the prism list, turns the prism
    through the Value interface and presses RESET through its action."""
    prism_list, reset = need(ui.prism_list, "prism list"), need(ui.reset, "RESET")
    scroll_bar = need(ui.scroll_bar, "scroll bar")
    if not has(ui.window, pyatspi.STATE_ACTIVE):
        give_window_input_focus(window_id)
        wait_for(lambda: has(ui.window, pyatspi.STATE_ACTIVE), 20)

    def list_focused():
        return has(prism_list, pyatspi.STATE_FOCUSED) or (
            ui.prism_text is not None and has(ui.prism_text, pyatspi.STATE_FOCUSED))

    # Qt's combo box refuses grabFocus(); its edit field takes it.
    if not list_focused() and not prism_list.queryComponent().grabFocus() and ui.prism_text is not None:
        ui.prism_text.queryComponent().grabFocus()
    if not report(bool(wait_for(list_focused, 10)), "7. the prism list takes the focus",
                  f"window {state_names(ui.window)}, list {state_names(prism_list)}"):
        return

    subprocess.run(["xdotool", "key", "Down"], check=True, timeout=30)
    picked = wait_for(lambda: has(reset, pyatspi.STATE_SENSITIVE) and has(scroll_bar, pyatspi.STATE_SENSITIVE), 20)
    report(bool(picked), "7. Down on the prism list picks a prism: RESET and the scroll bar are sensitive",
           f"RESET {state_names(reset)}, scroll bar {state_names(scroll_bar)}")
    shown = text_of(need(ui.prism_text, "prism list's text"))
    showing = [describe(each) for each in (ui.line_list, ui.scale, ui.instruction)
               if each is not None and has(each, pyatspi.STATE_SHOWING)]
    report(shown == PRISMS[0] and len(showing) == 3,
           "7. the list shows the 60 degree prism; the line list, the scale and the instruction show",
           f"list text '{shown}', showing {showing}")
    if not picked:
        return

    value = scroll_bar.queryValue()
    value.currentValue = 70
    seen = wait_for(lambda: value.currentValue == 70, 10)
    report(bool(seen), "7. the scroll bar takes 70 through its Value interface",
           f"value {value.currentValue:g}")

    do_action(reset, "press")
    seen = wait_for(lambda: value.currentValue == START_POSITION, 10)
    report(bool(seen), "7. RESET's press action turns the prism back to 60", f"value {value.currentValue:g}")


def press_quit(ui):
    """The last step: the program is to end with status 0 (atspi_test.sh
    checks that)."""
    do_action(need(ui.quit, "QUIT"), "press")
    return True


def guarded(what, check, *args):
    """Runs a check; an error in it is a failure of that check. Errors other
    than AT-SPI's own and a missing control show where they came from."""
    try:
        return check(*args)
    except Exception as error:  # reported, and the run goes on
        if not isinstance(error, (GLib.GError, LookupError)):
            traceback.print_exc()
        report(False, what, f"error: {error}")
        return None


def main():
    pid, window_id = int(sys.argv[1]), sys.argv[2]
    # Generous: the sanitizer build answers slowly.
    Atspi.set_timeout(10000, 15000)

    ui = guarded("1. finding the program", find_program, pid)
    if ui is None:
        return 2
    guarded("1. the main window", check_window, ui)
    guarded("2. the controls", check_controls, ui)
    guarded("3. the lists' labels", check_lists_labelled, ui)
    guarded("4. the focus at start", check_start_focus, ui, window_id)
    guarded("5. the scroll bar at start", check_scroll_bar_at_start, ui)
    guarded("6. the disabled scroll bar", check_disabled_scroll_bar, ui, pid)

    if not guarded("closing the message boxes", close_message_boxes, ui):
        report(False, "7. not run", "the program keeps a message box open or no longer answers")
        return 2
    guarded("7. picking a prism, turning it and RESET", check_pick_and_reset, ui, window_id)

    if not guarded("7. QUIT's press action", press_quit, ui):
        return 2
    print("QUIT pressed through its press action", flush=True)
    print(f"{len(failures)} checks failed" if failures else "every check passed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
