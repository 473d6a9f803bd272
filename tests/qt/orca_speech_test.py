#!/usr/bin/python3
"""What Orca says to a user of the program who uses only the keyboard: the tab ring, the
worked example typed and Calcola pressed, Dimensiona C1 e C2, Azzera pressed twice, a message,
Dimensiona C1 e C2 with fo out of band, a box's selection and the window's title. Runs inside
the private X server and D-Bus session that orca_speech_test.sh makes; ROOT holds its
speech-dispatcher configuration and the logs.
Usage: orca_speech_test.py PROGRAM ROOT"""
import os
import subprocess
import sys
import time

from atspi_support import (accessibility_bus, check, failures, launch_accessibility_bus,
                           message_case, program_environment, program_window,
                           registered_listeners, stop, stop_at_time_limit)

program, root = sys.argv[1], sys.argv[2]
logs = os.path.join(root, "logs")
spoken_file = os.path.join(logs, "spoken.txt")
orca_log = os.path.join(logs, "orca-debug.txt")

# Orca's start and the program's are waited for as long as they go on: on a busy machine
# either has taken more than 30 s. Each fails only after this long without a sign of progress,
# or at the outer limit.
STALLED = 60
START_LIMIT = 180

# Caption label Orca names a control by, and its description.
A = ("A", "Guadagno a centro banda A in decibel, massimo 40 dB, per esempio 20")
B = ("B", "Larghezza di banda B fra i punti a -3 dB, in hertz")
FO = ("fo", "Frequenza di centro banda fo in hertz, per esempio 1000")
C1 = ("C1", "Capacità di C1 in farad, per esempio 1E-8")
C2 = ("C2", "Capacità di C2 in farad, per esempio 1E-8")
CALCOLA = ("Calcola", "Calcola R1, R2 e R3 da A, B, fo, C1 e C2")
AZZERA = ("Azzera", "Svuota i cinque campi dei dati e i risultati R1, R2 e R3")
ESCI = ("Esci", "Chiude il programma")
DIMENSIONA = ("Dimensiona C1 e C2", "Suggerisce C1 e C2 dalla sola frequenza di centro banda fo")
RING = [FO, C1, C2, CALCOLA, AZZERA, ESCI, DIMENSIONA, B]
# The worked example's results under Italian number settings, and the message of an empty A.
RESISTORS = "R1: 159,15E+02 ohm, R2: 837,66E+00 ohm, R3: 318,31E+03 ohm"
CAPACITORS = "C1 suggerito: 100E-10 farad, C2 suggerito: 120E-10 farad"
EMPTIED = "Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3"
# fo of 0.1 Hz, below the bands: no capacitor, and no unit after the word.
OUT_OF_BAND = "C1 suggerito: fuori banda, C2 suggerito: fuori banda"
MESSAGE = message_case("A missing")[2]

