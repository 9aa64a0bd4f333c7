#!/bin/bash
# Saves that survive kill -9. The real game on a copy of the data tree is made to save its
# settings (SIGTERM in the start frame or during a game, or the exit picture and "yes") or its
# name list (Save in the names window) and is killed with SIGKILL at a random moment around the
# save; afterwards KX_Start.ini and skx_names1.dat must be, byte for byte, either the old file
# or the new one. Then two folders where the save cannot succeed:
# a read-only KXX and a full disk; the game plays on, ends normally and the old file stays whole.
# Last, own photos becoming a group (the photo window's import, $KLAPPIX_PHOTO_PROBE), killed at
# any moment, in a read-only and in a full folder: Private.dat is the old or the new list byte
# for byte, a group it names is whole, and the next import clears what a kill left.
# Usage: kill_save.sh <program> <data tree> <artifacts folder> [trials (50)] [seed]
set -u
source "$(dirname "$(realpath "$0")")/../support/game_on_x.sh"
trial_setup 50 "$@"
mounts=()
before_leaving() {
    for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
}

fresh_tree
tree="$work/tree"
settings="$tree/KXX/KX_Start.ini"
# A game killed while it runs is offered at the next start; these trials start afresh
# (kill_resume.sh tries the offer).
game="$tree/KXX/KX_Spielstand.dat"

# old_settings_file <language> <back> [questions]: the game writes CR LF and quoted section
# labels (expected_start_settings); the old file differs in both, so that old and new content
# can be told apart.
old_settings_file() {
    printf '"Super Klappix Datei"\n[Sprache]\n"%s"\n[R]\n%s\n[N]\n"skx_names1.dat"\n[S]\n%s\n' "$1" "$2" "${3:-0}"
}

# The old name list: LF line ends (the game writes CR LF), so the old file tells itself apart.
names="$tree/KXX/skx_names1.dat"
names_file() {
    printf '"Super Klappix Datei"\n'
    for k in $(seq 18); do printf '"Kind %d",%d\n' "$k" $((k % 3 == 0 ? 1 : 0)); done
}
names_file >"$work/names_old.dat"
names_new=""

# START with the questions opens the names window; its Save writes the list (A2_Namen is
# 11235 x 8055, centred; Save at 2400, 6960).
save_names() {
    locate
    XGAME_CLICK_PAUSE=0.3 click_start
    sleep 0.5
    click_in_dialog 11235 8055 2400 6960
}

# A random delay in seconds: half of the kills within 20 ms of the request, where the file is
# written, the others anywhere up to the end of the program.
random_delay() {
    if [ $((RANDOM % 2)) -eq 0 ]; then
        printf "0.%04d" $((RANDOM % 200))
    else
        local ms=$((RANDOM % 1200))
        printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
    fi
}

languages=(D E S F NL)
old_kept=0 new_found=0 torn=0 leftovers=0
lists_old=0 lists_new=0 lists_torn=0

# What the names window writes for the old list, from one run that is not killed.
cp "$work/names_old.dat" "$names"
old_settings_file D 1 1 >"$settings"
rm -f "$game"
start_game "$tree"
save_names
sleep 1.5
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
cmp -s "$names" "$work/names_old.dat" && fail "the names window's Save wrote nothing"
cp "$names" "$work/names_new.dat"
rm -f "$tree"/KXX/skx_names1.dat?*
XGAME_SETTLE=0.2
for trial in $(seq "$trials"); do
    language=${languages[RANDOM % 5]}
    back=$((RANDOM % 24 + 1))
    way=$((trial % 10))
    questions=0
    [ "$way" -eq 5 ] && questions=1
    old_settings_file "$language" "$back" "$questions" >"$work/old.ini"
    expected_start_settings "$language" "$back" "$questions" >"$work/new.ini"
    cp "$work/old.ini" "$settings"
    cp "$work/names_old.dat" "$names"
    rm -f "$game"

    start_game "$tree"
    if [ "$way" -eq 5 ]; then
        save_names
    elif [ "$way" -eq 0 ]; then
        # The exit picture during a game and "yes" to its question.
        locate
        XGAME_CLICK_PAUSE=0.3 click_start
        XGAME_CLICK_PAUSE=0.3 click_bar_and_leave
        sleep 0.3
        answer_exit_yes
    else
        if [ $((way % 2)) -eq 0 ]; then
            locate
            XGAME_CLICK_PAUSE=0.2 click_start
        fi
        kill -TERM "$pid"
    fi
    sleep "$(random_delay)"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=

    if cmp -s "$settings" "$work/old.ini"; then
        old_kept=$((old_kept + 1))
    elif cmp -s "$settings" "$work/new.ini"; then
        new_found=$((new_found + 1))
    else
        torn=$((torn + 1))
        cp "$settings" "$artifacts/torn_$trial.ini" 2>/dev/null
        echo "trial $trial: KX_Start.ini is neither the old nor the new file (kept as torn_$trial.ini)"
    fi
    if cmp -s "$names" "$work/names_old.dat"; then
        lists_old=$((lists_old + 1))
    elif cmp -s "$names" "$work/names_new.dat"; then
        lists_new=$((lists_new + 1))
    else
        lists_torn=$((lists_torn + 1))
        cp "$names" "$artifacts/torn_names_$trial.dat" 2>/dev/null
        echo "trial $trial: skx_names1.dat is neither the old nor the new list"
    fi
    # A killed atomic write leaves its unfinished copy beside the file; count and clear them.
    for f in "$tree"/KXX/KX_Start.ini?* "$tree"/KXX/skx_names1.dat?*; do
        [ -e "$f" ] && leftovers=$((leftovers + 1)) && rm -f "$f"
    done
