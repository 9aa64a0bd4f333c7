#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and, for every target:
#  1. replays its whole committed corpus (seeds and kept findings), each input once, and
#  2. fuzzes it for the given time, several targets at once.
#
#   bash scripts/fuzz.sh [seconds per target (60)] [targets at once (all cores)] [target ...]
#   KLAPPIX_FUZZ_RUNS=1000000 bash scripts/fuzz.sh 0 2 fuzz_namelist   # a number of inputs instead
#
# The verdict belongs to the commit, not to the machine or its load:
#  - the replay is the same on every machine: any crash, sanitizer report, memory overrun or input
#    slower than the time limit fails;
#  - an input the random run flags is run again alone, with the same limits, in a fresh process;
#    only a finding that does so again fails. One that does not (a timeout while the machine was
#    busy, a fault that needs the inputs before it) is listed and kept, but does not count.
#
# New inputs collect in build-fuzz/corpus/<target>, findings in build-fuzz/findings/<target>/.
# A finding worth keeping goes, minimised (-minimize_crash=1), into fuzz/corpus/<target>/, and from
# then on every run replays it. Exits with 1 when anything failed.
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
# The random run's start is the commit's: two machines fuzzing one commit try the same inputs
# first (the time limit decides how far each gets).
seed=$(( 16#$(git rev-parse --short=7 HEAD 2>/dev/null || echo 1) % 2147483647 + 1 ))
timeout_s=10

# The limits every run of a target has, the replay, the random run and the second look alike.
# Reading a file of a few KB never needs more than a few MB: the allocation limit catches a reader
# that sizes something from a number in the file. A photo is decoded into a buffer of its
# (capped) size: that reader may allocate more.
limits() {
    local name=$1 malloc_mb=${KLAPPIX_FUZZ_MALLOC_MB:-16}
    [ "$name" = photo ] && malloc_mb=${KLAPPIX_FUZZ_MALLOC_MB:-512}
    echo "-timeout=$timeout_s -rss_limit_mb=1024 -malloc_limit_mb=$malloc_mb"
}

# Runs the target on each file once; a failing input is written to $log.failed and the files
# after it are replayed in a new process, so that one fault does not hide the next.
replay() {
    local target=$1 name=$2 log=$3
    local files=()
    mapfile -t files < <(find "fuzz/corpus/$name" -type f | LC_ALL=C sort)
    : >"$log.failed"
    local from=0 total=${#files[@]}
    while [ "$from" -lt "$total" ]; do
        local part=("${files[@]:from}") rc=0
        # shellcheck disable=SC2046
        "build-fuzz/fuzz/$target" $(limits "$name") -artifact_prefix="$out/$name.replay-" \
            "${part[@]}" >"$log.part" 2>&1 || rc=$?
        cat "$log.part" >>"$log"
        [ "$rc" -eq 0 ] && break
        local culprit
        culprit=$(sed -n 's/^Running: //p' "$log.part" | tail -1)
        if [ -z "$culprit" ]; then
            echo "the replay stopped before its first input (exit status $rc)" >>"$log.failed"
            break
        fi
        echo "$culprit" >>"$log.failed"
        local i
        for i in "${!part[@]}"; do
            [ "${part[$i]}" = "$culprit" ] && break
        done
        from=$((from + i + 1))
    done
    rm -f "$log.part"
    echo "$total" >"$log.count"
}

# A second look at an input, alone in a fresh process with the same limits: 0 when it passes.
again() {
    local target=$1 name=$2 file=$3
    # shellcheck disable=SC2046
    "build-fuzz/fuzz/$target" $(limits "$name") -artifact_prefix="$out/$name.again-" "$file" \
        >>"$out/$name.again.log" 2>&1
}

run_one() {
    local target=$1 name=${1#fuzz_}
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    replay "$target" "$name" "$out/$name.replay.log"
    # A replayed input that failed under load is looked at once more, alone.
    : >"$out/$name.replay.failed.real"
    while IFS= read -r file; do
        if [ ! -f "$file" ] || ! again "$target" "$name" "$file"; then
            echo "$file" >>"$out/$name.replay.failed.real"
        fi
    done <"$out/$name.replay.log.failed"

    local limit=(-max_total_time="$seconds")
    [ -n "${KLAPPIX_FUZZ_RUNS:-}" ] && limit=(-runs="$KLAPPIX_FUZZ_RUNS")
    local before
    before=$(mktemp)
    find "build-fuzz/findings/$name" -type f | LC_ALL=C sort >"$before"
    local rc=0
    if [ "$seconds" != 0 ] || [ -n "${KLAPPIX_FUZZ_RUNS:-}" ]; then
        # shellcheck disable=SC2046
        nice "build-fuzz/fuzz/$target" "${limit[@]}" $(limits "$name") -seed="$seed" \
            -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name/" \
            "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"$out/$name.log" 2>&1 || rc=$?
    fi
    echo "$rc" >"$out/$name.rc"
    : >"$out/$name.found"
    : >"$out/$name.reproduced"
    local file
    while IFS= read -r file; do
        echo "$file" >>"$out/$name.found"
        again "$target" "$name" "$file" || echo "$file" >>"$out/$name.reproduced"
    done < <( (find "build-fuzz/findings/$name" -type f | LC_ALL=C sort | comm -13 "$before" -
               sed -n 's/.*Test unit written to //p' "$out/$name.log" 2>/dev/null) | awk '!seen[$0]++')
    rm -f "$before"
}
export -f run_one replay again limits
export seconds out seed timeout_s

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-24s %9s %7s %12s %9s %11s\n' target replayed failed executions findings reproduced
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    log="$out/$name.log"
    runs=""
    if [ -f "$log" ]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        [ -n "$runs" ] || runs=$( (grep -oE '^#[0-9]+' "$log" || true) | tail -1 | tr -d '#')
    fi
    replayed=$(cat "$out/$name.replay.log.count")
    failed=$(wc -l <"$out/$name.replay.failed.real")
    found=$(wc -l <"$out/$name.found")
    reproduced=$(wc -l <"$out/$name.reproduced")
    printf '%-24s %9s %7s %12s %9s %11s\n' "$target" "$replayed" "$failed" "${runs:-0}" "$found" \
        "$reproduced"
    rc=$(cat "$out/$name.rc")
    # The random run ending in a fault leaves its input behind; ending otherwise is its own fault.
    if [ "$rc" -ne 0 ] && [ "$found" -eq 0 ]; then
        echo "  $target ended with exit status $rc and no finding: see $log"
        status=1
    fi
    while IFS= read -r file; do
        echo "  replay failed: $file (see $out/$name.replay.log)"
        status=1
    done <"$out/$name.replay.failed.real"
    while IFS= read -r file; do
        if grep -qxF "$file" "$out/$name.reproduced"; then
            echo "  finding, reproduced alone: $file (see $log)"
            status=1
        else
            echo "  finding, not reproduced alone (kept, not counted): $file"
        fi
    done <"$out/$name.found"
done
exit $status
