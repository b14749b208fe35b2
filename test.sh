#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build
# (GCC), then the address/undefined-behaviour sanitizer build (clang, so both
# compilers' warnings are met).
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh --test

JOBS="${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
# The browser test of the progress report must run here, not be skipped.
export INKWARDEN_REQUIRE_BROWSER=1
# Read Aloud's engine test must speak here: into a sound server of the run's
# own, whose only sink plays nowhere.
export INKWARDEN_REQUIRE_SPEECH=1
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-module-loading \
    -L module-null-sink -L module-native-protocol-unix --log-target=stderr 2>/dev/null ||
    echo "The sound server did not start: the test of Read Aloud's engine will fail."
# The speech service starts its daemon on the first word, with its socket in
# this run's own folder; it ends with the run.
# Either may have ended already; that is no failure of the run.
trap 'pkill -f "$XDG_RUNTIME_DIR/speech-dispatcher" 2>/dev/null || true
      pulseaudio --kill 2>/dev/null || true
      rm -rf "$XDG_RUNTIME_DIR"' EXIT

run_suite() {
    local dir="$1"; shift
    cmake -S . -B "$dir" -G Ninja -DINKWARDEN_WERROR="${INKWARDEN_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
    ctest --test-dir "$dir" -j "$JOBS" --output-on-failure
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DINKWARDEN_SANITIZE=ON \
        -DCMAKE_CXX_COMPILER=clang++-14
