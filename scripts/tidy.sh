#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every C++ source of the
# repository that BUILD_DIR (default build-asan, the clang build of
# ./test.sh) compiles; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"
jobs="${JOBS:-$(nproc)}"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json is missing; build it first (./test.sh)" >&2
    exit 1
fi
# Generated sources (moc, resources) live in the build tree and are left out.
dirs="platform|hypertext|pictures|game|records|reward|tools|shell|resources|fuzz|bench|tests"
log="$build/clang-tidy.log"
run-clang-tidy-14 -p "$build" -quiet -j "$jobs" "$PWD/($dirs)/" >"$log" 2>&1 || true
if grep -E "(warning|error):" "$log" | grep -v "warnings generated" >/dev/null; then
    grep -E -A3 "(warning|error):" "$log" | grep -v "warnings generated"
    echo "tidy: clang-tidy has findings (full output in $log)" >&2
    exit 1
fi
echo "tidy: clang-tidy is clean"
