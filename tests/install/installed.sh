#!/bin/bash
# The installed game from a read-only prefix, started from an unrelated folder with a fresh
# home: it finds its tree beside the program, shows the same start frame as the build-folder
# run, plays a few cards and writes its settings into $XDG_DATA_HOME/superklappix on exit --
# nothing into the prefix, nothing into the folder it was started from.
# Usage: installed.sh <prefix> <build-folder program> <build data tree> <artifacts folder>
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
prefix=$(realpath "$1")
game_arguments "$2" "$3" "$4"
built=$program
run_on_virtual_screen "$prefix" "$built" "$data" "$artifacts"
new_work
listing() { find "$prefix" -printf '%p %s %T@ %m\n' | sort; }
listing > "$work/prefix.before"

# The build-folder run's start frame, as the reference picture.
copy_tree "$work/tree"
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

start_first_game
play_a_few_turns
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
