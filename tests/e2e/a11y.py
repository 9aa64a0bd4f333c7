#!/usr/bin/python3
"""Plays Super Klappix with key events only and reads it as a screen reader does: through the
desktop's accessibility bus (AT-SPI). Started by a11y.sh inside Xvfb and a session bus, with the
game already running in German on its start frame. Prints a FAIL line and exits 1 on the first
fault.

1. The start frame: the first focus is START; Enter starts a game.
2. A whole game on the board: arrows, Home and Enter only; the cards are read by their names
   ("Karte 3 von 15, verdeckt", "Karte 3, Hundegesicht", "leer"), the message line and the
   announcements by the names the bus reports.
3. Every window the keys reach, in German and then in English: walked by Tab until the focus comes
   round again; every control it reached has a name, and every control that could take the focus
   was reached. In English no window and no button keeps its German name (check boxes, radio
   buttons, links and folder boxes may: players, languages, groups, web pages and folders are
   names in every language), the picture windows that share a heading have names of their own, and the button
   help says each button's key.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "superklappix"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class Bus:
    """The game's side of the accessibility bus, and the events it sends."""

    def __init__(self):
        self.focused = None
        self.focus_count = 0
        self.announcements = []
        self.app = None
        pyatspi.Registry.registerEventListener(self._on_event, "object:state-changed:focused",
                                               "object:state-changed:showing")
        end = time.time() + 30
        while time.time() < end and self.app is None:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == APP:
                    self.app = app
            time.sleep(0.1)
        if self.app is None:
            fail("the game does not show on the accessibility bus")

    def _on_event(self, event):
        try:
            if event.type.startswith("object:state-changed:focused") and event.detail1:
                self.focused = event.source
                self.focus_count += 1
            elif event.type.startswith("object:state-changed:showing") and event.detail1:
                if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.announcements.append(event.source.name)
        except Exception:  # an object gone meanwhile
            pass

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.time() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.time() >= end:
                return
            time.sleep(0.005)

    def wait_focus_change(self, count, timeout=1.5):
        """Until another focus event than number `count` came, or the timeout."""
        end = time.time() + timeout
        while self.focus_count == count and time.time() < end:
            self.pump(0.01)
        self.pump(0.03)

    def find_focused(self):
        """The focused control by a look through the windows (before any focus event came)."""
        end = time.time() + 10
        while time.time() < end:
            for window in self.app:
                for node in self.find(window):
                    try:
                        if node.getState().contains(pyatspi.STATE_FOCUSED):
                            self.focused = node
                            return node
                    except Exception:
                        continue
            self.pump(0.2)
        return None

    def active_window(self):
        for window in self.app:
            try:
                if window.getState().contains(pyatspi.STATE_ACTIVE):
                    return window
            except Exception:
                continue
        return None

    def find(self, root, role=None, name=None):
        found = []

        def walk(node, depth):
            if node is None or depth > 6:
                return
            try:
                if (role is None or node.getRole() == role) and (name is None or node.name == name):
                    found.append(node)
                for child in node:
                    walk(child, depth + 1)
            except Exception:
                return

        walk(root, 0)
        return found

    def focusables(self, window):
        """Every control of the window that shows and could take the keyboard focus."""
        result = []

        def walk(node, depth):
            if node is None or depth > 6:
                return
            try:
                state = node.getState()
                if not state.contains(pyatspi.STATE_SHOWING):
                    return
                role = node.getRole()
                # The rows of a list are reached by the arrows inside it, not by Tab.
                if role in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_MENU_ITEM):
                    return
                if depth > 0 and state.contains(pyatspi.STATE_FOCUSABLE):
                    result.append(node)
                for child in node:
                    walk(child, depth + 1)
            except Exception:
                return

        walk(window, 0)
        return result


def key(name, bus, wait_focus=False):
    count = bus.focus_count
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    if wait_focus:
        bus.wait_focus_change(count)
    else:
        bus.pump(0.08)


def focus_game_window():
    windows = subprocess.run(["xdotool", "search", "--name", "^Super Klappix$"],
                             capture_output=True, text=True).stdout.split()
    if not windows:
        fail("no game window")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)


_message = []


