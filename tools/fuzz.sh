#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build folder for a bounded time over a copy
# of its committed seed corpus, so a run adds nothing to the repository.
# Inputs that break a property are kept in BUILD_DIR/fuzz-findings/.
# Usage: tools/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$build/fuzz-findings
mkdir -p "$findings"

passed=0
failed=0
for seeds in "$source_dir"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=$work/$target
  mkdir -p "$corpus" "$work/tmp"
  cp "$seeds"* "$corpus"/
  log=$work/$target.log
  # A target's dictionary, where it has one: pieces of real inputs that
  # random mutation would seldom put together.
  dict=()
  [ -f "$source_dir/fuzz/dict/$target.dict" ] && dict=(-dict="$source_dir/fuzz/dict/$target.dict")
  # The preview's leaks come through libraries built without frame pointers:
  # only the slow unwinder reaches the names fuzz/lsan.supp lets through.
  unwind=1
  [ "$target" = fuzz_preview ] && unwind=0
  # fuzz_scan makes its folders under TMPDIR.
  if TMPDIR=$work/tmp ASAN_OPTIONS=fast_unwind_on_malloc=$unwind \
       LSAN_OPTIONS=suppressions=$source_dir/fuzz/lsan.supp:print_suppressions=0 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
       -artifact_prefix="$findings/$target-" -print_final_stats=1 "${dict[@]}" "$corpus" > "$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz $target: ${seconds}s, ${runs:-?} runs (${rate:-?}/s), no property broken"
    passed=$((passed + 1))
  else
    echo "fuzz $target: FAILED" >&2
    grep -E 'property broken|ERROR: |SUMMARY: |runtime error|Test unit written' "$log" >&2 || tail -40 "$log" >&2
    failed=$((failed + 1))
  fi
  rm -rf "$work/tmp"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