done
echo "kill trials: $trials, old file kept: $old_kept, new file: $new_found, torn: $torn, unfinished copies left beside it: $leftovers"
echo "name lists: old kept: $lists_old, new list: $lists_new, torn: $lists_torn"
[ "$torn" -eq 0 ] || fail "$torn torn settings files"
[ "$lists_torn" -eq 0 ] || fail "$lists_torn torn name lists"

# unwritable <folder>: the game plays a few turns there and ends by SIGTERM, with status 0;
# every file in the folder keeps its bytes and nothing is added.
unwritable() {
    local folder=$1 before after
    before=$(cd "$folder" && find . -maxdepth 1 -type f -exec md5sum {} + | sort)
    start_game "$2"
    locate
    click_start
    click_card 1 1
    click_card 1 2
    click $((WW - 40)) $((WH - 40))
    kill -0 "$pid" 2>/dev/null || fail "$3: the game did not play on"
    kill -TERM "$pid"
    wait_end
    after=$(cd "$folder" && find . -maxdepth 1 -type f -exec md5sum {} + | sort)
    [ "$before" = "$after" ] || fail "$3: the files in KXX changed: $(diff <(echo "$before") <(echo "$after"))"
    echo "$3: the game played on and ended normally; the old files are whole"
}

# ---- A read-only KXX. Root writes through file modes, so as root a read-only bind mount. ----
old_settings_file E 3 >"$settings"
rm -f "$game"
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$tree/KXX"
    unwritable "$tree/KXX" "$tree" "read-only data folder"
    chmod u+w "$tree/KXX"
elif mount --bind "$tree/KXX" "$tree/KXX" 2>/dev/null; then
    mounts+=("$tree/KXX")
    if mount -o remount,bind,ro "$tree/KXX" 2>/dev/null; then
        unwritable "$tree/KXX" "$tree" "read-only data folder"
    else
        echo "SKIP read-only data folder: remounting read-only not permitted"
    fi
    umount "$tree/KXX" && mounts=()
else
    echo "SKIP read-only data folder: bind mounts not permitted"
fi

