#!/bin/bash
# The whole game without a mouse, read as a screen reader reads it: the real program on a
# virtual screen with a session bus and the desktop's accessibility bus (AT-SPI, as Orca reads
# it). a11y.py plays a game with key events only, reading the board and the message line through
# the bus, then walks every window by Tab in German and in English.
# Usage: a11y.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_arguments "$@"
run_on_virtual_screen
run_on_own_session_bus
# Qt speaks to the bus even where no screen reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
new_work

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
