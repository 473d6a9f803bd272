#!/usr/bin/python3
"""The program as a screen reader meets it over AT-SPI: the window as a frame, the schematic
described, the entry boxes described, the worked example typed into them, their text one
attribute run, Calcola, Dimensiona C1 e C2 and Azzera (twice) pressed, each result's name,
description, text, caption label and the events that told of it, the one notification of each
press, and Dimensiona C1 e C2 again with fo out of band. Runs inside a private D-Bus session
and X server (atspi_results_test.sh). Usage: atspi_results_test.py PROGRAM DECIMAL_SEPARATOR"""
import subprocess
import sys

from atspi_support import (Atspi, check, children, failures, launch_accessibility_bus, press,
                           program_environment, program_window, pump, stop, stop_at_time_limit,
                           text_of)

program, point = sys.argv[1], sys.argv[2]

# Accessible name, caption label, text typed, description.
ENTRIES = [
    ("A, guadagno a fo, in dB", "A", "20",
     "Guadagno a centro banda A in decibel, massimo 40 dB, per esempio 20"),
    ("B, larghezza di banda a -3 dB, in Hz", "B", "100",
     "Larghezza di banda B fra i punti a -3 dB, in hertz"),
    ("fo, frequenza di centro banda, in Hz", "fo", "1000",
     "Frequenza di centro banda fo in hertz, per esempio 1000"),
    ("C1, condensatore C1, in F", "C1", "1E-8", "Capacità di C1 in farad, per esempio 1E-8"),
    ("C2, condensatore C2, in F", "C2", "1E-8", "Capacità di C2 in farad, per esempio 1E-8"),
]
# Name while empty, caption label, caption after the worked example, name with it, description.
RESULTS = [
    ("R1, resistenza R1, in ohm", "R1", "159.15E+02", "R1: {} ohm", "resistenza R1"),
    ("R2, resistenza R2, in ohm", "R2", "837.66E+00", "R2: {} ohm", "resistenza R2"),
    ("R3, resistenza R3, in ohm", "R3", "318.31E+03", "R3: {} ohm", "resistenza R3"),
    ("C1 suggerito, in F", "C1", "100E-10", "C1 suggerito: {} farad", "suggerita per C1"),
    ("C2 suggerito, in F", "C2", "120E-10", "C2 suggerito: {} farad", "suggerita per C2"),
]
RESISTORS = RESULTS[:3]
# What a press tells at once, with the decimal separator in use.
TOLD_BY_CALCOLA = "R1: 159.15E+02 ohm, R2: 837.66E+00 ohm, R3: 318.31E+03 ohm"
TOLD_BY_DIMENSIONA = "C1 suggerito: 100E-10 farad, C2 suggerito: 120E-10 farad"
TOLD_BY_AZZERA = "Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3"
# Dimensiona C1 e C2 with fo below the bands: each suggestion's name, a word without a unit.
OUT_OF_BAND_FO = "0.1"
OUT_OF_BAND = ["C1 suggerito: fuori banda", "C2 suggerito: fuori banda"]
# Where each part of the circuit sits, as the schematic's description must say.
CIRCUIT_PARTS = ["Vi", "R1", "R2", "R3", "C1", "C2", "Vo", "massa", "invertente"]

events = []  # (type, source, data, detail1) as the bus delivered them


def characters_in_place(node):
    """Whether each character lies inside the label and is found again at its centre."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    for offset in range(Atspi.Text.get_character_count(node)):
        r = Atspi.Text.get_character_extents(node, offset, Atspi.CoordType.SCREEN)
        inside = (box.x <= r.x and r.x + r.width <= box.x + box.width and
                  box.y <= r.y and r.y + r.height <= box.y + box.height and r.width > 0)
        centre = Atspi.Text.get_offset_at_point(node, r.x + r.width // 2, r.y + r.height // 2,
                                                Atspi.CoordType.SCREEN)
        if not inside or centre != offset:
            return False
    return True


def fresh_name(node):
    node.clear_cache()
    return node.get_name()


def labels(node):
    """Names of the labels that label node, each of which must name node as labelled."""
    found = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
            continue
        for i in range(relation.get_n_targets()):
            label = relation.get_target(i)
            back = [r.get_target(j) for r in label.get_relation_set()
                    if r.get_relation_type() == Atspi.RelationType.LABEL_FOR
                    for j in range(r.get_n_targets())]
            found.append(label.get_name() if node in back else "(not labelling back)")
    return found


def told(node, kind):
    return [data for type_, source, data, _ in events if type_ == kind and source == node]


def shown(since):
    """The notifications that became showing from event `since` on, by the name each has now."""
    return [fresh_name(source) for type_, source, _, detail1 in events[since:]
            if type_ == "object:state-changed:showing" and detail1 == 1
            and source.get_role() == Atspi.Role.NOTIFICATION]


def one_run(node):
    """Whether every character's attribute run is the whole text."""
    count = Atspi.Text.get_character_count(node)
    runs = [Atspi.Text.get_attribute_run(node, offset, False)[1:] for offset in range(count)]
    return count > 0 and all(tuple(run) == (0, count) for run in runs)


