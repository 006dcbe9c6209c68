#!/usr/bin/env bash
# Tests and benchmarks reach the framework through platform/ui/testing only:
# none includes a header of its private part, platform/ui/qt, so that a change
# inside the framework never breaks them. The framework's own unit tests
# (tests/platform/ui) test its private parts and are the exception.
# Usage: check-test-includes.sh SOURCE_DIR
set -euo pipefail
source=$1

private=$(cd "$source/platform/ui/qt" && find . -name '*.h' -printf '%f\n' | sort -u)
[ -n "$private" ] || { echo "no headers found in platform/ui/qt" >&2; exit 1; }
pattern=$(echo "$private" | sed 's/\./\\./g' | paste -sd '|')

found=$(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]([^\">]*/)?($pattern)[\">]" \
  "$source/tests" "$source/bench" "$source/fuzz" | grep -v "^$source/tests/platform/ui/" || true)
if [ -n "$found" ]; then
  echo "tests include private headers of the framework (use platform/ui/testing):" >&2
  echo "$found" >&2
  exit 1
fi
echo "test includes: OK"
