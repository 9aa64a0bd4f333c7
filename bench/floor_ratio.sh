#!/bin/bash
# The game's launch against the floor (a bare Qt window of the main window's size with 105 card
# pictures and one sound effect), whole processes on a virtual screen, in turns: floor, game at
# 100 %, game at 200 %, and again. Launch is counted to the first window on screen; the peak
# resident memory is read once each program has drawn and settled. Prints medians and ratios.
# Then the same programs, and the floor drawn at twice its size (QT_SCALE_FACTOR=2: as many
# pixels as the game at 200 %), are timed to their first whole frame by bench_firstframe (beside
# the program in bench/): a window mapped but not yet drawn does not count there.
# Usage: bench/floor_ratio.sh <program> <data tree> <floor program>   (KLAPPIX_BENCH_RUNS: runs)
set -u
source "$(dirname "$(realpath "$0")")/../tests/support/game_on_x.sh"
program=$(realpath "$1")
data=$(realpath "$2")
floor=$(realpath "$3")
virtual_screen=3840x2160
run_on_virtual_screen "$program" "$data" "$floor"
new_work
copy_tree "$work/tree"
mkdir -p "$work/xdg100/superklappix" "$work/xdg200/superklappix"
echo 200 >"$work/xdg200/superklappix/zoom.txt"

# once <label> <command...>: milliseconds from launch to the program's first visible window,
# then its peak resident memory (KiB) a moment later
once() {
    local shown peak
    shift
    launch "$work/tree" "$@"
    if ! wait_for 20 0.005 windows_shown "$pid"; then
        echo "no window from $*: $(cat "$work/game.log")" >&2
        exit 1
    fi
    shown=$(since_launch)
    sleep 0.5
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    echo "$shown $peak"
}

runs=${KLAPPIX_BENCH_RUNS:-9}
declare -a ft fm at am bt bm
for _ in $(seq "$runs"); do
    read -r t m < <(FLOOR_STAY=1 once floor "$floor" KXP/Tiere/K0001.jpg KXX/Ton/Ding.wst) || exit 1
    ft+=("$t") fm+=("$m")
    read -r t m < <(XDG_DATA_HOME="$work/xdg100" once game "$program") || exit 1
    at+=("$t") am+=("$m")
    read -r t m < <(XDG_DATA_HOME="$work/xdg200" once game "$program") || exit 1
    bt+=("$t") bm+=("$m")
done
f=$(median "${ft[@]}") a=$(median "${at[@]}") b=$(median "${bt[@]}")
echo "floor: $f ms, $(median "${fm[@]}") KiB (${ft[*]})"
echo "game at 100 %: $a ms, $(median "${am[@]}") KiB (${at[*]})"
echo "game at 200 %: $b ms, $(median "${bm[@]}") KiB (${bt[*]})"
awk -v f="$f" -v a="$a" -v b="$b" 'BEGIN {printf "launch / floor: %.2f at 100 %%, %.2f at 200 %%\n", a / f, b / f}'
firstframe=$(dirname "$program")/bench/bench_firstframe
if [ -x "$firstframe" ]; then
    (cd "$work/tree" && "$firstframe" "$runs" floor "FLOOR_STAY=1 $floor KXP/Tiere/K0001.jpg KXX/Ton/Ding.wst" \
        floor-2x "QT_SCALE_FACTOR=2 FLOOR_STAY=1 $floor KXP/Tiere/K0001.jpg KXX/Ton/Ding.wst" \
        game-100 "XDG_DATA_HOME=$work/xdg100 $program" game-200 "XDG_DATA_HOME=$work/xdg200 $program") 2>/dev/null
fi
