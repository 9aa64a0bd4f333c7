#!/bin/bash
# The installed files: program, data tree, desktop entry, metainfo and icons under one id, and
# nothing of a developer's own game (settings, name lists, a kept game) in the data tree. The
# desktop entry and the metainfo must pass their validators.
# Usage: layout.sh <prefix> <application id>
set -u
prefix=$1
id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/superklappix" ] || fail "no program in bin/"
tree="$prefix/share/superklappix"
for f in KXX/KX_KDaten.dat KXX/KX_Max.ini KXX/Gra/Titelbild.jpg KXX/Ton/Titel.wst \
         KXP/Tiere/K0001.jpg DLO/Bauernhof.kxd PRI/Familie/K0001.jpg Private.dat \
         DOCs/Spielregeln_de.rtf; do
    [ -f "$tree/$f" ] || fail "data tree lacks $f"
done
written=$(find "$tree" -iname 'KX_Start.ini' -o -iname 'skx_names*.dat' -o -iname 'KX_Spielstand*' \
    -o -name Icons -o -name .datagen-manifest)
[ -z "$written" ] ||
    fail "the installed tree holds what a game writes, the icons or the generator's list: $written"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no $desktop"
[ -f "$metainfo" ] || fail "no $metainfo"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo launches another desktop entry"
for lang in de es fr nl; do
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "no summary in $lang"
    grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "no description in $lang"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no icon $icon"
    file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon: $(file -b "$icon")"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
echo "PASS: layout, desktop entry and metainfo"
