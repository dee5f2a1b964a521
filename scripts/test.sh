#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-test}"
"$here/scripts/setup-debian.sh"
# Every source keeps the checked-in format (./scripts/format.sh applies it).
"$here/scripts/format.sh" --check >/dev/null || { echo "test: sources differ from .clang-format; run ./scripts/format.sh"; exit 1; }
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQG_SANITIZE=ON -DQG_WERROR=ON -DQG_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
# Then every fuzz target for a bounded time in its own clang build: a finding fails the run.
cd "$here"
"$here/scripts/fuzz.sh"
