#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The program sets
# up the player's own folder and brings the shipped content up to date there
# itself; it is started outside the source tree, whose Items folder would
# otherwise count as a program folder.
set -euo pipefail
cd "$(dirname "$0")"
SOURCE="$(pwd)"

scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target inkwarden
cd "${HOME:-/}"
exec "$SOURCE/build/shell/inkwarden"