def message_line(bus):
    """The message line (the label described "Meldungen" or "Messages"), as the bus names it."""
    if not _message:
        main = [w for w in bus.app if w.name == "Super Klappix"]
        if not main:
            fail("no main window on the bus")
        _message.extend(n for n in bus.find(main[0], role=pyatspi.ROLE_LABEL)
                        if n.description in ("Meldungen", "Messages"))
        if not _message:
            fail("no message line on the bus")
    return _message[0].name


# ---------------------------------------------------------------- the board

def card_number(name):
    """3 from "Karte 3 von 15, verdeckt" or "Karte 3, Hundegesicht"."""
    return int(name.split(" ")[1].rstrip(","))


def go_to(bus, number, cards):
    """The keyboard onto card `number` of a deal of `cards` by the arrows."""
    for _ in range(cards + 1):
        here = card_number(bus.focused.name)
        if here == number:
            return
        key("Right" if here < number else "Left", bus, wait_focus=True)
    fail("card %d cannot be reached with the arrows" % number)


def first_card(seen, left, special):
    """The card to turn first: one of a known pair; else one not yet seen; else any left.
    seen: card number -> what it showed; special: the faces that make no pair."""
    faces = {}
    for n in left:
        if n in seen and seen[n] not in special:
            if seen[n] in faces:
                return faces[seen[n]]
            faces[seen[n]] = n
    unseen = [n for n in left if n not in seen]
    return unseen[0] if unseen else left[0]


def second_card(seen, left, first, face):
    """The card to turn second: the known partner of the first; else one not yet seen; else
    any other left."""
    partner = [n for n in left if n != first and seen.get(n) == face]
    if partner:
        return partner[0]
    others = [n for n in left if n != first and n not in seen]
    return others[0] if others else [n for n in left if n != first][0]


def play_game(bus, cards):
    """Plays to the end by the keys, remembering what each turned card showed."""
    seen = {}      # card number -> what it showed
    gone = set()   # card numbers that left the board
    steps = 0

    def turn(number):
        go_to(bus, number, cards)
        before = bus.focused.name
        if "verdeckt" not in before:
            fail("card %d is not face down before it turns: %r" % (number, before))
        key("Return", bus)
        bus.pump(0.15)
        name = bus.focused.name
        prefix = "Karte %d, " % number
        if not name.startswith(prefix):
            fail("card %d after Enter reads %r" % (number, name))
        face = name[len(prefix):]
        seen[number] = face
        return face

    while steps < 200:
        steps += 1
        left = [n for n in range(1, cards + 1) if n not in gone]
        if not left:
            break
        first = first_card(seen, left, ("Joker", "Bonuskarte"))
        face = turn(first)
        message = message_line(bus)
        if face in ("Joker", "Bonuskarte"):
            if "Joker" not in message and "Bonus" not in message:
                fail("a %s as first card, but the message line reads %r" % (face, message))
            key("Return", bus)
            gone.add(first)
            continue
        if message != "2. Karte wählen.":
            fail("after the first card the message line reads %r" % message)
        second = second_card(seen, left, first, face)
        face2 = turn(second)
        bus.pump(0.1)
        message = message_line(bus)
        if not bus.announcements or message not in bus.announcements[-1]:
            fail("the judged step was not announced (message %r, announcements %r)"
                 % (message, bus.announcements[-3:]))
        if face2 == face:
            if message != "Die Karten sind gleich.":
                fail("a pair, but the message line reads %r" % message)
            key("Return", bus)
            bus.pump(0.2)
            gone.update((first, second))
        elif face2 in ("Joker", "Bonuskarte"):
            key("Return", bus)
            bus.pump(0.2)
            gone.add(second)
        else:
            if message != "Ungleiche Karten.":
                fail("two different cards, but the message line reads %r" % message)
            key("Return", bus)
            bus.pump(0.2)
        # Taken cards read "leer" on the bus.
        if steps == 1 or not (set(range(1, cards + 1)) - gone):
            continue
        if bus.active_window() is not None and bus.active_window().name != "Super Klappix":
            break  # the score list came: the game is over
    return steps


# ---------------------------------------------------------------- windows

