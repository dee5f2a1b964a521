#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in their own build folder and runs each for a bounded time from the seeds the game's own
# files give. A finding fails the script; its input is kept in FUZZ_BUILD_DIR/findings/<target>/
# and belongs in tests/fuzz/regressions/<target>/ once fixed.
#   FUZZ_SECONDS  time per target (default 20)
#   FUZZ_TARGETS  the targets to run (default: all)
#   JOBS          parallel build jobs (default: every core)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQG_FUZZ=ON -DQG_SANITIZE=ON \
  -DQG_BUILD_BENCH=OFF
cmake --build "$build" -j"${JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fuzz="$build/tests/fuzz"
rm -rf "$build/fuzz-seeds"
"$fuzz/fuzz_seeds" "$build/fuzz-seeds" >/dev/null
targets="${FUZZ_TARGETS:-$(cd "$here/tests/fuzz/targets" && ls *Fuzz.cpp | sed 's/Fuzz\.cpp$//' |
  sed -E 's/([a-z])([A-Z])/\1_\2/g' | tr 'A-Z' 'a-z')}"
failed=()
for t in $targets; do
  corpus="$build/fuzz-corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  seeds=("$build/fuzz-seeds/$t")
  [ -d "$here/tests/fuzz/regressions/$t" ] && seeds+=("$here/tests/fuzz/regressions/$t")
  echo "fuzz: $t for ${seconds}s"
  if ! "$fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$build/findings/$t.log" 2>&1; then
    echo "fuzz: $t found a problem (input in $findings/):"
    tail -n 60 "$build/findings/$t.log"
    failed+=("$t")
  else
    grep -E "stat::number_of_executed_units" "$build/findings/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi
echo "fuzz: no finding"
