#!/bin/bash
# The whole game by keys with the real screen reader listening (Orca, as a blind player uses
# it): what it says goes through a speech server whose only voice writes each text into a file,
# and orca.py asserts what was said: START on the start frame, every turned card's picture, the
# outcome, whose turn it is, the scores and the winner at the end. German, then English.
# Orca, the speech server and the window manager run with folders of their own; nothing of the
# user's settings is read or written.
# Usage: orca.sh <program> <data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
game_arguments "$@"
if ! command -v orca > /dev/null || ! command -v speech-dispatcher > /dev/null ||
    ! command -v openbox > /dev/null; then
    echo "SKIP: orca, speech-dispatcher or openbox is not installed (scripts/deps.sh)"
    exit 77
fi

run_on_virtual_screen
run_on_own_session_bus
new_work

# Private folders for everything started here; the game's own user folder comes with fresh_tree.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
spoken="$work/spoken.txt"
: > "$spoken"

# The speech server: one module, the generic one, whose "synthesis" appends the text as one
# line (a delimiter no text holds: no splitting into sentences); its sound goes nowhere.
echo "default_driver=null" > "$HOME/.libao"
mkdir -p "$work/speechd/modules"
cat > "$work/speechd/speechd.conf" << CONF
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
AudioOutputMethod "libao"
DisableAutoSpawn
CONF
cat > "$work/speechd/modules/recorder.conf" << CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericDelimiters "$(printf '\001')"
GenericMaxChunkLength 100000
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
speech-dispatcher -s -t 0 -C "$work/speechd" -L "$work" > "$work/speechd.log" 2>&1 &
helpers+=($!)
openbox --sm-disable > "$work/openbox.log" 2>&1 &
helpers+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] ||
    fail "no speech server ($(cat "$work/speechd.log"))"

# Orca greets when it is ready to listen.
# KLAPPIX_ORCA_DEBUG=1 keeps Orca's own log (every event, "SPEECH OUTPUT") in the artifacts.
orca --replace ${KLAPPIX_ORCA_DEBUG:+--debug-file "$artifacts/orca-debug.txt"} \
    > "$work/orca.log" 2>&1 &
helpers+=($!)
for _ in $(seq 300); do
    grep -q . "$spoken" && break
    sleep 0.1
done
grep -q . "$spoken" || fail "Orca said nothing ($(tail -5 "$work/orca.log"))"

for language in D E; do
    started=$(date +%s)
    fresh_tree
    expected_start_settings "$language" > "$work/tree/KXX/KX_Start.ini"
    : > "$spoken"
    start_game "$work/tree"
    /usr/bin/python3 "$(dirname "$(realpath "$0")")/orca.py" "$language" "$spoken" || {
        cp "$spoken" "$artifacts/orca-spoken-$language.txt"
        shot "orca_failed_$language"
        fail "see above; the game's output: $(tail -5 "$work/game.log")"
    }
    cp "$spoken" "$artifacts/orca-spoken-$language.txt"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    echo "  $language: $(($(date +%s) - started)) s"
done
echo "PASS: Orca said START, every turned picture, the outcomes, whose turn and the winner"
