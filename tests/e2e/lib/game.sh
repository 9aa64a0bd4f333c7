# Shell helpers of the end-to-end runs: the real game on a virtual 1920x1080 screen, driven by
# xdotool. Sourced by tests/e2e/*.sh after they set program, data and artifacts.

# Runs the calling script again inside xvfb-run unless it already is.
run_on_virtual_screen() {
    if [ -z "${KLAPPIX_E2E_INNER:-}" ]; then
        export KLAPPIX_E2E_INNER=1
        exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$data" "$artifacts"
    fi
}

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

# click_in_dialog <width> <height> <left> <top> [dx dy]: a control of a dialog centred on the
# screen, given in layout units; the click lands dx, dy pixels (default 25) inside the control.
click_in_dialog() {
    local x=$(( 960 - $(lu "$1") / 2 + $(lu "$3") + ${5:-25} ))
    local y=$(( 540 - $(lu "$2") / 2 + $(lu "$4") + ${6:-25} ))
    xdotool mousemove "$x" "$y" click 1
    sleep 0.4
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

# START (OKTaste at 360, 480 in Picture1 at 2880, 1200 of the start frame at -20, 0).
click_start() {
    click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
    sleep 0.5
}

# EXIT of the start frame (Starte_nicht at 1680, 480 in Picture1): ends without writing.
click_start_exit() {
    click $(( $(lu -20) + $(lu 2880) + $(lu 1680) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
}

# A picture button of the bar (top 400) by its left edge.
click_bar() {
    click $(( $(lu "$1") + 25 )) $(( $(lu 400) + 25 ))
}
