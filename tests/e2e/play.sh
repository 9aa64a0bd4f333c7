#!/bin/bash
# The real game on a virtual 1920x1080 screen: START, a few cards, the continuing click, the bar,
# the exit picture with its question; then KX_Start.ini is checked byte for byte. A second run
# ends by Ctrl+C and must have written the settings too. Screenshots go to the artifacts folder.
# Usage: play.sh <program> <data tree> <artifacts folder>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")

if [ -z "${KLAPPIX_E2E_INNER:-}" ]; then
    export KLAPPIX_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$data" "$artifacts"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# fail, lu, fresh_tree, start_game, locate, click, click_card, shot, wait_end
source "$(dirname "$(realpath "$0")")/lib/game.bash"

# The build's data tree itself must stay as it is (a game started there may have written it).
before=$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)

expected="$work/expected.ini"
printf '"Super Klappix Datei"\r\n"[Sprache]"\r\n"D"\r\n"[R\xfccken]"\r\n1\r\n"[Namenliste]"\r\n"skx_names1.dat"\r\n"[Starte m Fragefenster]"\r\n0\r\n' > "$expected"

# ---- Run 1: a few turns, then Verlassen and "yes" to the question ----
fresh_tree
start_game
locate
shot start
# START: OKTaste at 360, 480 in Picture1 (2880, 1200) of the start frame (-20, 0); 50 pixels.
click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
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
click $(( $(lu 7920) + 25 )) $(( $(lu 400) + 25 ))
click $(( $(lu 11880) + 25 )) $(( $(lu 400) + 25 ))
sleep 0.5
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "settings written before the question was answered"
# C3_Verlassen_Programm, 7200 x 5055 centred on the screen; "yes" (ja1) at 4200, 3000.
qx=$(( 960 - $(lu 7200) / 2 ))
qy=$(( 540 - $(lu 5055) / 2 ))
import -window root "$artifacts/exit_question.png"
xdotool mousemove $((qx + $(lu 4200) + 25)) $((qy + $(lu 3000) + 25)) click 1
wait_end
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini differs after Verlassen"

# ---- Run 2: Ctrl+C during a game still writes the settings ----
fresh_tree
start_game
locate
click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
kill -INT "$pid"
wait_end
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini differs after Ctrl+C"

# ---- Run 3: EXIT in the start frame writes nothing ----
fresh_tree
start_game
locate
click $(( $(lu -20) + $(lu 2880) + $(lu 1680) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
wait_end
[ -e "$work/tree/KXX/KX_Start.ini" ] && fail "EXIT in the start frame wrote the settings"

[ "$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)" = "$before" ] || fail "the build's data tree was written"
echo "PASS: three runs; screenshots in $artifacts"
