#!/usr/bin/env bash
# A test waits for a condition with a deadline (WaitUntil in tests/support),
# never for a fixed time: a fixed sleep is too long on a quiet machine and
# too short on a loaded one, where the test then fails now and again. This
# fails on any bare fixed wait in the C++ tests: a sleep of the standard
# library, of POSIX or of Qt, and QTest::qWait (its qWaitFor and the
# window waits wait for a condition).
# Usage: check-fixed-waits.sh SOURCE_DIR
set -euo pipefail
source=$1

pattern='\bsleep_(for|until)\b|\b(u|nano)?sleep[[:space:]]*\(|\bq(Sleep|Wait)[[:space:]]*\(|QThread::(u|m)?sleep\b'

cd "$source"
# WaitUntil itself lets a moment pass between two checks.
allowed=(tests/support/WaitUntil.cpp)
found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" tests | grep -vE '^[^:]*:[0-9]+:[[:space:]]*//' || true)
for file in "${allowed[@]}"; do
    [ -n "$found" ] || break
    found=$(grep -vF "$file:" <<< "$found" || true)
done
if [ -n "$found" ]; then
    echo "tests wait for a fixed time (wait for the condition with WaitUntil instead):" >&2
    echo "$found" >&2
    exit 1
fi
echo "fixed waits: none"
