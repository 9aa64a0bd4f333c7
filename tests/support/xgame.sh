# Driving the real game on a virtual screen, shared by the end-to-end and reliability scripts.
# Sourced; the caller sets program (the game) and work (a scratch folder) and may read pid
# (the running game) and window (its main window).

# Re-runs the calling script inside a fresh virtual screen unless it already runs in one. Plain
# Xvfb resets when its last client leaves: -noreset keeps it up between the game's runs.
# Usage: xgame_on_screen "$0" "$@"
xgame_on_screen() {
    if [ -z "${KLAPPIX_XGAME_INNER:-}" ]; then
        export KLAPPIX_XGAME_INNER=1
        exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$@"
    fi
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Layout units to pixels (15 to one), as the game converts them.
lu() { echo $(( ($1 + 7) / 15 )); }

# start_game <tree>: the game with <tree> as its working directory; waits for its window, up to
# 30 s (a start on a busy machine is slow, not wrong).
start_game() {
    (cd "$1" && exec "$program") > "$work/game.log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^Super Klappix$" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no game window"
    sleep "${XGAME_SETTLE:-0.5}"
}

# Window position (WX, WY) and size (WW, WH) in pixels.
locate() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

# click <x> <y> in pixels relative to the game window
click() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
    sleep "${XGAME_CLICK_PAUSE:-0.4}"
}

# The start frame's START (OKTaste at 360, 480 in Picture1 at 2880, 1200, frame at -20, 0).
click_start() {
    click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
}

# Centre of card place (row, column from 1): 1575 x 1935 at 120 + 1560 (c-1), 1200 + 1920 (r-1).
click_card() {
    click $(( $(lu $((120 + 1560 * ($2 - 1)))) + 52 )) $(( $(lu $((1200 + 1920 * ($1 - 1)))) + 64 ))
}

# The bar back (Umschalter), then the exit picture (Verlassen) during a game.
click_bar_and_exit() {
    click $(( $(lu 7920) + 25 )) $(( $(lu 400) + 25 ))
    click $(( $(lu 11880) + 25 )) $(( $(lu 400) + 25 ))
}

# "yes" (ja1 at 4200, 3000) in C3_Verlassen_Programm, 7200 x 5055 centred on the screen.
click_exit_yes() {
    local qx=$(( 960 - $(lu 7200) / 2 )) qy=$(( 540 - $(lu 5055) / 2 ))
    xdotool mousemove $((qx + $(lu 4200) + 25)) $((qy + $(lu 3000) + 25)) click 1
}

# Waits up to 10 s for the game to end by itself; fails unless it ended with status 0.
wait_end() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end"
    wait "$pid"
    rc=$?
    pid=
    [ "$rc" -eq 0 ] || fail "the game ended with $rc"
}
