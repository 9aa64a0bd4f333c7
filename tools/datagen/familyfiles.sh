#!/usr/bin/env bash
# A family's files survive a new run of the generator, byte for byte: a changed example picture,
# a folder of their own, an edited Private.dat, the settings and name lists the game wrote, and a
# file of theirs in one of the generator's folders. What the generator wrote and nobody changed
# is brought up to date, or removed with its folder once no run writes it any more.
# Once for a tree with the manifest, once for a tree from before it.
set -euo pipefail
generator=$1
work=$2
manifest=KXX/.datagen-manifest
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() { QT_QPA_PLATFORM=offscreen "$generator" "$1" 2>"$1.err" >/dev/null; }
hash() { sha256sum "$1" | cut -d' ' -f1; }

run "$work/fresh"
fresh=$work/fresh
[ -f "$fresh/$manifest" ] || fail "no manifest in a new tree"
grep -q ' PRI/Familie/K0001.jpg$' "$fresh/$manifest" || fail "the manifest lacks PRI/Familie/K0001.jpg"
grep -q ' PRI/Familie/K0001@2x.jpg$' "$fresh/$manifest" ||
    fail "the manifest lacks PRI/Familie/K0001@2x.jpg"
! grep 'left alone' "$fresh.err" || fail "a new tree left something alone"

# The family's changes, kept aside to compare with afterwards.
family_files=(PRI/Familie/K0001.jpg PRI/Oma/K0001.jpg Private.dat KXX/KX_Start.ini
    KXX/skx_names1.dat DLO/Bauernhof/Urlaub.jpg)
make_family_changes() {
    local tree=$1
    cp "$tree/KXP/Tiere/K0002.jpg" "$tree/PRI/Familie/K0001.jpg"
    mkdir -p "$tree/PRI/Oma"
    cp "$tree/KXP/Haus/K0003.jpg" "$tree/PRI/Oma/K0001.jpg"
    sed -i '1s/.*/"Meine Bilder"\r/' "$tree/Private.dat"
    printf '"Super Klappix"\r\n"D"\r\n' >"$tree/KXX/KX_Start.ini"
    printf '"Super Klappix"\r\n"Anna"\r\n' >"$tree/KXX/skx_names1.dat"
    cp "$tree/KXP/Essen/K0004.jpg" "$tree/DLO/Bauernhof/Urlaub.jpg"
    mkdir -p "$work/saved-$(basename "$tree")"
    for f in "${family_files[@]}"; do
        mkdir -p "$(dirname "$work/saved-$(basename "$tree")/$f")"
        cp "$tree/$f" "$work/saved-$(basename "$tree")/$f"
    done
}
check_family_files() {
    local tree=$1
    for f in "${family_files[@]}"; do
        cmp -s "$tree/$f" "$work/saved-$(basename "$tree")/$f" || fail "$f changed in $tree"
    done
    for f in PRI/Familie/K0001.jpg Private.dat; do
        grep -q "$f" "$tree.err" || fail "no note on stderr that $f was left alone"
        ! grep -q " $f\$" "$tree/$manifest" || fail "$f, the family's now, is still in the manifest"
    done
    # The large copy of what the changed picture showed before would come back at every zoom.
    [ ! -e "$tree/PRI/Familie/K0001@2x.jpg" ] || fail "the large copy of a changed picture stayed"
    ! grep -q ' PRI/Familie/K0001@2x.jpg$' "$tree/$manifest" ||
        fail "the large copy of a changed picture is still in the manifest"
}
# Everything else is as in a new tree; the manifests differ only by the family's files.
check_rest_fresh() {
    local tree=$1 copy=$work/compare
    rm -rf "$copy"
    cp -a "$tree" "$copy"
    rm -r "$copy/PRI/Oma" "$copy/KXX/KX_Start.ini" "$copy/KXX/skx_names1.dat" \
        "$copy/DLO/Bauernhof/Urlaub.jpg"
    cp "$fresh/PRI/Familie/K0001.jpg" "$copy/PRI/Familie/K0001.jpg"
    cp "$fresh/PRI/Familie/K0001@2x.jpg" "$copy/PRI/Familie/K0001@2x.jpg"
    cp "$fresh/Private.dat" "$copy/Private.dat"
    grep -v -e ' PRI/Familie/K0001.jpg$' -e ' PRI/Familie/K0001@2x.jpg$' -e ' Private.dat$' \
        "$fresh/$manifest" >"$work/expected"
    diff "$work/expected" "$copy/$manifest" || fail "manifest of $tree"
    cp "$fresh/$manifest" "$copy/$manifest"
    diff -r "$fresh" "$copy" || fail "$tree differs from a new tree"
}

