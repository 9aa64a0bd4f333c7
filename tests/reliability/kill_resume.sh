#!/bin/bash
# A game survives kill -9. The real game on a virtual screen plays on one folder, trial after
# trial: it is started, answers the offer of the game it kept (mostly "yes", now and then "no"),
# plays a few random clicks on the board and the free area, and is killed with SIGKILL at a
# random moment (during the deal, right after a click, while the offer is shown, or later).
# Every start must offer exactly when a game was kept; the file must always be a state the game
# went through (one seen after a click, or the step of the very last click) -- never torn, never
# set aside; after "yes" the window must show pixel for pixel what it showed when that state was
# kept, and keep the same bytes again; after "no" the file is gone; the game never dies by itself.
# Usage: kill_resume.sh <program> <data tree> <artifacts folder> [trials (30)] [seed]
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
trial_setup 30 "$@"

# A failure keeps its evidence: the steps seen in order and the files of the game.
keep_evidence() {
    mkdir -p "$artifacts/evidence"
    cp "$work/history" "$work/before.dat" "$artifacts/evidence/" 2>/dev/null
    cp "$work/states/"*.dat "$artifacts/evidence/" 2>/dev/null
}

fresh_tree
tree="$work/tree"
mkdir -p "$work/states"
game="$tree/KXX/KX_Spielstand.dat"

# The question of a kept game: the game's second window at start (a dialog has no title for
# xdotool to find it by). Sets DX DY DW DH.
offer_window() {
    local w
    w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -1)
    [ -n "$w" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$w")"
    DX=$X DY=$Y DW=$WIDTH DH=$HEIGHT
}