# ---- A full disk: KXX on a 64 KB memory file system, filled up; its big folders are links. ----
full="$work/full"
mkdir -p "$full/KXX"
for entry in "$tree"/*; do
    [ "$(basename "$entry")" = KXX ] || ln -s "$entry" "$full/"
done
if mount -t tmpfs -o size=64k tmpfs "$full/KXX" 2>/dev/null; then
    mounts+=("$full/KXX")
    for entry in "$tree"/KXX/*; do
        if [ -d "$entry" ]; then
            ln -s "$entry" "$full/KXX/"
        else
            cp "$entry" "$full/KXX/"
        fi
    done
    dd if=/dev/zero of="$full/KXX/filler.bin" bs=4k 2>/dev/null
    unwritable "$full/KXX" "$full" "full disk"
    umount "$full/KXX" && mounts=()
else
    echo "SKIP full disk: mounting a small memory file system not permitted"
fi
# ---- Own photos: a group appears whole or not at all ----
probe=${KLAPPIX_PHOTO_PROBE:-}
if [ -z "$probe" ] || [ ! -x "$probe" ]; then
    echo "SKIP own photos: no photo_import_probe (KLAPPIX_PHOTO_PROBE)"
else
    photos="$work/photos"
    "$probe" make "$photos" 24 2>/dev/null || fail "no test photos"
    own="$work/own"
    fresh_own() {
        rm -rf "$own" && mkdir -p "$own/PRI/Hand"
        printf '"Meine Bilder"\r\n"[Anzahl]"\r\n1\r\n"Hand"\r\n"Hand"\r\n1\r\n5\r\n' >"$own/Private.dat"
    }
    import_photos() { "$probe" import "$1" "$photos" "Ferien am Meer" >/dev/null 2>&1; }
    work_left() { ls -A "$1/PRI" 2>/dev/null | grep -c '^\.neu-'; }
    # The new list and group from one run that is not killed, and how long the run takes.
    fresh_own
    cp "$own/Private.dat" "$work/own_old.dat"
    began=$(date +%s%N)
    import_photos "$own" || fail "the photo import failed"
    took=$((($(date +%s%N) - began) / 1000000))
    cp "$own/Private.dat" "$work/own_new.dat"
    group_files=$(ls -A "$own/PRI/Ferien am Meer" | wc -l)
    photo_trials=$((trials < 20 ? trials : 20))
    own_old=0 own_new=0 own_bad=0
    for trial in $(seq "$photo_trials"); do
        fresh_own
        "$probe" import "$own" "$photos" "Ferien am Meer" >/dev/null 2>&1 &
        ppid=$!
        # Half of the kills near the end, where the group is moved and the list saved.
        if [ $((trial % 2)) -eq 0 ]; then
            ms=$((took * 7 / 10 + RANDOM % (took * 4 / 10 + 1)))
        else
            ms=$((RANDOM % (took + 100)))
        fi
        sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
        kill -9 "$ppid" 2>/dev/null
        wait "$ppid" 2>/dev/null
        if cmp -s "$own/Private.dat" "$work/own_old.dat"; then
            own_old=$((own_old + 1))
        elif cmp -s "$own/Private.dat" "$work/own_new.dat"; then
            own_new=$((own_new + 1))
            # Listed: every picture there and none empty.
            [ "$(ls -A "$own/PRI/Ferien am Meer" | wc -l)" -eq "$group_files" ] &&
                [ -z "$(find "$own/PRI/Ferien am Meer" -type f -empty ! -name '.superklappix-fotos')" ] ||
                { own_bad=$((own_bad + 1)); echo "trial $trial: the listed group is not whole"; }
        else
            own_bad=$((own_bad + 1))
            cp "$own/Private.dat" "$artifacts/torn_private_$trial.dat" 2>/dev/null
            echo "trial $trial: Private.dat is neither the old nor the new list"
        fi
        # The next import clears what the kill left and saves its group.
        import_photos "$own" || fail "trial $trial: the import after a kill failed"
        [ "$(work_left "$own")" -eq 0 ] || fail "trial $trial: work folders left after the next import: $(ls -lA "$own/PRI" | grep " \.neu-")"
    done
    echo "own photos: $photo_trials kills, old list kept: $own_old, new list and whole group: $own_new, broken: $own_bad"
    [ "$own_bad" -eq 0 ] || fail "$own_bad broken own groups"

    # unchanged_own <root> <what>: the import fails there and leaves the list and PRI/ as they were.
    unchanged_own() {
        local before after
        before=$(cd "$1" && find . | sort && md5sum Private.dat)
        import_photos "$1" && fail "$2: the import claims success"
        after=$(cd "$1" && find . | sort && md5sum Private.dat)
        [ "$before" = "$after" ] || fail "$2: the folder changed: $(diff <(echo "$before") <(echo "$after"))"
        echo "$2: no group made, Private.dat and PRI/ as they were"
    }
    fresh_own
    if mount --bind "$own" "$own" 2>/dev/null; then
        mounts+=("$own")
        if mount -o remount,bind,ro "$own" 2>/dev/null; then
            unchanged_own "$own" "own photos, read-only folder"
        else
            echo "SKIP own photos, read-only folder: remounting read-only not permitted"
        fi
        umount "$own" && mounts=()
    else
        echo "SKIP own photos, read-only folder: bind mounts not permitted"
    fi
    # A folder with room for a few cards only.
    fresh_own
    full_own="$work/full_own"
    mkdir -p "$full_own"
    if mount -t tmpfs -o size=192k tmpfs "$full_own" 2>/dev/null; then
        mounts+=("$full_own")
        cp -R "$own"/. "$full_own"/
        unchanged_own "$full_own" "own photos, full disk"
        umount "$full_own" && mounts=()
    else
        echo "SKIP own photos, full disk: mounting a small memory file system not permitted"
    fi
fi
echo "PASS"