# A tree with the manifest, as an older generator left it: one file it wrote then differs from
# today's, two files and a folder it no longer writes, one of those folders now holding a
# picture of the family's, and one such file the family changed.
tree=$work/with-manifest
cp -a "$fresh" "$tree"
make_family_changes "$tree"
printf 'older\r\n' >"$tree/KXX/KX_Max.ini"
mkdir -p "$tree/KXP/Alt" "$tree/KXP/Alt2"
printf 'old card\n' >"$tree/KXP/Alt/K0001.jpg"
printf 'old card 2\n' >"$tree/KXP/Alt2/K0001.jpg"
printf 'old card 3\n' >"$tree/KXP/Tiere/K0099.jpg"
printf 'old card 4\n' >"$tree/KXP/Tiere/K0098.jpg"
{
    grep -v ' KXX/KX_Max.ini$' "$fresh/$manifest"
    echo "d KXP/Alt"
    echo "d KXP/Alt2"
    for f in KXX/KX_Max.ini KXP/Alt/K0001.jpg KXP/Alt2/K0001.jpg KXP/Tiere/K0099.jpg \
        KXP/Tiere/K0098.jpg; do
        echo "f $(hash "$tree/$f") $f"
    done
} >"$tree/$manifest"
printf 'changed by the family\n' >"$tree/KXP/Tiere/K0098.jpg"
cp "$tree/KXP/Haus/K0005.jpg" "$tree/KXP/Alt2/Opa.jpg"
run "$tree"
check_family_files "$tree"
cmp -s "$tree/KXX/KX_Max.ini" "$fresh/KXX/KX_Max.ini" || fail "KX_Max.ini not brought up to date"
[ ! -e "$tree/KXP/Alt" ] || fail "the folder KXP/Alt of an earlier run is still there"
[ ! -e "$tree/KXP/Tiere/K0099.jpg" ] || fail "K0099.jpg of an earlier run is still there"
[ ! -e "$tree/KXP/Alt2/K0001.jpg" ] || fail "KXP/Alt2/K0001.jpg of an earlier run is still there"
[ -f "$tree/KXP/Alt2/Opa.jpg" ] || fail "the folder with the family's picture was removed"
[ "$(cat "$tree/KXP/Tiere/K0098.jpg")" = "changed by the family" ] ||
    fail "a changed file of an earlier run was removed"
rm -r "$tree/KXP/Alt2" "$tree/KXP/Tiere/K0098.jpg"
grep -v -e '^d KXP/Alt2$' "$tree/$manifest" >"$work/manifest" && mv "$work/manifest" "$tree/$manifest"
check_rest_fresh "$tree"

# A tree from before the manifest: whatever equals today's output is the generator's.
tree=$work/old
cp -a "$fresh" "$tree"
rm "$tree/$manifest"
make_family_changes "$tree"
run "$tree"
check_family_files "$tree"
# Folders it finds are not its own: the ones that exist go unlisted.
grep -q '^d ' "$tree/$manifest" && fail "folders of an old tree listed as the generator's"
grep -v '^d ' "$fresh/$manifest" >"$work/files-only"
cp "$work/files-only" "$fresh/$manifest"
check_rest_fresh "$tree"

echo "PASS: the family's files survive a new run; stale files of the generator go"
rm -rf "$work"
