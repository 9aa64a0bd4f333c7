# Helpers for driving the real game on a virtual screen with xdotool; sourced by the end-to-end,
# reliability, install and benchmark scripts. They expect: $program (the game), $data (the data
# tree), $work (a scratch folder, new_work), $artifacts (screenshots).
# The game is found by its window title; positions are in pixels relative to its window.

# game_arguments <program> <data tree> <artifacts folder>: the three arguments of a script that
# drives the game, as absolute paths; the artifacts folder is made.
game_arguments() {
    program=$(realpath "$1")
    data=$(realpath "$2")
    artifacts=$(mkdir -p "$3" && realpath "$3")
}

# game_setup <program> <data tree> <artifacts folder>: the usual start of a script that drives
# the game: its arguments, a virtual screen and a scratch folder.
game_setup() {
    game_arguments "$@"
    run_on_virtual_screen
    new_work
}

# trial_setup <default trials> <program> <data tree> <artifacts folder> [trials] [seed]: the same
# for a script of random trials; the random numbers start from the seed (this process's id unless
# given), printed so that a run can be repeated.
trial_setup() {
    local default=$1
    shift
    game_arguments "$@"
    trials=${4:-$default}
    seed=${5:-$$}
    run_on_virtual_screen "$program" "$data" "$artifacts" "$trials" "$seed"
    new_work
    RANDOM=$seed
    echo "seed $seed, $trials trials"
}

# Runs the calling script again inside xvfb-run ($virtual_screen, 1920x1080 unless set) unless it
# already is, with the given arguments ($program $data $artifacts when none). Plain Xvfb resets
# when its last client leaves: -noreset keeps it up between the game's runs.
run_on_virtual_screen() {
    if [ -z "${KLAPPIX_E2E_INNER:-}" ]; then
        export KLAPPIX_E2E_INNER=1
        [ $# -gt 0 ] || set -- "$program" "$data" "$artifacts"
        exec xvfb-run -a -s "-screen 0 ${virtual_screen:-1920x1080}x24 -noreset" bash "$0" "$@"
    fi
}

# Runs the calling script again inside a session bus of its own (through which the desktop's
# accessibility bus is started) unless it already is, with $program $data $artifacts.
run_on_own_session_bus() {
    if [ -z "${KLAPPIX_E2E_BUS:-}" ]; then
        export KLAPPIX_E2E_BUS=1
        exec dbus-run-session -- bash "$0" "$program" "$data" "$artifacts" 2> >(grep -v "fd limit" >&2)
    fi
}

# A fresh scratch folder $work. At exit, whatever still runs goes first -- the game ($pid, with
# SIGKILL: it must not write into the folder being removed) and the helpers a script started in
# the background (their ids in the array helpers) -- then the script's own before_leaving, if it
# has one (unmounting), then the folder.
new_work() {
    work=$(mktemp -d)
    helpers=()
    trap leave_work EXIT
}
leave_work() {
    local p
    [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null
    for p in "${helpers[@]}"; do kill "$p" 2>/dev/null; done
    declare -F before_leaving >/dev/null && before_leaving
    rm -rf "$work"
}

# A failure ends the game and the script; a script that keeps evidence of it defines
# keep_evidence.
fail() {
    echo "FAIL: $*" >&2
    declare -F keep_evidence >/dev/null && keep_evidence
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# copy_tree <folder>: a fresh copy of the data tree $data there, without the settings and the
# kept game a game started in the build's tree may have left: the game starts as at its first
# start.
copy_tree() {
    rm -rf "$1" && mkdir -p "$1" && cp -R "$data"/. "$1"/ || fail "copy of $data"
    rm -f "$1/KXX/KX_Start.ini" "$1/KXX/KX_Spielstand.dat"
}

# The game's user folder ($user) starts empty: own pictures are looked for there first, and
# those of whoever runs the tests have no place in them.
fresh_user_folder() {
    export XDG_DATA_HOME="$work/xdg-data"
    user="$XDG_DATA_HOME/superklappix"
    rm -rf "$XDG_DATA_HOME" && mkdir -p "$XDG_DATA_HOME" || fail "user folder"
}

# A fresh copy of the data tree in $work/tree for each run (the game writes its settings there)
# and an empty user folder.
fresh_tree() {
    copy_tree "$work/tree"
    fresh_user_folder
}

# Layout units to pixels (15 to one), as the game converts them.
lu() { echo $(( ($1 + 7) / 15 )); }

# launch <folder> <command...>: starts the command in that folder in the background, its output
# in $work/game.log; its process id in $pid, the moment it started (ns) in $launched.
launch() {
    local folder=$1
    shift
    launched=$(date +%s%N)
    (cd "$folder" && exec "$@") >"$work/game.log" 2>&1 &
    pid=$!
}

# wait_for <seconds> <pause> <test...>: runs the test every <pause> seconds until it holds;
# false when the process $pid ends first or the seconds have passed.
wait_for() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000)) pause=$2
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep "$pause"
    done
}

# The game's main window on screen, its id in $window.
game_window_shown() {
    window=$(xdotool search --onlyvisible --name "^Super Klappix$" 2>/dev/null | head -1)
    [ -n "$window" ]
}

# windows_shown <pid> [count]: the process shows at least that many windows (1).
windows_shown() {
    [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge "${2:-1}" ]
}

# start_game [folder]: starts $program in the folder (default $work/tree) and waits for its
# window, up to 30 s (a start on a busy machine is slow, not wrong).
start_game() {
    launch "${1:-$work/tree}" "$program"
    wait_for 30 0.1 game_window_shown || fail "no game window ($(cat "$work/game.log"))"
    sleep "${XGAME_SETTLE:-0.5}"
}

# Milliseconds since the last launch.
since_launch() {
    echo $((($(date +%s%N) - launched) / 1000000))
}

# median <number...>: the middle one (the lower of an even count).
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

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
    sleep "${XGAME_CLICK_PAUSE:-0.4}"
}

# "yes" (ja1 at 4200, 3000) of the running game's question C4_Verlassen_Spiel (7200 x 4740).
answer_game_question_yes() {
    click_in_dialog 7200 4740 4200 3000
}

# A picture button of the bar (top 400) by its left edge.
click_bar() {
    click $(( $(lu "$1") + 25 )) $(( $(lu 400) + 25 ))
}

# START, and the first game's board of 15 cards laid out: the window takes its size.
start_first_game() {
    click_start
    sleep 0.5
    locate
    [ "$WW" -eq "$(lu $((12795 - 90)))" ] || fail "window width $WW after START"
}

# play_a_few_turns [name]: two cards of the first row (with a name, a screenshot of them turned
# up), the continuing click on the free area right of the board, two cards of the second row,
# the continuing click, then one more card.
play_a_few_turns() {
    click_card 1 1
    click_card 1 2
    [ $# -eq 0 ] || shot "$1"
    click $((WW - 40)) $((WH - 40))
    click_card 2 1
    click_card 2 2
    click $((WW - 40)) $((WH - 40))
    click_card 3 3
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

# expected_start_settings [language] [back] [questions]: the bytes of KX_Start.ini as the game
# writes it; with none, after a first game with the default settings (D, back 1, no questions).
expected_start_settings() {
    printf '"Super Klappix Datei"\r\n"[Sprache]"\r\n"%s"\r\n"[R\xfccken]"\r\n%s\r\n"[Namenliste]"\r\n"skx_names1.dat"\r\n"[Starte m Fragefenster]"\r\n%s\r\n' \
        "${1:-D}" "${2:-1}" "${3:-0}"
}