def spoken():
    with open(spoken_file, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n") for line in f]


class Speech:
    """The lines spoken since the last mark."""

    def __init__(self):
        self.start = 0

    def mark(self):
        self.start = len(spoken())

    def since(self):
        return spoken()[self.start:]

    def wait(self, done, seconds, settle=0.5):
        """Waits until done(lines) holds, then for speech to pause; answers the lines."""
        deadline = time.monotonic() + seconds
        while not done(self.since()) and time.monotonic() < deadline:
            time.sleep(0.05)
        # Orca may go on speaking about the same event: wait until it has been quiet a while.
        count, quiet_since = len(self.since()), time.monotonic()
        while time.monotonic() - quiet_since < settle and time.monotonic() < deadline + settle:
            time.sleep(0.05)
            if len(self.since()) != count:
                count, quiet_since = len(self.since()), time.monotonic()
        return self.since()


speech = Speech()


def log_size():
    try:
        return os.path.getsize(orca_log)
    except OSError:
        return 0


def other_orcas():
    """Whether another Orca of this user runs, another test's: Orca refuses to start beside it."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def wait_for_orca(orca):
    """Waits until Orca listens on the accessibility bus, for the focus and for keys, and has
    said that it is on; answers False if it ended first. Its debug log growing, new listeners
    or speech count as progress; it fails after STALLED seconds without any, or at START_LIMIT."""
    bus = accessibility_bus()
    begun = moved = time.monotonic()
    seen = None
    while orca.poll() is None:
        events, keys = registered_listeners(bus)
        focus = "Object:StateChanged:Focused" in events
        said_on = bool(speech.since())
        if focus and keys and said_on:
            return True
        now = (log_size(), len(events), keys, said_on)
        if now != seen:
            seen, moved = now, time.monotonic()
        if time.monotonic() - moved > STALLED or time.monotonic() - begun > START_LIMIT:
            missing = [what for what, done in (("the focus listener", focus),
                                               ("the key listener", keys),
                                               ("the start message", said_on)) if not done]
            sys.exit(f"Orca not ready after {time.monotonic() - begun:.0f} s: "
                     f"no {', no '.join(missing)}; its debug log holds {log_size()} bytes")
        time.sleep(0.1)
    return False


def start_orca(start):
    """Starts Orca and waits until it is ready; started again once another Orca has ended, and
    once more when it ended alone (the other may have ended just before it was looked for)."""
    begun = time.monotonic()
    alone = 0
    while True:
        speech.mark()
        with open(os.path.join(logs, "orca-output.txt"), "a", encoding="utf-8") as output:
            orca = start(["orca", "--user-prefs", os.path.join(root, "orca"),
                          "--disable", "main-window", "--disable", "splash-window",
                          "--disable", "braille", "--debug-file", orca_log],
                         stdout=output, stderr=subprocess.STDOUT)
        if wait_for_orca(orca):
            return time.monotonic() - begun
        if not other_orcas():
            alone += 1
            if alone == 2:
                sys.exit(f"Orca ended at its start, status {orca.returncode}")
            continue
        print("-- another Orca runs: waiting for it to end")
        while other_orcas():
            if time.monotonic() - begun > START_LIMIT:
                sys.exit("another Orca still runs")
            time.sleep(0.5)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def step(what, action, done, seconds=30):
    """Runs action and answers what was spoken because of it."""
    speech.mark()
    begun = time.monotonic()
    action()
    lines = speech.wait(done, seconds)
    print(f"-- {what} ({time.monotonic() - begun:.1f} s):")
    for line in lines:
        print("   ", line)
    return lines


def has(text):
    return lambda lines: any(text in line for line in lines)


def said(lines, control):
    """Whether Orca named the control by its caption label and read its description."""
    label, description = control
    return (any(line.startswith(label + " ") for line in lines) and
            any(description in line for line in lines))


def check_selection(lines, text):
    """A box holding text, tabbed into, is read with the whole of its text selected."""
    selected = [line.split()[0] for line in lines
                if len(line.split()) == 2 and line.split()[1].startswith("selezionat")]
    check(selected and all(word == text for word in selected),
          f"{text!r} selected read as {selected}: {lines}")


def check_told_once(lines, told):
    """A press's results told once, and nothing else but the key's name."""
    check(sum(told in line for line in lines) == 1, f"{told!r} not told once: {lines}")
    check(len(lines) <= 2, f"more than the key and the results: {lines}")


def main():
    stop_at_time_limit()
    processes = []

    def start(args, **kwargs):
        processes.append(subprocess.Popen(args, **kwargs))
        return processes[-1]
    try:
        started = time.monotonic()
        processes.append(launch_accessibility_bus())
        start(["speech-dispatcher", "--run-single", "--timeout", "0",
               "--config-dir", os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher"),
               "--communication-method", "unix_socket",
               "--socket-path", os.path.join(os.environ["XDG_RUNTIME_DIR"], "speechd.sock")])
        print(f"-- Orca ready ({start_orca(start):.1f} s)")

        # The program's window on the bus first, then what Orca says of its focus.
        env = program_environment()
        speech.mark()
        begun = time.monotonic()
        program_window(start([program], env=env).pid, START_LIMIT)
        on_bus = time.monotonic() - begun
        lines = speech.wait(has(A[1]), STALLED)
        print(f"-- program started (on the bus {on_bus:.1f} s, spoken {time.monotonic() - begun:.1f} s):")
        for line in lines:
            print("   ", line)
        check(said(lines, A), f"at start, not the focus in A: {lines}")

        type_text("20")
        # The ring from A: B comes last, after the four buttons.
        for control in RING:
            lines = step(f"Tab to {control[0]}", lambda: key("Tab"), has(control[1]))
            check(said(lines, control), f"Tab to {control[0]}: {lines}")
        type_text("100")
        lines = step("Tab to A holding 20", lambda: key("Tab"), has(A[1]))
        check_selection(lines, "20")
        for control, typed in ((FO, "1000"), (C1, "1E-8"), (C2, "1E-8")):
            step(f"Tab to {control[0]}", lambda: key("Tab"), has(control[1]))
            type_text(typed)
        step("Tab to Calcola", lambda: key("Tab"), has(CALCOLA[1]))

        lines = step("Calcola pressed", lambda: key("space"), has(RESISTORS))
        check_told_once(lines, RESISTORS)
        lines = step("Tab after Calcola", lambda: key("Tab"), has(AZZERA[1]))
        check(said(lines, AZZERA), f"the focus moved from Calcola: {lines}")
        for control in (CALCOLA, C2, C1, FO):
            lines = step(f"Shift+Tab to {control[0]}", lambda: key("shift+Tab"), has(control[1]))
        check_selection(lines, "1000")

        lines = step("title read", lambda: key("Insert+KP_Enter"), has("Passa Banda"))
        check(any(line.strip(" .") == "Passa Banda" for line in lines), f"title: {lines}")

        for _ in range(6):
            key("Tab")
        speech.wait(has(DIMENSIONA[1]), 30)
        lines = step("Dimensiona pressed", lambda: key("space"), has(CAPACITORS))
        check_told_once(lines, CAPACITORS)

        # Azzera tells the fields emptied, and again when pressed again. Then a message, read
        # whole.
        key("shift+Tab")
        key("shift+Tab")
        speech.wait(has(AZZERA[1]), 30)
        for press in ("Azzera pressed", "Azzera pressed again"):
            lines = step(press, lambda: key("space"), has(EMPTIED))
            check_told_once(lines, EMPTIED)
            check(not has("R1:")(lines), f"{press}, told of results: {lines}")
        step("Shift+Tab to Calcola", lambda: key("shift+Tab"), has(CALCOLA[1]))
        lines = step("Calcola pressed with A empty", lambda: key("space"), has(MESSAGE))
        check(has(MESSAGE)(lines), f"the message was not read: {lines}")
        check(not has("R1:")(lines), f"a message told of results: {lines}")
        lines = step("message closed", lambda: key("space"), has(CALCOLA[1]))
        check(said(lines, CALCOLA), f"after the message, not back on Calcola: {lines}")

        for control in (C2, C1, FO):
            step(f"Shift+Tab to {control[0]}", lambda: key("shift+Tab"), has(control[1]))
        type_text("0.1")
        for _ in range(6):
            key("Tab")
        speech.wait(has(DIMENSIONA[1]), 30)
        lines = step("Dimensiona pressed with fo 0.1", lambda: key("space"), has(OUT_OF_BAND))
        check_told_once(lines, OUT_OF_BAND)
        check(not has("farad")(lines), f"a unit told without a number: {lines}")
        print(f"time: {time.monotonic() - started:.1f} s")
    finally:
        stop(*reversed(processes))
    if failures:
        sys.exit("Orca did not say what was expected")
    print("Orca said what was expected")


main()
