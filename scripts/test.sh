#!/usr/bin/env bash
# Installs what is missing, then builds everything from scratch twice and runs every test in each build:
#  1. Release with GCC, warnings as errors (the build that ships; the benchmarks are compiled, not run);
#  2. clang with AddressSanitizer + UndefinedBehaviorSanitizer (TOLVANE_SANITIZE), without the benchmarks;
#     line tables are all the debug information a sanitizer's report needs, and they build much faster.
# Both builds run even when the first fails, so one run reports every fault; the exit status is non-zero
# when any step failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
failed=()

# step <name> <command...>: runs the command, times it and remembers a failure instead of stopping.
step() {
  local name=$1
  shift
  local start=$SECONDS
  echo "==> $name"
  if "$@"; then
    echo "<== $name: $((SECONDS - start)) s"
  else
    echo "<== $name: FAILED after $((SECONDS - start)) s"
    failed+=("$name")
    return 1
  fi
}

# suite <build folder> <configure arguments...>
suite() {
  local build=$1
  shift
  rm -rf "$build"
  step "configure $build" cmake -S . -B "$build" -G Ninja "$@" &&
    step "build $build" cmake --build "$build" --parallel "$jobs" &&
    step "test $build" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || true
}

suite build/ci -DCMAKE_BUILD_TYPE=Release -DTOLVANE_WERROR=ON
suite build/ci-sanitize -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVANE_SANITIZE=ON -DTOLVANE_BUILD_BENCH=OFF -DTOLVANE_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"

if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
