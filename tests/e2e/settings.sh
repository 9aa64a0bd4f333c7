#!/bin/bash
# The settings windows in the real game: the options window switches to English and its exit
# writes "E" into KX_Start.ini; button 29 of the card-count window and OK deal 60 cards (the
# window takes the size of that board); a name typed into slot 3 of the names window, marked,
# is saved with its mark. Screenshots go to the artifacts folder.
# Usage: settings.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_setup "$@"
before=$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)

# ---- Run 1: options from the start frame, English, exit; EXIT then writes nothing more ----
fresh_tree
start_game
locate
# Optionen_normal at 6000, 5520 of the start frame (-20, 0).
click $(( $(lu -20) + $(lu 6000) + 20 )) $(( $(lu 5520) + 20 ))
sleep 0.5
import -window root "$artifacts/options_open.png"
# B1_Optionen, 10350 x 6345 centred: EnglischeSprache at 1080, 2400; Verlassen at 9480, 120.
click_in_dialog 10350 6345 1080 2400
import -window root "$artifacts/options_english.png"
click_in_dialog 10350 6345 9480 120
sleep 0.5
[ -e "$work/tree/KXX/KX_Start.ini" ] || fail "the options window wrote no settings"
expected="$work/expected.ini"
expected_start_settings E > "$expected"
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini after the options window"
shot start_frame_english
click_start_exit
wait_end
cmp "$expected" "$work/tree/KXX/KX_Start.ini" || fail "KX_Start.ini changed by EXIT"

# ---- Run 2: a game of 15 cards, then card count button 29 and OK: a board of 60 ----
fresh_tree
start_game
locate
start_first_game
width15=$WW
height15=$WH
click_bar 7920 # Umschalter: the bar back
click_bar 720  # BilderZahl; a game runs, so the question comes first
answer_game_question_yes
sleep 0.3
# A3_Kartenzahl, 13560 x 8640 centred: button 29 is the second of the third column (6360, 1800;
# 1695 x 465), OK at 11880, 120 shows only after it.
click_in_dialog 13560 8640 6360 1800 56 15
import -window root "$artifacts/cardcount_29.png"
click_in_dialog 13560 8640 11880 120
sleep 0.8
shot board_60
locate
# The window takes the size of the 60-card board (16005 x 12990), like the 15-card one above.
[ "$WW" -eq "$(lu $((16005 - 90)))" ] || fail "window width $WW after card count 29"
[ "$WH" -gt "$height15" ] && [ "$WW" -gt "$width15" ] || fail "the board did not grow"
kill -INT "$pid"
wait_end

# ---- Run 3: the names window from the bar: a name into slot 3, marked, OK ----
fresh_tree
start_game
locate
click_start
sleep 0.5
locate
click_bar 7920 # Umschalter
click_bar 1440 # NamenWahl; the question first
answer_game_question_yes
sleep 0.3
# A2_Namen, 11235 x 8055 centred. The eraser (4920, 5640) empties the box and gives it the
# keyboard; the pencil of slot 3 (240, 2760) writes the name; its label (1080, 2925) marks it.
click_in_dialog 11235 8055 4920 5640
xdotool type --delay 50 "Zora"
sleep 0.3
click_in_dialog 11235 8055 240 2760
click_in_dialog 11235 8055 1080 2925 120 10
import -window root "$artifacts/names_zora.png"
click_in_dialog 11235 8055 9480 5520 # Verlassen: saves, collects the players, closes
sleep 0.8
list="$work/tree/KXX/skx_names1.dat"
[ -e "$list" ] || fail "the names window saved no list"
[ "$(sed -n 6p "$list" | tr -d '\r')" = '"Zora"' ] || fail "slot 3 is $(sed -n 6p "$list")"
[ "$(sed -n 7p "$list" | tr -d '\r')" = "1" ] || fail "slot 3 is not marked"
shot board_after_names
kill -INT "$pid"
wait_end

[ "$(md5sum "$data/KXX/KX_Start.ini" 2>/dev/null)" = "$before" ] || fail "the build's data tree was written"
echo "PASS: three runs; screenshots in $artifacts"
