#!/bin/bash
# The installed game from a read-only prefix, started from an unrelated folder with a fresh
# home: it finds its tree beside the program, shows the same start frame as the build-folder
# run, plays a few cards and writes its settings into $XDG_DATA_HOME/superklappix on exit --
# nothing into the prefix, nothing into the folder it was started from.
# Usage: installed.sh <prefix> <build-folder program> <build data tree> <artifacts folder>
set -u
prefix=$(realpath "$1")
built=$(realpath "$2")
data=$(realpath "$3")
artifacts=$(mkdir -p "$4" && realpath "$4")

if [ -z "${KLAPPIX_E2E_INNER:-}" ]; then
    export KLAPPIX_E2E_INNER=1
    # -noreset: the second game starts right after the first one's connection ends.
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$prefix" "$built" "$data" "$artifacts"
fi

source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
listing() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
listing > "$work/prefix.before"

# The build-folder run's start frame, as the reference picture.
program=$built
mkdir -p "$work/tree" && cp -R "$data"/. "$work/tree"/ &&
    rm -f "$work/tree/KXX/KX_Start.ini" "$work/tree/KXX/KX_Spielstand.dat"
start_game "$work/tree"
shot start_build
click_start_exit
wait_end

# The installed program, from elsewhere, with a home of its own.
program="$prefix/bin/superklappix"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$work/elsewhere" "$HOME"
start_game "$work/elsewhere"
shot start_installed
compare -metric AE "$artifacts/start_build.png" "$artifacts/start_installed.png" null: 2>"$work/diff" ||
    fail "the installed start frame differs from the build-folder one in $(cat "$work/diff") pixels"

click_start
sleep 0.5
locate
[ "$WW" -eq "$(lu $((12795 - 90)))" ] || fail "window width $WW after START"
click_card 1 1
click_card 1 2
click $((WW - 40)) $((WH - 40))
click_card 2 1
click_card 2 2
click $((WW - 40)) $((WH - 40))
click_card 3 3
shot game_installed
click_bar_and_leave
answer_exit_yes
wait_end

user="$XDG_DATA_HOME/superklappix"
expected_start_settings > "$work/expected.ini"
cmp "$work/expected.ini" "$user/KXX/KX_Start.ini" || fail "settings not written under \$XDG_DATA_HOME"
listing > "$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" >&2 || fail "the prefix was written"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the working folder was written: $(ls -A "$work/elsewhere")"
echo "PASS: installed game from a read-only prefix; settings in $user"