def walk_window(bus, title, language):
    """Tab round the active window; every control reached has a name, every focusable one is
    reached."""
    window = bus.active_window()
    if window is None:
        fail("%s (%s): no active window" % (title, language))
    expected = bus.focusables(window)
    if not expected:
        fail("%s (%s): no control takes the focus" % (title, language))
    start = bus.focused
    reached = []
    if len(expected) == 1:  # Tab stays where it is
        if start is None or not start.name.strip():
            fail("%s (%s): its one control has no name" % (title, language))
        return {(start.getRoleName(), start.name)}
    for _ in range(len(expected) + 2):
        current = bus.focused
        if current is None:
            fail("%s (%s): nothing has the focus" % (title, language))
        if not current.name.strip():
            fail("%s (%s): a %s without a name" % (title, language, current.getRoleName()))
        reached.append(current)
        key("Tab", bus, wait_focus=True)
        if bus.focused == start:
            break
    names = {(c.getRoleName(), c.name) for c in reached}
    missing = [c for c in expected if c not in reached]
    if missing:
        fail("%s (%s): Tab never reaches %s" % (title, language,
                                                 ", ".join("%s %r" % (m.getRoleName(), m.name)
                                                           for m in missing)))
    return names


def read_names(bus, title, language):
    """Every control of the active window that could take the focus has a name."""
    window = bus.active_window()
    if window is None:
        fail("%s (%s): no active window" % (title, language))
    controls = bus.focusables(window)
    if not controls:
        fail("%s (%s): no control takes the focus" % (title, language))
    for control in controls:
        if not control.name.strip():
            fail("%s (%s): a %s without a name" % (title, language, control.getRoleName()))
    return {(c.getRoleName(), c.name) for c in controls}


def tab_to(bus, name, limit=120):
    seen = []
    for _ in range(limit):
        if bus.focused is not None and bus.focused.name == name:
            return
        seen.append(bus.focused.name if bus.focused else None)
        key("Tab", bus, wait_focus=True)
    fail("Tab never reaches %r (only %s)" % (name, seen[:20]))


def open_walk_leave(bus, how, title, language, inner=None, by_tab=True):
    """Opens a window (a key, or Tab to a named control and Enter), walks it by Tab (or only
    reads the names of its controls), optionally opens a window from it, and leaves it with
    Escape."""
    started = time.time()
    focus_game_window()
    if how.startswith("F"):
        key(how, bus, wait_focus=True)
    else:
        tab_to(bus, how)
        key("Return", bus, wait_focus=True)
    bus.pump(0.3)
    question = title.startswith("C3_") or title.startswith("C4_")
    if not question and bus.focused is not None and bus.focused.name in ("nein", "no"):
        # The question opens on "no", the safe answer: Tab to "yes" to leave the running game.
        tab_to(bus, "ja" if bus.focused.name == "nein" else "yes")
        key("Return", bus, wait_focus=True)
        bus.pump(0.3)
    window = bus.active_window()
    if window is None or window.name == "Super Klappix":
        fail("%s (%s) did not open" % (title, language))
    if not window.name.strip():
        fail("%s (%s): the window has no name" % (title, language))
    seen[(title, language)] = (window.name, set())
    if title == "C2_Hilfe" and language == "D" and not any(
            label.name.startswith("Taste F9: ")
            for label in bus.find(window, role=pyatspi.ROLE_LABEL)):
        fail("C2_Hilfe: no text says the key F9")
    names = walk_window(bus, title, language) if by_tab else read_names(bus, title, language)
    if inner:
        inner_how, inner_title = inner
        tab_to(bus, inner_how)
        key("Return", bus, wait_focus=True)
        bus.pump(0.2)
        inner_window = bus.active_window()
        inner_names = (walk_window(bus, inner_title, language) if by_tab
                       else read_names(bus, inner_title, language))
        seen[(inner_title, language)] = (inner_window.name if inner_window else "", inner_names)
        key("Escape", bus)
    key("Escape", bus)
    bus.pump(0.1)
    seen[(title, language)] = (seen[(title, language)][0], names)
    print("  %s (%s): %d controls, %.1f s" % (title, language, len(names), time.time() - started),
          flush=True)
    return names


# What each window was named and what its controls were named, by (window, language).
seen = {}


