#!/usr/bin/python3
"""The program's message box as a screen reader meets it over AT-SPI: for each case, the entry
texts are written, the button pressed, and the box that comes up must be an alert named
"Passa Banda" holding the whole message in one label and one OK button; pressing OK takes it
away.
Runs inside a private D-Bus session and X server (on_xvfb.sh with dbus-run-session).
Usage: atspi_message_test.py PROGRAM"""
import os
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

program = sys.argv[1]
# get_action_name, deprecated, is the one that is not translated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

ENTRY_NAMES = ["A, guadagno a fo, in dB", "B, larghezza di banda a -3 dB, in Hz",
               "fo, frequenza di centro banda, in Hz", "C1, condensatore C1, in F",
               "C2, condensatore C2, in F"]
# Entry texts A, B, fo, C1, C2; the button; the message.
CASES = [
    (["x", "", "", "", ""], "Calcola",
     "Errore di inserimento dati per il guadagno di centro banda A. Puoi scrivere soltanto "
     "numeri razionali con il punto come separatore decimale, anche in forma esponenziale. "
     "Ad es: 1.23 , 1E-5 , 5E3"),
    (["", "", "0", "", ""], "Dimensiona C1 e C2", "La frequenza di centro banda non può essere 0!"),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def pump(done, seconds):
    """Dispatches bus messages until done() holds or the time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if done() or time.monotonic() > deadline:
            return done()
        time.sleep(0.02)


def wait_for_name(bus, name, seconds):
    def owned():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", (name,)), None, 0, 1000, None)
        return reply.unpack()[0]
    return pump(owned, seconds)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def label_text(node):
    """What a screen reader reads of a label: its text, or its name where it has no text."""
    if "Text" not in node.get_interfaces():
        return node.get_name()
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(node):
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    Atspi.Action.do_action(node, names.index("Press"))


def application(pid):
    for child in children(Atspi.get_desktop(0)):
        if child is not None and child.get_process_id() == pid:
            return child
    return None


def windows(app):
    app.clear_cache()
    return [w for w in children(app) if w is not None]


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped at the time limit"))
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    app = None
    try:
        if not wait_for_name(session, "org.a11y.Bus", 10):
            sys.exit("no accessibility bus")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        app = subprocess.Popen([program], env=env)
        found = []

        def frame():
            node = application(app.pid)
            frames = [w for w in windows(node) if w.get_name() == "Passa Banda"] if node else []
            found[:] = [node, frames[0]] if frames else []
            return bool(found)
        if not pump(frame, 15):
            sys.exit("the program's window never reached the accessibility bus")
        node, window = found
        by_name = {c.get_name(): c for c in children(window)}

        for entries, button, message in CASES:
            for name, text in zip(ENTRY_NAMES, entries):
                Atspi.EditableText.set_text_contents(by_name[name], text)
            press(by_name[button])
            alerts = []

            def alert_up():
                alerts[:] = [w for w in windows(node) if w.get_role() == Atspi.Role.ALERT]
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
            check(pump(lambda: not any(w.get_role() == Atspi.Role.ALERT for w in windows(node)), 10),
                  f"{button}: the alert stays after OK")
    finally:
        for process in (app, launcher):
            if process is not None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
    if failures:
        sys.exit("the message box was not read as expected")
    print("every message box read as an alert, whole")


main()
