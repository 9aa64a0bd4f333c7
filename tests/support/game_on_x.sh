# Helpers for driving the real game on a virtual screen with xdotool; sourced by the end-to-end
# scripts. They expect: $program (the game), $work (a scratch folder), $artifacts (screenshots).
# The game is found by its window title; positions are in pixels relative to its window.

# Runs the calling script again inside xvfb-run (1920 x 1080) unless it already is, with the
# given arguments ($program $data $artifacts when none). Plain Xvfb resets when its last client
# leaves: -noreset keeps it up between the game's runs.
run_on_virtual_screen() {
    if [ -z "${KLAPPIX_E2E_INNER:-}" ]; then
        export KLAPPIX_E2E_INNER=1
        [ $# -gt 0 ] || set -- "$program" "$data" "$artifacts"
        exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$@"
    fi
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# A fresh copy of the data tree $data for each run: the game writes its settings there. The
# game's user folder ($user) starts empty too: own pictures are looked for there first, and
# those of whoever runs the tests have no place in them. A game kept by an earlier run is gone.
fresh_tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cp -R "$data"/. "$work/tree"/ || fail "copy of $data"
    rm -f "$work/tree/KXX/KX_Start.ini" "$work/tree/KXX/KX_Spielstand.dat"
    export XDG_DATA_HOME="$work/xdg-data"
    user="$XDG_DATA_HOME/superklappix"
    rm -rf "$XDG_DATA_HOME" && mkdir -p "$XDG_DATA_HOME" || fail "user folder"
}

# Layout units to pixels (15 to one), as the game converts them.
lu() { echo $(( ($1 + 7) / 15 )); }

# start_game [folder]: starts $program in the folder (default $work/tree) and waits for its
# window, up to 30 s (a start on a busy machine is slow, not wrong).
start_game() {
    local folder=${1:-$work/tree}
    (cd "$folder" && exec "$program") > "$work/game.log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^Super Klappix$" 2>/dev/null | head -1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no game window ($(cat "$work/game.log"))"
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

# Centre of card place (row, column from 1): 1575 x 1935 at 120 + 1560 (c-1), 1200 + 1920 (r-1).
click_card() {
    click $(( $(lu $((120 + 1560 * ($2 - 1)))) + 52 )) $(( $(lu $((1200 + 1920 * ($1 - 1)))) + 64 ))
}

# face_from <row> <column> <folder>: turns the card up and finds its face among the folder's
# pictures, shown at the card's size whatever size they are stored at (a sharper copy "@2x" is
# left out: it shows the same picture). A loaded machine may show the turned card late: it looks
# again before failing. A joker or the bonus card (J0n, K0000) is judged alone: the continuing
# click carries it out before the next card can turn.
face_from() {
    click_card "$1" "$2"
    local x=$(($(lu $((120 + 1560 * ($2 - 1)))) + 3))
    local y=$(($(lu $((1200 + 1920 * ($1 - 1)))) + 3))
    local best=1 file error attempt closest=
    for attempt in 1 2 3; do
        sleep 0.4
        locate
        import -window root "$work/screen.png" || fail "screenshot"
        convert "$work/screen.png" -crop "99x123+$((WX + x))+$((WY + y))" +repage "$work/card.png" ||
            fail "crop"
        for file in "$3"/K*.jpg "$3"/J*.jpg; do
            [ -f "$file" ] || continue
            case "$file" in *@2x.jpg) continue ;; esac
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

# START: OKTaste at 360, 480 in Picture1 (2880, 1200) of the start frame (-20, 0); 50 pixels.
click_start() {
    click $(( $(lu -20) + $(lu 2880) + $(lu 360) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
}

# click_in_dialog <width> <height> <left> <top> [dx dy]: a control of a dialog centred on the
# screen, given in layout units; the click lands dx, dy pixels (default 25) inside the control.
click_in_dialog() {
    local x=$(( 960 - $(lu "$1") / 2 + $(lu "$3") + ${5:-25} ))
    local y=$(( 540 - $(lu "$2") / 2 + $(lu "$4") + ${6:-25} ))
    xdotool mousemove "$x" "$y" click 1
    sleep 0.4
}

# A picture button of the bar (top 400) by its left edge.
click_bar() {
    click $(( $(lu "$1") + 25 )) $(( $(lu 400) + 25 ))
}

# EXIT of the start frame, beside START.
click_start_exit() {
    click $(( $(lu -20) + $(lu 2880) + $(lu 1680) + 25 )) $(( $(lu 1200) + $(lu 480) + 25 ))
}

# The bar back (Umschalter), then Verlassen.
click_bar_and_leave() {
    click $(( $(lu 7920) + 25 )) $(( $(lu 400) + 25 ))
    click $(( $(lu 11880) + 25 )) $(( $(lu 400) + 25 ))
    sleep 0.5
}

# "yes" (ja1 at 4200, 3000) of C3_Verlassen_Programm, 7200 x 5055 centred on the 1920 x 1080 screen.
answer_exit_yes() {
    local qx=$(( 960 - $(lu 7200) / 2 )) qy=$(( 540 - $(lu 5055) / 2 ))
    xdotool mousemove $((qx + $(lu 4200) + 25)) $((qy + $(lu 3000) + 25)) click 1
}

# shot <name>: the game window into $artifacts/<name>.png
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

# The bytes of KX_Start.ini after a first game with the default settings, in the language
# given (D when none).
expected_start_settings() {
    printf '"Super Klappix Datei"\r\n"[Sprache]"\r\n"%s"\r\n"[R\xfccken]"\r\n1\r\n"[Namenliste]"\r\n"skx_names1.dat"\r\n"[Starte m Fragefenster]"\r\n0\r\n' \
        "${1:-D}"
}
