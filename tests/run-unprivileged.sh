#!/usr/bin/env bash
# Runs a test binary as an unprivileged user where the build runs as root
# (make test does): root reads and writes every file, so a test of what a
# person may not read skips itself there, and runs here instead. Run by
# anyone else, it runs the binary as it is.
#   run-unprivileged.sh BINARY [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/test-user.sh"

if [ "$(id -u)" != 0 ]; then
    exec "$@"
fi
make_test_user || { echo "cannot make the test user $TEST_USER" >&2; exit 1; }
# A home of its own for the toolkit's caches, removed afterwards.
home=$(mktemp -d /tmp/sorabun-unprivileged.XXXXXX)
trap 'rm -rf "$home"' EXIT
chown "$TEST_USER:" "$home"
setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups env HOME="$home" XDG_RUNTIME_DIR="$home" "$@"
