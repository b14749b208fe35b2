#!/usr/bin/env bash
# build-content.sh [--lint]
# Compiles every source under Items-src/ into Items/: rule pages (*.page)
# and stories (*.story, with their *.beginning.story versions) in one run of
# `inkwarden-tool compile`. With --lint the Items folder is checked
# afterwards.
#
# The tool is built into build/ (as play.sh does) unless INKWARDEN_TOOL
# names one that is already built.
set -euo pipefail
cd "$(dirname "$0")/.."

lint=0
for arg in "$@"; do
    case "$arg" in
        --lint) lint=1 ;;
        *)
            echo "usage: scripts/build-content.sh [--lint]" >&2
            exit 2
            ;;
    esac
done

if [ -n "${INKWARDEN_TOOL:-}" ]; then
    TOOL="$INKWARDEN_TOOL"
else
    TOOL=build/tools/inkwarden-tool
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target inkwarden-tool >/dev/null
fi
if [ ! -x "$TOOL" ]; then
    echo "build-content.sh: no tool at $TOOL" >&2
    exit 1
fi

# Beginning versions are passed along too: the tool reads each with its
# story and reports one whose story is missing.
sources=()
while IFS= read -r -d '' file; do
    sources+=("$file")
done < <(find Items-src -type f \( -name '*.page' -o -name '*.story' \) -print0 | LC_ALL=C sort -z)

if [ ${#sources[@]} -eq 0 ]; then
    echo "build-content.sh: no *.page or *.story files under Items-src" >&2
    exit 1
fi

status=0
"$TOOL" compile "${sources[@]}" --items Items || status=$?
if [ "$lint" -eq 1 ]; then
    "$TOOL" lint Items || status=$?
fi
exit "$status"
