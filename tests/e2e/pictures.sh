#!/bin/bash
# The picture windows in the real game on a virtual 1920x1080 screen, each run in a fresh copy of
# the data tree: the private group, moved into the user folder as a family keeps it, taken with
# OK deals pictures from the user folder's PRI/; the card back one step
# forward and OK writes the new number to KX_Start.ini; the sample picture set opens and a game
# is played on it. A turned card is compared pixel by pixel with the pictures it may show.
# Usage: pictures.sh <program> <data tree> <artifacts folder>
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")

source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
run_on_virtual_screen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# START, then the bar back (Umschalter) while the first game runs, in the tree as prepared.
start_prepared_with_bar() {
    start_game
    locate
    click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
    sleep 0.5
    locate
    click $(( $(lu 7920) + 25 )) $(( $(lu 400) + 25 ))
}

# The same in a fresh tree.
start_with_bar() {
    fresh_tree
    start_prepared_with_bar
}

# A button of the bar by its left edge (layout units); the bar's buttons stand at top 400.
bar_button() {
    click $(( $(lu "$1") + 25 )) $(( $(lu 400) + 25 ))
    sleep 0.6
}

# click_in <width> <height> <left> <top>: a click 25 pixels into a control of a dialog of that
# client size, centred on the screen (no window manager: no frame).
click_in() {
    xdotool mousemove $(( 960 - $(lu "$1") / 2 + $(lu "$3") + ${5:-25} )) \
        $(( 540 - $(lu "$2") / 2 + $(lu "$4") + ${6:-25} )) click 1
    sleep 0.6
}

# The running game's question C4_Verlassen_Spiel (7200 x 4740): "yes" (ja1 at 4200, 3000).
answer_yes() {
    click_in 7200 4740 4200 3000
}

settings_with_back() {
    printf '"Super Klappix Datei"\r\n"[Sprache]"\r\n"D"\r\n"[R\xfccken]"\r\n%s\r\n"[Namenliste]"\r\n"skx_names1.dat"\r\n"[Starte m Fragefenster]"\r\n0\r\n' "$1"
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
settings_with_back 2 > "$work/expected.ini"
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
click $(( $(lu 7920) + 25 )) $(( $(lu 400) + 25 ))
click $(( $(lu 11880) + 25 )) $(( $(lu 400) + 25 ))
sleep 0.5
xdotool mousemove $(( 960 - $(lu 7200) / 2 + $(lu 4200) + 25 )) $(( 540 - $(lu 5055) / 2 + $(lu 3000) + 25 )) click 1
wait_end
echo "PASS: private group, card back and picture set; screenshots in $artifacts"
