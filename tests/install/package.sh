#!/bin/bash
# Builds the Debian package (cpack) and checks what it holds and what it depends on.
# Usage: package.sh <build folder> <output folder> <application id>
set -u
build=$(realpath "$1")
out=$2
id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out" && mkdir -p "$out"
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB >cpack.log 2>&1) ||
    fail "cpack: $(cat "$out/cpack.log")"
deb=$(ls "$out"/superklappix_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package in $out"

dpkg-deb -c "$deb" | awk '{print $6}' > "$out/files.txt"
for f in ./usr/bin/superklappix ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png \
         ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/superklappix/KXX/KX_KDaten.dat \
         ./usr/share/superklappix/KXP/Tiere/K0001.jpg ./usr/share/doc/superklappix/copyright; do
    grep -qx "$f" "$out/files.txt" || fail "package lacks $f"
done
grep -qi -e 'KX_Start.ini' -e 'skx_names' -e 'KX_Spielstand' "$out/files.txt" && fail "package holds a game's settings or a kept game"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6 fonts-liberation fonts-liberation2; do
    echo "$depends" | grep -qE "(^|, )$p( |,|$)" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = superklappix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/bin/superklappix" | grep -q "stripped" || fail "program not stripped"
file -b "$out/root/usr/bin/superklappix" | grep -q "not stripped" && fail "program not stripped"
echo "PASS: $(basename "$deb"), $(du -h "$deb" | cut -f1), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $depends"
