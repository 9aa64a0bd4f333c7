#!/bin/bash
# Pictures of a 105-card game with two cards turned, at 100 % and after F11 (the largest zoom
# the screen holds), on virtual screens of 1366 x 768, 1920 x 1080 and 3840 x 2160.
# Usage: scripts/zoom_screenshots.sh <program> <data tree> <folder for the pictures>
set -u
if [ -z "${KLAPPIX_SHOT_SIZE:-}" ]; then
    for size in 1366x768 1920x1080 3840x2160; do
        KLAPPIX_SHOT_SIZE=$size xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$@" || exit 1
    done
    exit 0
fi
size=$KLAPPIX_SHOT_SIZE
program=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(realpath "$3")
work=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/../tests/support/game_on_x.sh"
fresh_tree
start_game
locate
key() { xdotool key "$@"; sleep 0.6; }
# START deals the default game, then F3 and the 105-card count (button 69, 66 Tabs on from 3)
click_start
sleep 1
key F3
xdotool key Return
sleep 1
sleep 0.5
sleep 1
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
cx=$((sw / 2)) cy=$((sh / 2))
xdotool mousemove $((cx + 380)) $((cy + 231)) click 1; sleep 0.6
xdotool mousemove $((cx + 364)) $((cy - 255)) click 1; sleep 2.5
# turn two cards so the board shows faces
locate
card_at() { # row column: the centre of a place at the zoom in force (by the window's width)
    awk -v r="$1" -v c="$2" -v wx="$WX" -v wy="$WY" -v ww="$WW" 'BEGIN {
        z = ww / 1578; printf "%d %d", wx + (120 + 1560 * (c - 1) + 787) / 15 * z,
        wy + (1200 + 1920 * (r - 1) + 967) / 15 * z }'
}
read -r x y < <(card_at 1 1); xdotool mousemove "$x" "$y" click 1; sleep 0.6
read -r x y < <(card_at 2 3); xdotool mousemove "$x" "$y" click 1; sleep 0.6
xdotool mousemove 0 0
locate
import -window root "$artifacts/${size}_100.png"
xdotool mousemove $((WX + 5)) $((WY + 5)); sleep 0.3
key F11
xdotool mousemove 0 0
sleep 1.5
locate
import -window root "$artifacts/${size}_fit.png"
echo "$size: window ${WW}x${WH}"
# The game writes its settings as it ends: the tree goes once it has.
kill $pid
wait $pid 2>/dev/null
rm -rf "$work"
