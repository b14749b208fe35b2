#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the player's own
# program folder. The shipped content is refreshed there on every start, but
# what the game itself wrote (settings, high scores, saved games, statistics
# logs) is never overwritten.
set -euo pipefail
cd "$(dirname "$0")"
SOURCE="$(pwd)"

scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target inkwarden

PROGRAM="${INKWARDEN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/inkwarden}"
scripts/install-content.sh "$SOURCE/Items" "$PROGRAM"
cd "$PROGRAM"
exec "$SOURCE/build/shell/inkwarden"
