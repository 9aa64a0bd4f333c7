#!/bin/bash
# The real game on a virtual 1920x1080 screen: START, a few cards, the continuing click, the bar,
# the exit picture with its question; then KX_Start.ini is checked byte for byte. A second run
# ends by Ctrl+C and must have written the settings too. Screenshots go to the artifacts folder.
# Usage: play.sh <program> <data tree> <artifacts folder>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")

source "$(dirname "$0")/../support/xgame.sh"
xgame_on_screen "$0" "$program" "$data" "$artifacts"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy of the data tree for each run: the game writes its settings there.
fresh_tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cp -R "$data"/. "$work/tree"/ || fail "copy of $data"
    rm -f "$work/tree/KXX/KX_Start.ini"
}

shot() {
    locate
    import -window root "$work/screen.png" || fail "screenshot"
    convert "$work/screen.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$artifacts/$1.png" || fail "crop"
}

# The build's data tree itself must stay as it is (a game started there may have written it).
before=$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)

expected="$work/expected.ini"
printf '"Super Klappix Datei"\r\n"[Sprache]"\r\n"D"\r\n"[R\xfccken]"\r\n1\r\n"[Namenliste]"\r\n"skx_names1.dat"\r\n"[Starte m Fragefenster]"\r\n0\r\n' > "$expected"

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
# The bar back (Umschalter), then Verlassen: the game runs, so the question comes first.
click_bar_and_exit
sleep 0.5
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "settings written before the question was answered"
import -window root "$artifacts/exit_question.png"
click_exit_yes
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
click $(( $(lu -20) + $(lu 2880) + $(lu 1680) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
wait_end
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "EXIT in the start frame wrote the settings"

[ "$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)" = "$before" ] || fail "the build's data tree was written"
echo "PASS: three runs; screenshots in $artifacts"
