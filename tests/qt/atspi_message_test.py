#!/usr/bin/python3
"""The program's message box as a screen reader meets it over AT-SPI: for each case, the entry
texts are written, the button pressed, and the box that comes up must be an alert named
"Passa Banda" holding the whole message in one label and one OK button; pressing OK takes it
away.
Runs inside a private D-Bus session and X server (on_xvfb.sh with dbus-run-session).
Usage: atspi_message_test.py PROGRAM"""
import subprocess
import sys

from atspi_support import (Atspi, check, children, failures, has_alert, launch_accessibility_bus,
                           message_case, press, program_environment, program_window, pump, role_of,
                           stop, stop_at_time_limit, text_of, windows)

program = sys.argv[1]

ENTRY_NAMES = ["A, guadagno a fo, in dB", "B, larghezza di banda a -3 dB, in Hz",
               "fo, frequenza di centro banda, in Hz", "C1, condensatore C1, in F",
               "C2, condensatore C2, in F"]
# Entry texts A, B, fo, C1, C2; the button; the message.
CASES = [message_case("A bad character"), message_case("Dimensiona: fo zero")]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def label_text(node):
    """What a screen reader reads of a label: its text, or its name where it has no text."""
    text = text_of(node)
    return node.get_name() if text is None else text


def main():
    stop_at_time_limit()
    app = launcher = None
    try:
        launcher = launch_accessibility_bus()
        app = subprocess.Popen([program], env=program_environment())
        node, window = program_window(app.pid)
        by_name = {c.get_name(): c for c in children(window)}

        for entries, button, message in CASES:
            for name, text in zip(ENTRY_NAMES, entries):
                Atspi.EditableText.set_text_contents(by_name[name], text)
            press(by_name[button])
            alerts = []

            def alert_up():
                alerts[:] = [w for w in windows(node) if role_of(w) == Atspi.Role.ALERT]
                return bool(alerts)
            pump(alert_up, 10)
            check(len(alerts) == 1, f"{button}: {len(alerts)} alerts, windows "
                  f"{[(w.get_role_name(), w.get_name()) for w in windows(node)]}")
            if not alerts:
                continue
            alert = alerts[0]
            parts = list(descendants(alert))
            roles = sorted(p.get_role_name() for p in parts)
            texts = [label_text(p) for p in parts if p.get_role() == Atspi.Role.LABEL]
            buttons = [p.get_name() for p in parts if p.get_role() == Atspi.Role.PUSH_BUTTON]
            states = alert.get_state_set()
            print(f"{button}: {alert.get_role_name()} {alert.get_name()!r}, parts {roles}, "
                  f"texts {texts}, buttons {buttons}")
            check(alert.get_name() == "Passa Banda", f"{button}: alert named {alert.get_name()!r}")
            check(texts == [message], f"{button}: texts {texts}")
            check(buttons == ["OK"], f"{button}: buttons {buttons}")
            check(states.contains(Atspi.StateType.SHOWING), f"{button}: the alert is not showing")
            ok = next((p for p in parts if p.get_role() == Atspi.Role.PUSH_BUTTON), None)
            if ok is not None:
                press(ok)
            check(pump(lambda: not has_alert(node), 10), f"{button}: the alert stays after OK")
    finally:
        stop(app, launcher)
    if failures:
        sys.exit("the message box was not read as expected")
    print("every message box read as an alert, whole")


main()
