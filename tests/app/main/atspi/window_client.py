# SPDX-License-Identifier: GPL-2.0-or-later
"""An AT-SPI client, as a screen reader is one, against zul-config.

Starts zul-config on a virtual mouse kept in a state file, walks the main
window's accessible tree (names, roles, values, rows, actions, states) and
then drives it through AT-SPI alone: CPI 1 set through the number box's
Value, One Page toggled through its action, a function chosen for Button 4
through its drop-down's rows, APPLY pressed. What the mouse took is read
back with a new zulctl process from the state file.

    window_client.py <zul-config> <zulctl>
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM, ZULCTL = sys.argv[1], sys.argv[2]
FAULTS = []


def fault(text):
    FAULTS.append(text)
    print("FAULT: " + text, flush=True)


def pump(seconds=0.0):
    """Lets events of the accessibility bus arrive, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, test, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = test()
        except Exception:  # an object gone while it was read: ask again
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit("gave up waiting for " + what)


def walk(node, depth=0):
    """The node and everything under it that a reader reaches."""
    if node is None or depth > 30:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return states(node).contains(pyatspi.STATE_ENABLED)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%s %r has no action %r (it has %s)" %
                         (node.getRoleName(), node.name, name, action_names(node)))


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def find(window, role, name=None, shown=True):
    for node in walk(window):
        if node.getRole() == role and (name is None or node.name == name) and \
                (not shown or showing(node)):
            return node
    return None


def find_all(window, role, shown=True):
    return [n for n in walk(window) if n.getRole() == role and (not shown or showing(n))]


def combo_labelled(window, label):
    for combo in find_all(window, pyatspi.ROLE_COMBO_BOX):
        if label_of(combo) == label:
            return combo
    return None


