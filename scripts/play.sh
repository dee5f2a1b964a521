#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/setup-debian.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQG_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target quelmgate2
exec "$build/quelmgate2" "$@"
