#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz and runs each one for SECONDS
# seconds (default 60) over a copy of its seed corpus, as many at a time as
# there are cores. Fails if any target crashes, leaks, runs out of memory or
# hangs; the input is kept in build-fuzz/fuzz-run/NAME/findings/, to be added
# to fuzz/corpus/NAME/ as a crash-... fixture.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build=build-fuzz
jobs="${JOBS:-$(nproc)}"
run="$build/fuzz-run"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DINKWARDEN_LIBFUZZER=ON >/dev/null
cmake --build "$build" --target inkwarden_fuzzers -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}"

rm -rf "$run"
mkdir -p "$run"

# One target: name, binary, seed corpus, largest input, dictionary (may be empty).
fuzz_one() {
    local name="$1" binary="$2" seeds="$3" max_len="$4" dict="$5"
    local dir="$run/$name"
    mkdir -p "$dir/corpus" "$dir/findings"
    cp -R "$seeds"/. "$dir/corpus/"
    local args=(
        -max_total_time="$seconds"
        -rss_limit_mb=2048
        -timeout=30
        -max_len="$max_len"
        -print_final_stats=1
        -artifact_prefix="$dir/findings/"
    )
    if [ -n "$dict" ]; then
        args+=(-dict="$dict")
    fi
    local status=0
    "$binary" "${args[@]}" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
    echo "$status" >"$dir/status"
}

names=()
while IFS=$'\t' read -r name binary seeds max_len dict; do
    [ -n "$name" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "== fuzzing $name for ${seconds}s =="
    fuzz_one "$name" "$binary" "$seeds" "$max_len" "$dict" &
    names+=("$name")
done <"$build/fuzz/targets.tsv"
wait

if [ ${#names[@]} -eq 0 ]; then
    echo "no fuzz targets listed in $build/fuzz/targets.tsv" >&2
    exit 1
fi

failed=0
for name in "${names[@]}"; do
    dir="$run/$name"
    status="$(cat "$dir/status" 2>/dev/null || echo missing)"
    if [ "$status" = 0 ]; then
        echo "$name: ok, $(grep -E '^stat::number_of_executed_units' "$dir/log" | awk '{print $2}') runs," \
            "$(ls "$dir/corpus" | wc -l) inputs in corpus"
    else
        failed=1
        echo "$name: FAILED (exit $status); log $dir/log" >&2
        grep -E -A40 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|check failed' \
            "$dir/log" | head -60 >&2 || tail -40 "$dir/log" >&2
        ls -l "$dir/findings" >&2
    fi
done
exit "$failed"
