#!/bin/bash
# The picture windows in the real game on a virtual 1920x1080 screen, each run in a fresh copy of
# the data tree: the private group, moved into the user folder as a family keeps it, taken with
# OK deals pictures from the user folder's PRI/; the card back one step
# forward and OK writes the new number to KX_Start.ini; the sample picture set opens and a game
# is played on it. A turned card is compared pixel by pixel with the pictures it may show.
# Usage: pictures.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_setup "$@"

# START, then the bar back (Umschalter) while the first game runs, in the tree as prepared.
start_prepared_with_bar() {
    start_game
    locate
    click_start
    sleep 0.5
    locate
    click_bar 7920
}

# The same in a fresh tree.
start_with_bar() {
    fresh_tree
    start_prepared_with_bar
}

# A button of the bar by its left edge (layout units), and time for the window it opens.
bar_button() {
    click_bar "$1"
    sleep 0.6
}

# click_in <width> <height> <left> <top> [dx dy]: a control of a dialog centred on the screen (no
# window manager: no frame), with a longer pause after the click.
click_in() {
    XGAME_CLICK_PAUSE=0.6 click_in_dialog "$@"
}

# The running game's question: "yes".
answer_yes() {
    XGAME_CLICK_PAUSE=0.6 answer_game_question_yes
}

# ---- Run 1: own pictures in the user folder, beside a build-folder tree; the private group
# with OK, the next deal shows them ----
fresh_tree
mkdir -p "$user/PRI" || fail "user PRI"
mv "$work/tree/PRI/Familie" "$user/PRI/Familie" && mv "$work/tree/Private.dat" "$user/Private.dat" ||
    fail "own pictures into $user"
start_prepared_with_bar
bar_button 3600 # PrivatButton
answer_yes
shot private_chooser_screen
import -window root "$artifacts/BilderWahl2.png"
click_in 11760 8640 10200 120 # OKTaste of BilderWahl2
sleep 0.5
face_from 1 1 "$user/PRI/Familie"
shot private_game
kill "$pid" && wait "$pid" 2>/dev/null
pid=

# ---- Run 2: the card back one step forward and OK; the settings hold it at once ----
start_with_bar
bar_button 7200 # RückenTaste
answer_yes
import -window root "$artifacts/B2_RueckenKarte.png"
click_in 8790 6360 4560 1320 # PfeilRe01
click_in 8790 6360 7200 120  # OKTaste
expected_start_settings D 2 > "$work/expected.ini"
cmp "$work/expected.ini" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini does not hold back 2"
shot new_back
kill "$pid" && wait "$pid" 2>/dev/null
pid=

# ---- Run 3: the sample picture set opens, deals and is played ----
start_with_bar
bar_button 2880 # OpenButton
answer_yes
import -window root "$artifacts/C1_OEffnen.png"
click_in 11760 8640 4080 2040 40 8 # the first file of DateienFeld: Bauernhof.kxd
click_in 11760 8640 10200 120      # OKTaste, shown once a file was clicked
sleep 0.5
face_from 1 1 "$work/tree/DLO/Bauernhof"
face_from 1 2 "$work/tree/DLO/Bauernhof"
shot set_game
click $((WW - 40)) $((WH - 40)) # the continuing click
face_from 2 1 "$work/tree/DLO/Bauernhof"
kill -0 "$pid" 2>/dev/null || fail "the game ended while playing the picture set"
# The exit picture and "yes": the game ends normally.
click_bar_and_leave
answer_exit_yes
wait_end
echo "PASS: private group, card back and picture set; screenshots in $artifacts"
