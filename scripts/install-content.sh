#!/usr/bin/env bash
# install-content.sh ITEMS PROGRAM_FOLDER
# Copies the shipped Items folder into the program folder. Files the game
# writes are copied only when the player has none yet.
set -euo pipefail
ITEMS="$1"
PROGRAM="$2"
mkdir -p "$PROGRAM/Items" "$PROGRAM/Saved" "$PROGRAM/stats"

is_player_data() {
    case "${1,,}" in
        setup.dat|glf/score.dat) return 0 ;;
        *) return 1 ;;
    esac
}

# Finds an existing file whatever its letter case, so a file the game wrote
# as "items/SETUP.DAT" still counts as the player's.
existing_case_insensitive() {
    find "$PROGRAM/Items" -ipath "$PROGRAM/Items/$1" -print -quit 2>/dev/null
}

cd "$ITEMS"
find . -type f | while read -r file; do
    rel="${file#./}"
    target="$PROGRAM/Items/$rel"
    if is_player_data "$rel" && [ -n "$(existing_case_insensitive "$rel")" ]; then
        continue
    fi
    mkdir -p "$(dirname "$target")"
    cp -p "$file" "$target"
done