class Events:
    """Records the events a reader listens to."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            self.seen.append((event.type, event.source.getRole(), event.source.name,
                              event.detail1))
        except Exception:
            pass

    def clear(self):
        pump(0.2)
        self.seen = []

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.on_event, kind)


def show_section(window, name):
    tab = find(window, pyatspi.ROLE_PAGE_TAB, name)
    if tab is None:
        raise SystemExit("no page tab named %r" % name)
    do_action(tab, "Press")
    wait_for("the %s section" % name,
             lambda: states(tab).contains(pyatspi.STATE_SELECTED))
    pump(0.3)


def check_number_boxes(window, section, expected):
    boxes = find_all(window, pyatspi.ROLE_SPIN_BUTTON)
    if len(boxes) != expected:
        fault("%s: %d number boxes shown, not %d" % (section, len(boxes), expected))
    for box in boxes:
        value = box.queryValue()
        low, high, now = value.minimumValue, value.maximumValue, value.currentValue
        if not low < high:
            fault("%s: number box %r has the range %s..%s" % (section, box.name, low, high))
        if not low <= now <= high:
            fault("%s: number box %r tells %s, outside %s..%s" %
                  (section, box.name, now, low, high))
        slider = find(window, pyatspi.ROLE_SLIDER, box.name)
        if slider is not None and abs(slider.queryValue().currentValue - now) > 1.0:
            fault("%s: number box %r tells %s, its slider %s" %
                  (section, box.name, now, slider.queryValue().currentValue))


def main():
    state = os.path.join(tempfile.mkdtemp(), "mouse.json")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM, "--simulate=" + state], env=env)
    try:
        expected = run(program)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)
    if FAULTS:
        return 1
    check_dump(state, expected)
    return 1 if FAULTS else 0


def app_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def run(program):
    app = wait_for("zul-config on the accessibility bus", lambda: app_of(program.pid), 30)
    window = wait_for("the main window",
                      lambda: next((w for w in app if w.name == "Quorvane Zul" and showing(w)),
                                   None), 30)
    apply_button = wait_for("APPLY", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "APPLY"))
    wait_for("the profiles loaded", lambda: enabled(apply_button), 30)
    pump(0.5)

    # The window's frame: tabs, profiles, hands.
    tabs = find_all(window, pyatspi.ROLE_PAGE_TAB)
    if sorted(t.name for t in tabs) != sorted(["Button assignments", "Hardware settings",
                                               "Windows settings", "Options"]):
        fault("page tabs: %s" % [t.name for t in tabs])
    radios = [r.name for r in find_all(window, pyatspi.ROLE_RADIO_BUTTON)]
    if len(radios) != 7 or "Left" not in radios or "Right" not in radios:
        fault("radio buttons (five profiles, Left, Right): %s" % radios)
    checked = [r.name for r in find_all(window, pyatspi.ROLE_RADIO_BUTTON)
               if states(r).contains(pyatspi.STATE_CHECKED)]
    if len(checked) != 2:
        fault("checked radio buttons (a profile and a hand): %s" % checked)

    # Button assignments: nine drop-downs, each named after its choice,
    # labelled "Button n", with the menu's lines as rows.
    for n in range(1, 10):
        combo = combo_labelled(window, "Button %d" % n)
        if combo is None:
            fault("no drop-down labelled Button %d" % n)
            continue
        if not combo.name:
            fault("Button %d's drop-down tells no choice" % n)
        if combo.childCount != 1:
            fault("Button %d's drop-down has %d children" % (n, combo.childCount))
            continue
        rows = [r for r in combo[0] if r.getRole() == pyatspi.ROLE_MENU_ITEM]
        names = [r.name for r in rows]
        if len(rows) < 10 or names[0] != "Left Click":
            fault("Button %d's rows: %s" % (n, names))
        if not any(states(r).contains(pyatspi.STATE_CHECKED) and r.name == combo.name
                   for r in rows):
            fault("Button %d: no row checked for its choice %r" % (n, combo.name))
        if "ShowMenu" not in action_names(combo):
            fault("Button %d's drop-down offers %s" % (n, action_names(combo)))
    lcd = [t.name for t in find_all(window, pyatspi.ROLE_LABEL)
           if re.fullmatch(r"\d+ CPI P\d \d+Hz", t.name or "")]
    if len(lcd) != 1:
        fault("the LCD preview is not told: %s" %
              [t.name for t in find_all(window, pyatspi.ROLE_LABEL)])

    # Moving through an open menu by the keyboard is told, line by line.
    events = Events("object:state-changed:focused", "focus:")
    combo5 = combo_labelled(window, "Button 5")
    if combo5 is None:
        return {}
    do_action(combo5, "ShowMenu")
    wait_for("Button 5's menu to open", lambda: showing(combo5[0]))
    events.clear()
    for _ in range(2):
        pyatspi.Registry.generateKeyboardEvent(116, None, pyatspi.KEY_PRESSRELEASE)  # Down
        pump(0.3)
    pump(0.5)
    told = [e for e in events.seen if e[1] == pyatspi.ROLE_MENU_ITEM and e[3] == 1]
    if not told:
        fault("moving down the open menu told nothing: %s" % events.seen)
    elif told[-1][2] != "Middle Click":
        fault("the second line down is told as %r" % told[-1][2])
    pyatspi.Registry.generateKeyboardEvent(9, None, pyatspi.KEY_PRESSRELEASE)  # Escape
    wait_for("Button 5's menu to close", lambda: not showing(combo5[0]))
    events.close()

    # Hardware settings: every number box tells its value and range; CPI 1
    # is set through the number box's Value, which the slider follows.
    show_section(window, "Hardware settings")
    check_number_boxes(window, "Hardware settings", 8)
    events = Events("object:property-change:accessible-value")
    cpi_box = find(window, pyatspi.ROLE_SPIN_BUTTON, "CPI 1 (LED OFF)")
    cpi_slider = find(window, pyatspi.ROLE_SLIDER, "CPI 1 (LED OFF)")
    value = cpi_box.queryValue()
    target = 1600.0 if value.currentValue != 1600.0 else 2400.0
    events.clear()
    value.currentValue = target
    wait_for("CPI 1 to take %s" % target,
             lambda: cpi_slider.queryValue().currentValue == target, 5)
    pump(0.5)
    if not any(e[1] == pyatspi.ROLE_SPIN_BUTTON for e in events.seen):
        fault("the CPI 1 number box told no change of value: %s" % events.seen)
    if cpi_box.queryValue().currentValue != target:
        fault("the CPI 1 number box tells %s" % cpi_box.queryValue().currentValue)
    events.close()
    for box in find_all(window, pyatspi.ROLE_CHECK_BOX):
        if "Toggle" not in action_names(box) and "Press" not in action_names(box):
            fault("check box %r offers %s" % (box.name, action_names(box)))

    # Windows settings: One Page toggled through its action; the Test area
    # tells that it is disabled, as drawn.
    show_section(window, "Windows settings")
    check_number_boxes(window, "Windows settings", 3)
    one_page = find(window, pyatspi.ROLE_CHECK_BOX, "One Page")
    was = states(one_page).contains(pyatspi.STATE_CHECKED)
    do_action(one_page, "Toggle")
    wait_for("One Page to change",
             lambda: states(one_page).contains(pyatspi.STATE_CHECKED) != was, 5)
    test_area = find(window, pyatspi.ROLE_PUSH_BUTTON, "Test")
    if test_area is None or enabled(test_area):
        fault("the Test area is not told disabled")

    # Options: the links are Tab stops with an action; Language names its choice.
    show_section(window, "Options")
    links = find_all(window, pyatspi.ROLE_LINK)
    if len(links) != 3:
        fault("links: %s" % [l.name for l in links])
    for link in links:
        if not states(link).contains(pyatspi.STATE_FOCUSABLE) or \
                "Press" not in action_names(link):
            fault("link %r: focusable %s, actions %s" %
                  (link.name, states(link).contains(pyatspi.STATE_FOCUSABLE),
                   action_names(link)))
    language = combo_labelled(window, "Language")
    if language is None or language.name != "English":
        fault("the Language drop-down tells %r" % (language.name if language else None))

    show_section(window, "Button assignments")

    # Button 4: a function chosen through the drop-down's rows.
    combo4 = combo_labelled(window, "Button 4")
    rows = [r for r in combo4[0] if r.getRole() == pyatspi.ROLE_MENU_ITEM]
    choice = "Tilt Left" if combo4.name != "Tilt Left" else "Tilt Right"
    row = next(r for r in rows if r.name == choice)
    do_action(row, "Press")
    wait_for("Button 4 to show %s" % choice, lambda: combo4.name == choice, 5)

    # APPLY, and the window ready again.
    do_action(apply_button, "Press")
    try:
        wait_for("the save to start", lambda: not enabled(apply_button), 10)
    except SystemExit:
        pass  # it may have ended already
    wait_for("the save to end", lambda: enabled(apply_button), 60)
    cancel = find(window, pyatspi.ROLE_PUSH_BUTTON, "CANCEL")
    do_action(cancel, "Press")
    if program_wait(program, 20) is None:
        fault("zul-config did not end on CANCEL")
    return {"cpi1": int(target), "one-page": "off" if was else "on", "button4": choice}


def program_wait(program, seconds):
    try:
        return program.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


def check_dump(state, expected):
    env = dict(os.environ, ZUL_NO_DEVICE_WAIT="1")
    dump = subprocess.run([ZULCTL, "--simulate=" + state, "--json", "dump"], env=env,
                          capture_output=True, text=True, timeout=60)
    if dump.returncode != 0:
        fault("zulctl dump failed: %s" % dump.stderr)
        return
    print(dump.stdout)
    data = json.loads(dump.stdout)
    # The profile the window showed (the active one) holds the three changes.
    active = data["active-profile"]
    settings = next(p["settings"] for p in data["profiles"] if p["profile"] == active)
    for key, value in expected.items():
        if settings[key] != value:
            fault("the mouse keeps %s = %r, not %r" % (key, settings[key], value))


if __name__ == "__main__":
    sys.exit(main())
