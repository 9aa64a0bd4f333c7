#!/bin/bash
# The real game on a virtual 1920x1080 screen: START, a few cards, the continuing click, the bar,
# the exit picture with its question; then KX_Start.ini is checked byte for byte. A second run
# ends by Ctrl+C and must have written the settings too. Screenshots go to the artifacts folder.
# Usage: play.sh <program> <data tree> <artifacts folder>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")

source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
run_on_virtual_screen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build's data tree itself must stay as it is (a game started there may have written it).
before=$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)

expected="$work/expected.ini"
expected_start_settings > "$expected"

# ---- Run 1: a few turns, then Verlassen and "yes" to the question ----
fresh_tree
start_game "$work/tree"
locate
shot start
click_start
sleep 0.5
locate
[ "$WW" -eq "$(lu $((12795 - 90)))" ] || fail "window width $WW after START"
# Two cards of the first row, the continuing click on the free area right of the board,
# then two more cards.
click_card 1 1
click_card 1 2
shot game
click $((WW - 40)) $((WH - 40))
click_card 2 1
click_card 2 2
click $((WW - 40)) $((WH - 40))
click_card 3 3
shot game_later
# The bar back, then Verlassen: the game runs, so the question comes first.
click_bar_and_leave
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "settings written before the question was answered"
import -window root "$artifacts/exit_question.png"
answer_exit_yes
wait_end
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini differs after Verlassen"

# ---- Run 2: Ctrl+C during a game still writes the settings ----
fresh_tree
start_game "$work/tree"
locate
click_start
kill -INT "$pid"
wait_end
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini differs after Ctrl+C"

# ---- Run 3: EXIT in the start frame writes nothing ----
fresh_tree
start_game "$work/tree"
locate
click_start_exit
wait_end
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "EXIT in the start frame wrote the settings"

[ "$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)" = "$before" ] || fail "the build's data tree was written"
echo "PASS: three runs; screenshots in $artifacts"
