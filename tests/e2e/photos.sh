#!/bin/bash
# Own photos in the real game on a virtual 1920x1080 screen, as a family does it: no own group
# yet, the private button offers to make one, a folder of photos is chosen in the file dialog,
# OK, the question for the running game, the chooser opens on the new group, OK deals it. Every
# face turned up is one of the new pictures; the photos' folder is then removed and a new game
# still plays them. Screenshots of the window go to the artifacts folder.
# Usage: photos.sh <program> <data tree> <artifacts folder>; the photos are written by
# photo_import_probe (beside the tests, or $KLAPPIX_PHOTO_PROBE).
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_setup "$@"
probe=${KLAPPIX_PHOTO_PROBE:-$(dirname "$program")/tests/photo_import_probe}
[ -x "$probe" ] || fail "no photo_import_probe at $probe"

# The family's folders: its own user folder, no own group anywhere yet.
fresh_tree
rm -rf "$work/tree/Private.dat" "$work/tree/PRI"
photos="$work/Fotos vom Strand"
"$probe" make "$photos" 14 2>/dev/null || fail "no test photos"

# dialog_click <width> <height> <left> <top>: a control of a dialog centred on the screen.
dialog_click() {
    XGAME_CLICK_PAUSE=0.8 click_in_dialog "$1" "$2" "$3" "$4" 25 20
}

start_game
locate
click_start
sleep 0.5
locate
click_bar 7920 # the bar back during the first game
click_bar 3600 # PrivatButton
sleep 0.8
import -window root "$artifacts/D1_EigeneFotos_empty.png"
dialog_click 11760 8640 120 1680 # OrdnerTaste: the desktop's folder dialog
sleep 1
import -window root "$artifacts/D1_folder_dialog.png"
xdotool type --delay 20 "$photos"
xdotool key Return
sleep 0.8
# The dialog may have gone into the folder rather than taken it: then take the folder shown.
if xdotool search --onlyvisible --name "Ordner mit Fotos" >/dev/null 2>&1; then
    xdotool key Return
    sleep 0.8
fi
for _ in $(seq 100); do
    # Done when the bar has gone: OK (10200, 120) then stands enabled.
    sleep 0.3
    [ -n "$(find "$XDG_DATA_HOME" "$work/tree/PRI" -maxdepth 3 -name '.neu-*' -type d 2>/dev/null)" ] ||
        break
done
sleep 1
import -window root "$artifacts/D1_EigeneFotos_cards.png"
dialog_click 11760 8640 10200 120 # OK: the group is saved
sleep 0.8
dialog_click 7200 4740 4200 3000 # "yes": the running game may go
sleep 1
import -window root "$artifacts/BilderWahl2_new_group.png"
dialog_click 11760 8640 10200 120 # the chooser's OK: a game with the new group
sleep 1

# Where the group went: the user folder, or the tree while the user folder is not read first.
list="$XDG_DATA_HOME/superklappix/Private.dat"
[ -f "$list" ] || list="$work/tree/Private.dat"
[ -f "$list" ] || fail "no Private.dat was written"
grep -q '"Fotos vom Strand"' "$list" || fail "Private.dat does not name the group: $(cat "$list")"
group="$(dirname "$list")/PRI/Fotos vom Strand"
[ "$(ls "$group"/K*.jpg | wc -l)" -eq 15 ] || fail "the group holds $(ls "$group" | wc -l) files"
echo "group written to $group"

face_from 1 1 "$group"
face_from 1 2 "$group"
shot photo_game
click $((WW - 40)) $((WH - 40)) # the continuing click
face_from 2 1 "$group"

# The photos go; a new game (the bar back, SpielBeginn, "yes") still deals their cards.
rm -rf "$photos"
click_bar 7920
click_bar 0
sleep 0.5
dialog_click 7200 4740 4200 3000
sleep 1
face_from 1 1 "$group"
face_from 1 3 "$group"
shot photo_game_without_photos
kill -0 "$pid" 2>/dev/null || fail "the game ended"
kill -TERM "$pid"
wait_end
echo "PASS: own photos became a group, dealt, and still played without their folder; screenshots in $artifacts"
