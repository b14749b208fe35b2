#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format
# says; prints what clang-format would change.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT="${CLANG_FORMAT:-clang-format}"
git ls-files -z '*.cpp' '*.h' | xargs -0 "$FORMAT" --dry-run --Werror
echo "check-format: every C++ file is formatted"
