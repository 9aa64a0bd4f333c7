#!/usr/bin/env bash
# Runs the generator twice into fresh folders and fails unless both trees are byte-identical.
set -euo pipefail
generator=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$generator" "$work/a" >/dev/null
QT_QPA_PLATFORM=offscreen "$generator" "$work/b" >/dev/null
diff -r "$work/a" "$work/b"
echo "identical: $(find "$work/a" -type f | wc -l) files"
rm -rf "$work"
