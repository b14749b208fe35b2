#!/usr/bin/env bash
# Runs the accessibility probe on a display of its own (Xvfb picks a free
# one) with openbox where it is installed, inside a private session bus that
# starts the AT-SPI bus on demand, and walks the game with the AT-SPI client.
# Usage: run-atspi-test.sh PROBE SOURCE_DIR
set -euo pipefail
PROBE="$1"
SOURCE="$2"
HERE="$(cd "$(dirname "$0")" && pwd)"

for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/deps.sh --test)"; exit 1; }
done
# The distribution's python carries the AT-SPI bindings.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' || { echo "missing: python3-pyatspi (scripts/deps.sh --test)"; exit 1; }

WORK="$(mktemp -d)"
cleanup() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own: the first free one from INKWARDEN_TEST_DISPLAYS
# (220 to 229 unless given), so that other servers on the machine are left alone.
read -r FIRST LAST <<<"${INKWARDEN_TEST_DISPLAYS:-220 229}"
for n in $(seq "$FIRST" "$LAST"); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    if kill -0 "$XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        break
    fi
    XVFB_PID=""
done
[ -n "${DISPLAY:-}" ] && [ -n "${XVFB_PID:-}" ] || { echo "no free display"; cat "$WORK/xvfb.log"; exit 1; }
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    WM_PID=$!
fi

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# On a loaded machine the accessibility bus now and then delivers none of a
# run's announcement events (every one missing, never some); a second run on
# a fresh session bus tells that apart from a fault, which fails both.
status=0
dbus-run-session -- "$PYTHON" "$HERE/read_game.py" "$PROBE" "$SOURCE" || status=$?
if [ "$status" -ne 0 ]; then
    echo "== the reading failed; reading once more on a fresh session bus =="
    status=0
    dbus-run-session -- "$PYTHON" "$HERE/read_game.py" "$PROBE" "$SOURCE" || status=$?
fi
exit "$status"