# Waits up to 10 s for the question; false when it does not come.
wait_for_offer() {
    for _ in $(seq 100); do
        offer_window && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# ja1 (2325) or nein1 (4125): 750 wide, their top 1440 layout units above the window's bottom.
answer_offer() {
    xdotool mousemove $((DX + $(lu "$1") + 25)) $((DY + DH - $(lu 1440) + 25)) click 1
    sleep 0.6
}

# The game window without the pointer, into $1.
window_shot() {
    locate
    import -window root "$work/screen.png" 2>/dev/null &&
        convert "$work/screen.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$1"
}

key_of() { md5sum "$1" | cut -c1-32; }

# The places still on the board (face down 1, face up 2), from a kept file.
cards_left() {
    tr -d '\r' <"$1" | awk '/^"\[Auf dem Tisch\]"$/ {on = 1; next} /^"\[/ {on = 0} on && ($0 == 1 || $0 == 2) {n++} END {print n + 0}'
}
deal_of() { tr -d '\r' <"$1" | awk '/^"\[Karten\]"$/ {on = 1; next} /^"\[/ {on = 0} on'; }

# Remembers the kept file as a state the game went through, with the window as it shows it.
remember() {
    [ -e "$game" ] || return
    cp "$game" "$work/now.dat" 2>/dev/null || return
    local key
    key=$(key_of "$work/now.dat")
    [ "$key" = "$last" ] || echo "seen $key" >>"$work/history"
    last=$key
    [ -e "$work/states/$key.dat" ] && return
    cp "$work/now.dat" "$work/states/$key.dat"
    window_shot "$work/states/$key.png"
}

# A random click of a family: a card of the 5 x 3 board of the first game (places 0 .. 14) or
# the free area (the continuing click).
random_click() {
    if [ $((RANDOM % 3)) -eq 0 ]; then
        click $((WW - 40)) $((WH - 40))
    else
        click_card $((RANDOM % 3 + 1)) $((RANDOM % 5 + 1))
    fi
}

# Whether the game still runs; when not, its exit status joins the log and a core dump, if
# the system writes one into the game's folder, the artifacts.
alive() {
    kill -0 "$pid" 2>/dev/null && return 0
    wait "$pid"
    echo "exit status $?" >>"$work/game.log"
    pid=
    cp "$tree"/core* "$artifacts/" 2>/dev/null
    return 1
}
ulimit -c unlimited 2>/dev/null

# START; now and then the game is killed while it deals (false then).
start_and_maybe_kill() {
    if [ $((RANDOM % 5)) -eq 0 ]; then
        XGAME_CLICK_PAUSE=0 click_start
        sleep "0.0$((RANDOM % 30))"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        pid=
        killed_dealing=$((killed_dealing + 1))
        return 1
    fi
    click_start
    sleep 0.3
}

offered=0 resumed_seen=0 resumed_newer=0 resumed_dealt=0 declined=0 fresh=0 killed_asking=0
killed_dealing=0 pixels_checked=0
last=""
for trial in $(seq "$trials"); do
    kept=no
    [ -e "$game" ] && kept=yes
    echo "trial $trial starts with $( [ -e "$game" ] && key_of "$game" || echo nothing)" >>"$work/history"
    cp "$game" "$work/before.dat" 2>/dev/null
    XGAME_SETTLE=0.3 start_game "$tree"
    locate
    if [ "$kept" = yes ]; then
        wait_for_offer || fail "trial $trial: a kept game was not offered ($(ls "$tree/KXX"))"
        offered=$((offered + 1))
        key=$(key_of "$work/before.dat")
        if [ "$key" = "$last" ]; then
            resumed_seen=$((resumed_seen + 1))
        elif [ -z "$last" ] || ! cmp -s <(deal_of "$work/before.dat") <(deal_of "$work/states/$last.dat"); then
            # A deal requested just before the kill (START, or "new game" in the score list).
            [ "$(cards_left "$work/before.dat")" -eq 15 ] ||
                fail "trial $trial: a kept game of another deal that is not a fresh deal"
            resumed_dealt=$((resumed_dealt + 1))
        else
            # The last click's step landed after the last look: one step on, at most a pair less.
            # (Its bytes may equal an earlier step's: misses without points go round.)
            drop=$(($(cards_left "$work/states/$last.dat") - $(cards_left "$work/before.dat")))
            [ "$drop" -ge 0 ] && [ "$drop" -le 2 ] ||
                fail "trial $trial: $drop cards went between the last step seen and the one kept"
            resumed_newer=$((resumed_newer + 1))
        fi
        choice=$((RANDOM % 20))
        if [ "$choice" -eq 0 ]; then
            # Killed while the question is shown: the same game is offered again.
            kill -9 "$pid"
            wait "$pid" 2>/dev/null
            pid=
            cmp -s "$game" "$work/before.dat" || fail "trial $trial: the question changed the file"
            killed_asking=$((killed_asking + 1))
            continue
        elif [ "$choice" -eq 1 ]; then
            answer_offer 4125
            [ -e "$game" ] && fail "trial $trial: \"no\" left the kept game"
            declined=$((declined + 1))
            locate
            start_and_maybe_kill || continue
        else
            inode=$(stat -c %i "$game")
            answer_offer 2325
            cmp -s "$game" "$work/before.dat" ||
                fail "trial $trial: the resumed game keeps other bytes than it was resumed from"
            [ "$(stat -c %i "$game")" != "$inode" ] || fail "trial $trial: the resumed game was not kept again"
            if [ -e "$work/states/$key.png" ]; then
                window_shot "$work/resumed.png" || fail "screenshot"
                if ! compare -metric AE "$work/states/$key.png" "$work/resumed.png" null: 2>"$work/diff"; then
                    cp "$work/states/$key.png" "$artifacts/trial_${trial}_before.png"
                    cp "$work/resumed.png" "$artifacts/trial_${trial}_resumed.png"
                    fail "trial $trial: the resumed window differs in $(cat "$work/diff") pixels"
                fi
                pixels_checked=$((pixels_checked + 1))
            fi
            last=$key
        fi
    else
        sleep 0.5
        offer_window && fail "trial $trial: an offer without a kept game"
        fresh=$((fresh + 1))
        start_and_maybe_kill || continue
    fi
    locate
    remember

    # Kill at a random moment: during the deal, within a few ms of a click, or later.
    clicks=$((RANDOM % 8))
    [ $((RANDOM % 10)) -eq 0 ] && clicks=0
    for _ in $(seq "$clicks"); do
        XGAME_CLICK_PAUSE=0.25 random_click
        alive || fail "trial $trial: the game died ($(cat "$work/game.log"))"
        remember
    done
    XGAME_CLICK_PAUSE=0 random_click
    if [ $((RANDOM % 2)) -eq 0 ]; then
        sleep "0.0$((RANDOM % 30))"
    else
        sleep "0.$((RANDOM % 600))"
    fi
    alive || fail "trial $trial: the game died ($(cat "$work/game.log"))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    pid=

    ls "$tree/KXX/"*.bad >/dev/null 2>&1 && fail "trial $trial: a kept game was set aside (torn)"
    # A game that ended (the score list) keeps nothing; the next trial then starts afresh.
done
leftovers=$(find "$tree/KXX" -maxdepth 1 -name 'KX_Spielstand.dat?*' | wc -l)
echo "kill trials: $trials; offered: $offered (the last step seen: $resumed_seen, the last click's step: $resumed_newer, a deal just requested: $resumed_dealt; answered no: $declined; killed while asking: $killed_asking); started without a kept game: $fresh; killed while dealing: $killed_dealing; windows compared pixel for pixel: $pixels_checked; torn or set aside: 0; unfinished copies left: $leftovers"
echo "PASS"
