#!/bin/bash
# The real game on a virtual 1920x1080 screen: START, a few cards, the continuing click, the bar,
# the exit picture with its question; then KX_Start.ini is checked byte for byte. A second run
# ends by Ctrl+C and must have written the settings too. Screenshots go to the artifacts folder.
# Usage: play.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_setup "$@"

# The build's data tree itself must stay as it is (a game started there may have written it).
before=$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)

expected="$work/expected.ini"
expected_start_settings > "$expected"

# ---- Run 1: a few turns, then Verlassen and "yes" to the question ----
fresh_tree
start_game "$work/tree"
locate
shot start
start_first_game
play_a_few_turns game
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
