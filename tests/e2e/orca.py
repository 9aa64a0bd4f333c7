#!/usr/bin/python3
"""Plays Super Klappix by keys while the real Orca listens, and checks what Orca SAID: the texts
the speech server was given, one line each in the file named on the command line. Started by
orca.sh with the game on its start frame in the language given (D or E). The cards' faces are
read from the accessibility bus after they are turned (what a sighted helper would see); the
points are counted here by the game's rules. Prints a FAIL line and exits 1 on the first fault.
"""
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from a11y import (Bus, fail, first_card, focus_game_window, go_to, key,  # noqa: E402
                  second_card)

PAIR, JOKER, BONUS = 5, -10, 10  # unequal cards give no points
PLAYERS = ("Anna", "Ben")  # the two players marked in the built-in name list

WORDS = {
    "D": {
        "start": "Programm starten", "group": "Spiel starten oder beenden",
        "down": "Karte {n} von {count}, verdeckt",
        "face": "Karte {n}, ", "joker": "Joker", "bonus": "Bonuskarte",
        "first": "{face}. Zweite Karte wählen.",
        "pair": "{face}. Die Karten sind gleich.", "unequal": "{face}. Ungleiche Karten.",
        "joker first": "Diese Karte ist ein Joker.",
        "joker second": "Die zweite Karte ist ein Joker.",
        "bonus first": "Die erste Karte ist ein Bonus.",
        "bonus second": "Die zweite Karte ist ein Bonus.",
        "scored": "{given} für {name}, jetzt {total}.",
        "turn": "{name} ist dran und hat {points}.",
        "end": "Ende des Spiels.", "list": "Punkteliste dialog",
        "wins": "{name} gewinnt und hat {points}.",
        "tie": "{names} gewinnen und haben je {points}.", "and": " und ",
        "row": "{name}: {points}",
        "points": ("Punkt", "Punkte"),
    },
    "E": {
        "start": "Start program", "group": "Start or leave the game",
        "down": "card {n} of {count}, face down",
        "face": "card {n}, ", "joker": "joker", "bonus": "bonus card",
        "first": "{face}. Choose the second card.",
        "pair": "{face}. A pair!", "unequal": "{face}. Different cards.",
        "joker first": "It is a Joker.", "joker second": "The second is a Joker.",
        "bonus first": "First card is a Bonus.", "bonus second": "Second card a Bonus.",
        "scored": "{given} for {name}, now {total}.",
        "turn": "It is {name}'s turn, with {points}.",
        "end": "Game Over", "list": "Score list dialog", "wins": "{name} wins, with {points}.",
        "tie": "{names} win, with {points} each.", "and": " and ",
        "row": "{name}: {points}",
        "points": ("point", "points"),
    },
}


def points(n, words):
    """"25 Punkte", "1 Punkt", "minus 10 Punkte" by the words for one and for more."""
    return "%s%d %s" % ("minus " if n < 0 else "", abs(n), words[abs(n) != 1])


def capital(text):
    return text[:1].upper() + text[1:]


class Speech:
    """What the speech server was asked to say, read on from where the last check ended."""

    def __init__(self, path, bus):
        self.path = path
        self.bus = bus
        self.done = 0  # lines already matched or passed

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return [" ".join(line.split()) for line in f.read().split("\n")]

    def wait(self, *parts, timeout=15, start=None, without=None):
        """Until one line after the last match (or from line `start` on) holds every part
        (spaces collapsed), and not `without`; returns it."""
        wanted = [" ".join(p.split()) for p in parts]
        end = time.time() + timeout
        while True:
            lines = self.lines()
            for i in range(self.done if start is None else start, len(lines)):
                if all(p in lines[i] for p in wanted) and not (without and without in lines[i]):
                    self.done = max(self.done, i + 1)
                    return lines[i]
            if time.time() > end:
                fail("Orca never said %r; it said after the last check: %r"
                     % (" … ".join(wanted), lines[self.done:][-12:]))
            self.bus.pump(0.05)

    def since(self):
        return self.lines()[self.done:]


