#!/usr/bin/env bash
# Runs the generator twice into fresh folders and fails unless both trees are byte-identical.
# Also makes sure it leaves alone the files the game writes itself.
set -euo pipefail
generator=$1
work=$2
rm -rf "$work"
# KXX made beforehand in both, so that both manifests leave it out alike.
mkdir -p "$work/a/KXX" "$work/b/KXX"
printf 'kept\r\n' >"$work/a/KXX/KX_Start.ini"
QT_QPA_PLATFORM=offscreen "$generator" "$work/a"
QT_QPA_PLATFORM=offscreen "$generator" "$work/b"
if [ "$(cat "$work/a/KXX/KX_Start.ini")" != $'kept\r' ]; then
    echo "the generator touched KX_Start.ini" >&2
    exit 1
fi
rm "$work/a/KXX/KX_Start.ini"
if find "$work/b" -iname 'KX_Start.ini' -o -iname 'skx_names*' | grep -q .; then
    echo "the generator wrote files the game owns" >&2
    exit 1
fi
diff -r "$work/a" "$work/b"
echo "identical: $(find "$work/a" -type f | wc -l) files, $(du -sh "$work/a" | cut -f1)"
rm -rf "$work"
