#!/bin/bash
# Own photos in the real game on a virtual 1920x1080 screen, as a family does it: no own group
# yet, the private button offers to make one, a folder of photos is chosen in the file dialog,
# OK, the question for the running game, the chooser opens on the new group, OK deals it. Every
# face turned up is one of the new pictures; the photos' folder is then removed and a new game
# still plays them. Screenshots of the window go to the artifacts folder.
# Usage: photos.sh <program> <data tree> <artifacts folder>; the photos are written by
# photo_import_probe (beside the tests, or $KLAPPIX_PHOTO_PROBE).
set -u
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(mkdir -p "$3" && realpath "$3")
probe=${KLAPPIX_PHOTO_PROBE:-$(dirname "$program")/tests/photo_import_probe}

source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
run_on_virtual_screen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -x "$probe" ] || fail "no photo_import_probe at $probe"

# The family's folders: its own user folder, no own group anywhere yet.
export XDG_DATA_HOME="$work/xdg"
fresh_tree
rm -rf "$work/tree/Private.dat" "$work/tree/PRI"
photos="$work/Fotos vom Strand"
"$probe" make "$photos" 14 2>/dev/null || fail "no test photos"

# dialog_click <width> <height> <left> <top>: a control of a dialog centred on the screen.
dialog_click() {
    xdotool mousemove $((960 - $(lu "$1") / 2 + $(lu "$3") + 25)) \
        $((540 - $(lu "$2") / 2 + $(lu "$4") + 20)) click 1
    sleep 0.8
}

# The card at (row, column) turned up is one of the pictures in the folder (stored at twice the
# card's size, shown at the card's). A joker or the bonus card (J00n, K0000) is judged alone: the
# continuing click carries it out before the next card can turn.
face_from() {
    click_card "$1" "$2"
    local x=$(($(lu $((120 + 1560 * ($2 - 1)))) + 3))
    local y=$(($(lu $((1200 + 1920 * ($1 - 1)))) + 3))
    local best=1 file error attempt closest=
    # A loaded machine may show the turned card late: look again before failing. Jokers and the
    # bonus card are in the group's folder too.
    for attempt in 1 2 3; do
        sleep 0.4
        locate
        import -window root "$work/screen.png" || fail "screenshot"
        convert "$work/screen.png" -crop "99x123+$((WX + x))+$((WY + y))" +repage "$work/card.png" ||
            fail "crop"
        for file in "$3"/K*.jpg "$3"/J*.jpg; do
            [ -f "$file" ] || continue
            convert "$file" -resize '105x129!' -crop 99x123+3+3 +repage "$work/ref.png"
            error=$(compare -metric RMSE "$work/card.png" "$work/ref.png" null: 2>&1 |
                sed -n 's/.*(\(.*\)).*/\1/p')
            if awk -v e="$error" -v b="$best" 'BEGIN { exit !(e < b) }'; then
                best=$error closest=$(basename "$file")
            fi
        done
        if awk -v b="$best" 'BEGIN { exit !(b < 0.08) }'; then
            case "$closest" in
            J*.jpg | K0000.jpg) click $((WW - 40)) $((WH - 40)) ;;
            esac
            return 0
        fi
    done
    fail "card $1,$2 is no picture of $3 (closest RMSE $best)"
}

start_game
locate
click_start
sleep 0.5
locate
click $(($(lu 7920) + 25)) $(($(lu 400) + 25)) # the bar back during the first game
click $(($(lu 3600) + 25)) $(($(lu 400) + 25)) # PrivatButton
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
click $(($(lu 7920) + 25)) $(($(lu 400) + 25))
click $((0 + 25)) $(($(lu 400) + 25))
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