def main():
    language, path = sys.argv[1], sys.argv[2]
    w = WORDS[language]
    def pts(n):
        return points(n, w["points"])

    started = time.time()
    bus = Bus()
    speech = Speech(path, bus)
    focus_game_window()

    # The start frame: the window, the frame's group and START, each once, and nothing else
    # (no button of the bar under the frame, no empty notification). Orca speaks its role
    # names in English whatever the game's language.
    # What came before the window (the game of an earlier run going) is not the start's.
    speech.wait(w["start"])
    bus.pump(0.3)
    heard = [line for line in speech.lines() if line]
    heard = heard[heard.index("Super Klappix."):] if "Super Klappix." in heard else heard
    expected = ["Super Klappix.", w["group"] + " panel.", w["start"] + " push button."]
    if heard != expected:
        fail("on the start frame Orca said %r, not %r" % (heard, expected))

    # START: the board takes the focus, and the game says who begins.
    key("Return", bus, wait_focus=True)
    name = bus.focused.name if bus.focused else ""
    found = re.search(r"\d+\D+(\d+)", name)
    if not found:
        fail("after START the focus is on %r, not on the board" % name)
    count = int(found.group(1))
    speech.wait(w["down"].format(n=1, count=count))
    # The sentence round the name, with 0 points; then the name in it.
    line = speech.wait(*w["turn"].format(name="\x00", points=pts(0)).split("\x00"))
    current = [p for p in PLAYERS if w["turn"].format(name=p, points=pts(0)) in line]
    if len(current) != 1:
        fail("the game's start names no one player of %s: %r" % (PLAYERS, line))
    player = PLAYERS.index(current[0])
    order = [player, 1 - player]  # the order of play, which the end and the list keep
    score = [0, 0]

    seen, gone = {}, set()
    special = (w["joker"], w["bonus"])

    def turn(number):
        go_to(bus, number, count)
        key("Return", bus)
        prefix = w["face"].format(n=number)
        end = time.time() + 5
        while not (bus.focused and bus.focused.name.startswith(prefix)) and time.time() < end:
            bus.pump(0.05)
        if not bus.focused.name.startswith(prefix):
            fail("card %d after Enter reads %r" % (number, bus.focused.name))
        seen[number] = bus.focused.name[len(prefix):]
        return seen[number]

    def scored(given):
        """The points the player gets (never below 0 in all), as the game says them."""
        score[player] = max(0, score[player] + given)
        return w["scored"].format(given=pts(given), name=PLAYERS[player],
                                  total=pts(score[player]))

    def next_player():
        return 1 - player

    turns = 0
    while len(gone) < count and turns < 60:
        turns += 1
        left = [n for n in range(1, count + 1) if n not in gone]
        first = first_card(seen, left, special)
        face = turn(first)
        if face in special:  # judged alone
            kind = "joker" if face == w["joker"] else "bonus"
            speech.wait(w[kind + " first"], capital(scored(JOKER if kind == "joker" else BONUS)))
            gone.add(first)
            if kind == "joker":
                player = next_player()
        else:
            speech.wait(w["first"].format(face=capital(face)))
            second = second_card(seen, left, first, face)
            face2 = turn(second)
            if face2 == face:
                speech.wait(w["pair"].format(face=capital(face)), capital(scored(PAIR)))
                gone.update((first, second))
            elif face2 in special:  # the first card turns back
                kind = "joker" if face2 == w["joker"] else "bonus"
                speech.wait(w[kind + " second"],
                            capital(scored(JOKER if kind == "joker" else BONUS)))
                gone.add(second)
                if kind == "joker":
                    player = next_player()
            else:
                speech.wait(w["unequal"].format(face=capital(face2)))
                player = next_player()
        # The continuing click: the next turn, or the end.
        if len(gone) == count:
            ending = speech.done
            key("Return", bus)
            break
        key("Return", bus)
        speech.wait(w["turn"].format(name=PLAYERS[player], points=pts(score[player])))

    if len(gone) != count:
        fail("the game did not end in %d turns" % turns)
    # The end: announced with the winner or winners and everyone else's points; and the score
    # list opening is read with the winners first and then row by row. Opening the list
    # interrupts the announcement (Orca stops speech when a window is left): the list's own
    # reading must hold it all. Which of the two Orca is given first may vary.
    best = max(score)
    winners = [PLAYERS[i] for i in order if score[i] == best]
    if len(winners) == 1:
        result = w["wins"].format(name=winners[0], points=pts(best))
    else:
        result = w["tie"].format(names=w["and"].join(winners), points=pts(best))
    losers = [w["row"].format(name=PLAYERS[i], points=pts(score[i])) for i in order
              if score[i] != best]
    speech.wait(w["end"], result, *losers, start=ending)
    rows = [w["row"].format(name=PLAYERS[i], points=pts(score[i])) for i in order]
    read = speech.wait(w["list"], *rows, start=ending, without=w["end"])
    if not read.startswith(w["list"]) or not 0 <= read.find(result) < read.find(rows[0]):
        fail("the score list is not read with its winners first: %r" % read)
    print("%s: %d cards in %d turns, %s, %.0f s" % (language, count, turns,
          ", ".join("%s %d" % (PLAYERS[i], score[i]) for i in range(2)), time.time() - started),
          flush=True)


if __name__ == "__main__":
    main()
