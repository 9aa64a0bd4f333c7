#!/bin/bash
# Installs the build into a fresh prefix (cmake --install) and makes the prefix read-only, as
# an installed game finds it. The other install tests use that prefix.
# Usage: prefix.sh <build folder> <prefix>
set -eu
build=$1
prefix=$2
[ -e "$prefix" ] && chmod -R u+w "$prefix" && rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"
echo "installed into $prefix: $(du -sh "$prefix" | cut -f1)"
