#!/bin/bash
# Whole-process figures of the real game on a virtual screen: launch to the start frame mapped
# (xdotool sees the window), five runs, and the peak resident memory of the last run; then, in
# turns with the same runs, launch to the question of a kept game on screen (a game left after
# START and a SIGTERM).
# With an install prefix as third argument, the installed program (started from an empty
# folder with a fresh XDG_DATA_HOME) is timed too, its runs taking turns with the build-folder
# ones so that both see the same machine load.
# The server runs with -noreset: a game started while the last one's connection is being torn
# down would otherwise find no display. KLAPPIX_BENCH_RUNS sets the number of runs.
# Usage: bench/start_time.sh <program> <data tree> [<install prefix>]
set -u
source "$(dirname "$(realpath "$0")")/../tests/support/game_on_x.sh"
program=$(realpath "$1")
data=$(realpath "$2")
prefix=${3:+$(realpath "$3")}
run_on_virtual_screen "$program" "$data" ${prefix:+"$prefix"}
new_work
copy_tree "$work/tree"
fresh_user_folder
mkdir -p "$work/elsewhere"

# once <program> <folder> [kept]: prints milliseconds from launch to the start frame on screen;
# with "kept", to the question of the kept game (the game's second window: a dialog has no
# title to search by), which is then left unanswered so that the game stays kept
once() {
    launch "$2" /usr/bin/time -f "%M" -o "$work/peak.txt" "$1"
    if ! wait_for 20 0.005 on_screen "$pid" "${3:-}"; then
        echo "no game window from $1: $(cat "$work/game.log")" >&2
        exit 1
    fi
    since_launch
    sleep 0.3
    pkill -TERM -P "$pid" 2>/dev/null || kill -TERM "$pid"
    wait "$pid" 2>/dev/null
}

# on_screen <time's pid> [kept]: the start frame, or with "kept" the question, is mapped
on_screen() {
    if [ -z "$2" ]; then
        game_window_shown
        return
    fi
    local game
    game=$(pgrep -P "$1") || return 1
    windows_shown "$game" 2
}

fastest() { printf '%s\n' "$@" | sort -n | head -1; }

# A second tree with a kept game: START, then SIGTERM while the first game runs.
copy_tree "$work/kept"
start_game "$work/kept"
locate
click_start
sleep 1
kill -TERM "$pid"
wait_end
[ -e "$work/kept/KXX/KX_Spielstand.dat" ] || { echo "no game kept for the second figure" >&2; exit 1; }

runs=${KLAPPIX_BENCH_RUNS:-5}
[ -n "$prefix" ] && runs=${KLAPPIX_BENCH_RUNS:-9}
built=() installed=() kept=()
for _ in $(seq "$runs"); do
    kept+=($(once "$program" "$work/kept" kept)) || exit 1
    built+=($(once "$program" "$work/tree")) || exit 1
    if [ -n "$prefix" ]; then
        installed+=($(XDG_DATA_HOME="$work/xdg" once "$prefix/bin/superklappix" "$work/elsewhere")) ||
            exit 1
    fi
done
b=$(median "${built[@]}")
echo "launch to start frame on screen: $b ms (median of $runs, fastest $(fastest "${built[@]}"): ${built[*]})"
echo "launch with a kept game to its question on screen: $(median "${kept[@]}") ms (median of $runs, fastest $(fastest "${kept[@]}"): ${kept[*]})"
if [ -n "$prefix" ]; then
    i=$(median "${installed[@]}")
    echo "installed program, from another folder: $i ms (median of $runs, fastest $(fastest "${installed[@]}"): ${installed[*]})"
    echo "installed / build folder: $(awk -v i="$i" -v b="$b" 'BEGIN {printf "%.3f", i / b}')"
fi
echo "peak resident memory of the last run: $(cat "$work/peak.txt") KiB"
