"""What the tests of the program over the accessibility bus share: failures gathered by check,
the bus waited for, the listeners registered on it, the program's window found on the desktop,
a label's text, a button pressed, the processes a test started stopped at its end or at its time
limit, and the cases of the table of messages that every front-end's test reads."""
import os
import signal
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# get_action_name, deprecated, is the one that is not translated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

failures = []

MESSAGES_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window",
                              "messages.tsv")


def message_case(name):
    """The case called name of tests/window/messages.tsv: (entries A … C2, button, message)."""
    with open(MESSAGES_TABLE, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if not line.startswith("#") and fields[0] == name:
                button = {"Command1": "Calcola", "Command4": "Dimensiona C1 e C2"}[fields[1]]
                return fields[2:7], button, fields[7]
    raise LookupError(f"no message case {name!r}")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def stop_at_time_limit():
    """Exits on the time limit's SIGTERM, so that the test's finally still stops what it began."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped at the time limit"))


def stop(*processes):
    for process in processes:
        if process is not None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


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


def launch_accessibility_bus(seconds=10):
    """Starts the accessibility bus and answers its launcher once the bus has its name."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned():
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)), None, 0, 1000, None)
        return reply.unpack()[0]
    if not pump(owned, seconds):
        stop(launcher)
        sys.exit("no accessibility bus")
    return launcher


def accessibility_bus():
    """A connection to the accessibility bus itself, where the registry keeps the listeners."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, 5000, None).unpack()[0]
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def registered_listeners(bus):
    """What the registry has been asked to deliver: the event names, and whether any client
    takes key presses."""
    def call(path, interface, method):
        return bus.call_sync("org.a11y.atspi.Registry", path, interface, method, None, None, 0,
                             5000, None).unpack()[0]
    events = {event for _, event in call("/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                         "GetRegisteredEvents")}
    keys = call("/org/a11y/atspi/registry/deviceeventcontroller",
                "org.a11y.atspi.DeviceEventController", "GetKeystrokeListeners")
    return events, bool(keys)


def program_environment():
    """Qt's X platform, with accessibility on from the program's start."""
    return dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def windows(app):
    app.clear_cache()
    return [w for w in children(app) if w is not None]


def role_of(node):
    """The node's role, or None once it has left the bus (a window closing as it is read)."""
    try:
        return node.get_role()
    except GLib.Error:
        return None


def has_alert(app):
    """Whether the application shows an alert window; a window that goes while it is read
    counts as gone."""
    try:
        return any(role_of(w) == Atspi.Role.ALERT for w in windows(app))
    except GLib.Error:
        return False


def application(pid):
    for child in children(Atspi.get_desktop(0)):
        if child is not None and child.get_process_id() == pid:
            return child
    return None


def program_window(pid, seconds=15):
    """The program's application node and its window named "Passa Banda", once on the bus."""
    found = []

    def shown():
        node = application(pid)
        frames = [w for w in windows(node) if w.get_name() == "Passa Banda"] if node else []
        found[:] = [node, frames[0]] if frames else []
        return bool(found)
    if not pump(shown, seconds):
        sys.exit("the program's window never reached the accessibility bus")
    return found


def text_of(node):
    """What the Text interface holds; None without one."""
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(node):
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    Atspi.Action.do_action(node, names.index("Press"))