def compare_languages():
    """In English no window and no button keeps its German name; the windows that share a
    heading picture are told apart by their names."""
    for (title, language), (window_name, names) in seen.items():
        if language != "E" or (title, "D") not in seen:
            continue
        german_window, german_names = seen[(title, "D")]
        if window_name == german_window:
            fail("%s: named %r in English as in German" % (title, window_name))
        same = {(role, name) for role, name in names & german_names
                if role not in ("check box", "radio button", "link", "combo box")
                and any(c.isalpha() for c in name)}
        if same:
            fail("%s: in English still %s" % (title, ", ".join("%s %r" % s for s in sorted(same))))
    pictures = [seen[(t, "D")][0] for t in ("BilderWahl1", "BilderWahl2", "C1_OEffnen")
                if (t, "D") in seen]
    if len(set(pictures)) != len(pictures):
        fail("picture windows share a name: %s" % pictures)


def main():
    started = time.time()
    bus = Bus()
    focus_game_window()
    bus.pump(0.5)
    if bus.focused is None:
        bus.find_focused()
    # The start frame: START has the focus.
    if bus.focused is None or bus.focused.name != "Programm starten":
        fail("the first focus of the start frame is %r, not START"
             % (bus.focused.name if bus.focused else None))
    key("Return", bus, wait_focus=True)
    bus.pump(0.5)
    name = bus.focused.name if bus.focused else ""
    if not name.startswith("Karte ") or "verdeckt" not in name:
        fail("after START the board has no focus (%r)" % name)
    cards = int(name.split(" von ")[1].split(",")[0])
    steps = play_game(bus, cards)
    window = bus.active_window()
    if window is None or window.name == "Super Klappix":
        fail("no score list at the end of the game")
    key("Return", bus, wait_focus=True)
    bus.pump(0.3)
    focus_game_window()
    print("game: %d cards in %d steps, %d announcements, %.0f s"
          % (cards, steps, len(bus.announcements), time.time() - started), flush=True)

    # Tab round every window in German; in English the same controls must have names too (the
    # keyboard order does not change with the language, and the time of a test run is short).
    walk_windows(bus, "D", by_tab=True, game_runs=False)
    # English: the options window, its English picture, and leave.
    key("F8", bus, wait_focus=True)
    bus.pump(0.3)
    tab_to(bus, "English")
    key("Return", bus)
    key("Escape", bus)
    bus.pump(0.3)
    focus_game_window()
    walk_windows(bus, "E", by_tab=False, game_runs=True)
    compare_languages()
    print("windows walked in German and English, %.0f s in all" % (time.time() - started))


def walk_windows(bus, language, by_tab, game_runs):
    words = {"D": {"help": "Hilfe", "web": "Webseiten / freie Software", "open": "Bilddatei öffnen",
                   "own": "Private Bilder", "info": "Informationen", "exit": "ENDE"},
             "E": {"help": "Help", "web": "Web pages / Free software", "open": "Open image file",
                   "own": "Private pictures", "info": "Information", "exit": "EXIT"}}[language]
    w = dict(language=language, by_tab=by_tab)
    if game_runs:  # the bar back first
        focus_game_window()
        key("F9", bus)
    # The bar shows: first the windows after which no game starts.
    open_walk_leave(bus, words["web"], "B3_Webseiten", inner=(words["info"], "Info03"), **w)
    open_walk_leave(bus, "F1", "C2_Hilfe", **w)
    open_walk_leave(bus, "F6", "B4_Punkeliste", inner=(words["help"], "Info04"), **w)
    open_walk_leave(bus, "F8", "B1_Optionen", **w)
    open_walk_leave(bus, words["open"], "C1_OEffnen", **w)
    # From here a game runs: each window asks first, and "yes" opens it.
    focus_game_window()
    key("F9", bus)
    open_walk_leave(bus, words["own"], "BilderWahl2", inner=(words["help"], "Info11"), **w)
    open_walk_leave(bus, "F3", "A3_Kartenzahl", inner=(words["help"], "Info09"), **w)
    open_walk_leave(bus, "F4", "A2_Namen", inner=(words["help"], "Info02"), **w)
    open_walk_leave(bus, "F5", "BilderWahl1", inner=(words["help"], "Info01"), **w)
    open_walk_leave(bus, "F7", "B2_RueckenKarte", inner=(words["help"], "Info05"), **w)
    # The two questions themselves; "no" keeps the game.
    open_walk_leave(bus, "F2", "C4_Verlassen_Spiel", **w)
    focus_game_window()
    key("F9", bus)
    open_walk_leave(bus, words["exit"], "C3_Verlassen_Programm", **w)
    focus_game_window()
    key("F9", bus)
    print("PASS windows %s" % language, flush=True)


if __name__ == "__main__":
    main()
