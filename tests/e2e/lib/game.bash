# Shell helpers of the end-to-end runs: sourced by tests/e2e/*.sh after they have set
# program, data, artifacts and work (a temporary folder).

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Layout units to pixels (15 to one), as the game converts them.
lu() { echo $(( ($1 + 7) / 15 )); }

# A fresh copy of the data tree for each run: the game writes its settings there.
fresh_tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cp -R "$data"/. "$work/tree"/ || fail "copy of $data"
    rm -f "$work/tree/KXX/KX_Start.ini"
}

start_game() {
    (cd "$work/tree" && exec "$program") > "$work/game.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Super Klappix$" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no game window"
    sleep 0.5
}

# Window position (WX, WY) and size (WW, WH) in pixels.
locate() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

# click <x> <y> in pixels relative to the game window
click() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
    sleep 0.4
}

# Centre of card place (row, column from 1): 1575 x 1935 at 120 + 1560 (c-1), 1200 + 1920 (r-1).
click_card() {
    click $(( $(lu $((120 + 1560 * ($2 - 1)))) + 52 )) $(( $(lu $((1200 + 1920 * ($1 - 1)))) + 64 ))
}

shot() {
    locate
    import -window root "$work/screen.png" || fail "screenshot"
    convert "$work/screen.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$artifacts/$1.png" || fail "crop"
}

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
