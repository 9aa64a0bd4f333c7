#!/bin/bash
# The whole game without a mouse, read as a screen reader reads it: the real program on a
# virtual screen with a session bus and the desktop's accessibility bus (AT-SPI, as Orca reads
# it). a11y.py plays a game with key events only, reading the board and the message line through
# the bus, then walks every window by Tab in German and in English.
# Usage: a11y.sh <program> <data tree> <artifacts folder>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")

source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
run_on_virtual_screen
# A session bus of our own, through which the accessibility bus is started.
if [ -z "${KLAPPIX_E2E_BUS:-}" ]; then
    export KLAPPIX_E2E_BUS=1
    exec dbus-run-session -- bash "$0" "$program" "$data" "$artifacts" 2> >(grep -v "fd limit" >&2)
fi
# Qt speaks to the bus even where no screen reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

fresh_tree
start_game "$work/tree"
/usr/bin/python3 "$(dirname "$(realpath "$0")")/a11y.py" || {
    shot a11y_failed
    fail "see above; the game's output: $(tail -5 "$work/game.log")"
}
shot a11y_end
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
echo "PASS: a whole game by keys and every window by Tab, read through AT-SPI"
