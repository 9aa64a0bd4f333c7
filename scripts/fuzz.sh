#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs every one of them for the given
# time on its seed corpus, several at once; prints executions and findings per target.
#
#   bash scripts/fuzz.sh [seconds per target (60)] [targets at once (all cores)] [target ...]
#   KLAPPIX_FUZZ_RUNS=1000000 bash scripts/fuzz.sh 0 2 fuzz_namelist   # a number of inputs instead
#
# New inputs collect in build-fuzz/corpus/<target>, findings in build-fuzz/findings/<target>/.
# A finding worth keeping goes, minimised (-minimize_crash=1), into fuzz/corpus/<target>/.
# Exits with 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(nproc)}
shift $(( $# > 2 ? 2 : $# ))

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLAPPIX_FUZZ=ON \
    -DKLAPPIX_DATA=OFF "${launcher[@]}" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in fuzz/corpus/*/; do
        targets+=("fuzz_$(basename "$dir")")
    done
fi
# Quiet when it builds; the compiler's words when it does not.
build_log=$(mktemp)
if ! cmake --build build-fuzz --parallel "$jobs" --target "${targets[@]}" >"$build_log" 2>&1; then
    cat "$build_log"
    rm -f "$build_log"
    exit 1
fi
rm -f "$build_log"

# The targets write every input to a scratch file: on a memory file system they run ten times
# faster than on a disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_LOGGING_RULES="qt.*=false"

out=${KLAPPIX_FUZZ_OUT:-build-fuzz/runs}
rm -rf "$out" && mkdir -p "$out"

# One target: its own new-input folder first (libFuzzer writes there), the seeds after it.
# Reading a file of a few KB never needs more than a few MB: the allocation limit catches a reader
# that sizes something from a number in the file.
run_one() {
    local target=$1 name=${1#fuzz_}
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    local limit=(-max_total_time="$seconds")
    [ -n "${KLAPPIX_FUZZ_RUNS:-}" ] && limit=(-runs="$KLAPPIX_FUZZ_RUNS")
    # A photo is decoded into a buffer of its (capped) size: that reader may allocate more.
    local malloc_mb=${KLAPPIX_FUZZ_MALLOC_MB:-16}
    [ "$name" = photo ] && malloc_mb=${KLAPPIX_FUZZ_MALLOC_MB:-512}
    nice "build-fuzz/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=1024 \
        -malloc_limit_mb="$malloc_mb" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$name/" \
        "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"$out/$name.log" 2>&1
    echo $? >"$out/$name.rc"
}
export -f run_one
export seconds out

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-26s %12s %9s  %s\n' target executions findings "first finding"
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    log="$out/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
    finding=$(sed -n 's/.*Test unit written to //p' "$log" | head -1)
    rc=$(cat "$out/$name.rc")
    count=0
    if [ -n "$finding" ] || [ "$rc" -ne 0 ]; then
        count=1
        status=1
        [ -n "$finding" ] || finding="exit status $rc, see $log"
    fi
    printf '%-26s %12s %9s  %s\n' "$target" "${runs:-0}" "$count" "$finding"
done
exit $status
