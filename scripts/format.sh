#!/usr/bin/env bash
# Formats every C++ source of the project in place with the checked-in .clang-format.
# With --check it changes nothing and fails when a file differs.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  exec clang-format --dry-run -Werror $files
fi
exec clang-format -i $files