def selected_whole(node):
    """Whether a selection of the whole text reads back whole."""
    count = Atspi.Text.get_character_count(node)
    Atspi.Text.add_selection(node, 0, count)
    if Atspi.Text.get_n_selections(node) != 1:
        return False
    selection = Atspi.Text.get_selection(node, 0)
    return (selection.start_offset, selection.end_offset) == (0, count)


def press_named(frame, button):
    press(next(c for c in children(frame) if c.get_name() == button))


def record(event):
    data = event.any_data if isinstance(event.any_data, str) else None
    events.append((event.type, event.source, data, event.detail1))


def main():
    stop_at_time_limit()
    app = launcher = None
    try:
        launcher = launch_accessibility_bus()
        # Listening before the program starts, so that it knows from the outset what to send.
        listener = Atspi.EventListener.new(record)
        for kind in ("object:property-change:accessible-name", "object:text-changed",
                     "object:state-changed:showing"):
            listener.register(kind)
        app = subprocess.Popen([program], env=program_environment())
        _, frame = program_window(app.pid)
        check(frame.get_role() == Atspi.Role.FRAME, f"window: role {frame.get_role_name()}")
        nodes = children(frame)
        by_name = {}
        for node in nodes:
            by_name.setdefault(node.get_name(), node)
        entries = [by_name[name] for name, *_ in ENTRIES]
        results = [by_name[name] for name, *_ in RESULTS]

        # The schematic tells where each part of the circuit sits.
        schematic = by_name.get("Schema del filtro")
        description = schematic.get_description() if schematic else ""
        check(schematic is not None, "no schematic named \"Schema del filtro\"")
        check(all(part in description for part in CIRCUIT_PARTS),
              f"schematic: description {description!r}")

        # The one notification: the window's last child, hidden, nowhere on the screen.
        notifications = [n for n in nodes if n.get_role() == Atspi.Role.NOTIFICATION]
        check(len(notifications) == 1 and nodes[-1] in notifications,
              f"notifications: {[n.get_role_name() for n in notifications]}")
        for node in notifications:
            states = node.get_state_set()
            extents = node.get_extents(Atspi.CoordType.SCREEN)
            check(not states.contains(Atspi.StateType.SHOWING) and
                  not states.contains(Atspi.StateType.FOCUSABLE) and
                  extents.width <= 0 and extents.height <= 0,
                  f"notification showing, focusable or in place before any press: {extents}")

        # Before any command: meaning only, no text.
        for node, (empty, caption, *_) in zip(results, RESULTS):
            check(node.get_role() == Atspi.Role.LABEL, f"{empty}: role {node.get_role_name()}")
            check(text_of(node) == "", f"{empty}: text {text_of(node)!r} before any command")
            check(labels(node) == [caption], f"{empty}: labelled by {labels(node)}")
        for node, (name, caption, typed, description) in zip(entries, ENTRIES):
            check(labels(node) == [caption], f"{name}: labelled by {labels(node)}")
            check(node.get_description() == description,
                  f"{name}: description {node.get_description()!r}")
            Atspi.EditableText.set_text_contents(node, typed)
            check(pump(lambda: text_of(node) == typed, 5), f"{name}: reads {text_of(node)!r}")
            check(one_run(node), f"{name}: attribute runs not the whole text")
            check(characters_in_place(node), f"{name}: characters out of place")
            check(selected_whole(node), f"{name}: selection not read whole")

        expected = [(row, row[2].replace(".", point)) for row in RESULTS]
        notified = {}
        for button in ("Calcola", "Dimensiona C1 e C2"):
            since = len(events)
            press_named(frame, button)
            # Until the notification has shown, and a while more for a second one.
            pump(lambda: shown(since), 10)
            pump(lambda: False, 0.3)
            notified[button] = shown(since)
        told_calcola, told_dimensiona = notified["Calcola"], notified["Dimensiona C1 e C2"]
        check(told_calcola == [TOLD_BY_CALCOLA.replace(".", point)],
              f"Calcola told {told_calcola}")
        check(told_dimensiona == [TOLD_BY_DIMENSIONA], f"Dimensiona told {told_dimensiona}")
        for node in notifications:
            check(not node.get_state_set().contains(Atspi.StateType.SHOWING),
                  "the notification still showing after it told")
        pump(lambda: all(text_of(n) == value for n, (_, value) in zip(results, expected)), 10)
        for node, (row, value) in zip(results, expected):
            empty, caption, _, name_with, meaning = row
            name, description, text = fresh_name(node), node.get_description(), text_of(node)
            print(f"{empty}: name {name!r}, description {description!r}, text {text!r}, "
                  f"labelled by {labels(node)}")
            check(text == value, f"{empty}: text {text!r}, not {value!r}")
            check(name == name_with.format(value), f"{empty}: name {name!r}")
            check(meaning in description, f"{empty}: description {description!r}")
            check(characters_in_place(node), f"{empty}: characters out of place")
            check(value in told(node, "object:text-changed:insert"), f"{empty}: no text inserted")
            check(told(node, "object:property-change:accessible-name"), f"{empty}: no name change")

        # Azzera empties the entries, R1, R2 and R3 and says so; the suggested capacitors stay.
        del events[:]
        press_named(frame, "Azzera")
        pump(lambda: all(text_of(n) == "" for n in results[:3]) and shown(0), 10)
        pump(lambda: False, 0.3)
        check(shown(0) == [TOLD_BY_AZZERA], f"Azzera told {shown(0)}")
        for node, (row, value) in zip(results, expected):
            empty = row[0]
            if row in RESISTORS:
                check(text_of(node) == "", f"{empty}: text {text_of(node)!r} after Azzera")
                check(fresh_name(node) == empty, f"{empty}: name {fresh_name(node)!r} after Azzera")
                check(value in told(node, "object:text-changed:delete"), f"{empty}: no text deleted")
            else:
                check(text_of(node) == value, f"{empty}: text {text_of(node)!r} after Azzera")
                check(not told(node, "object:text-changed:delete"), f"{empty}: told of a change")
        for node, (name, *_) in zip(entries, ENTRIES):
            check(text_of(node) == "", f"{name}: reads {text_of(node)!r} after Azzera")

        # Pressed again on emptied fields, Azzera says so again, though the words are the same.
        since = len(events)
        press_named(frame, "Azzera")
        pump(lambda: shown(since), 10)
        pump(lambda: False, 0.3)
        check(shown(since) == [TOLD_BY_AZZERA], f"Azzera again told {shown(since)}")

        # fo below the bands: both suggestions named by a word alone, and told so, no unit.
        fo = entries[2]
        Atspi.EditableText.set_text_contents(fo, OUT_OF_BAND_FO)
        check(pump(lambda: text_of(fo) == OUT_OF_BAND_FO, 5), f"fo reads {text_of(fo)!r}")
        since = len(events)
        press_named(frame, "Dimensiona C1 e C2")
        pump(lambda: shown(since), 10)
        pump(lambda: False, 0.3)
        told_out_of_band = shown(since)
        check(told_out_of_band == [", ".join(OUT_OF_BAND)], f"fo of 0.1 told {told_out_of_band}")
        check(not any("farad" in line for line in told_out_of_band), "a unit told without a number")
        for node, (row, _), name_now in zip(results[3:], expected[3:], OUT_OF_BAND):
            empty = row[0]
            check(pump(lambda: fresh_name(node) == name_now, 5),
                  f"{empty}: name {fresh_name(node)!r} with fo of 0.1")
            check(text_of(node) == "fuori banda", f"{empty}: text {text_of(node)!r}")
            check(any(type_ == "object:property-change:accessible-name" and source == node
                      for type_, source, _, _ in events[since:]), f"{empty}: no name change")
            check(characters_in_place(node), f"{empty}: characters out of place")
    finally:
        stop(app, launcher)
    if failures:
        sys.exit("the results were not read as expected")
    print("every result read as expected")


main()
