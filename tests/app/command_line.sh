#!/usr/bin/env bash
# sorabun --help, --version, an unknown option, an empty path and paths that
# do not exist: each prints its text and ends with its code, and none opens a
# window (there is no display here, so one that tried would fail otherwise).
# Usage: command_line.sh SORABUN VERSION
set -u -o pipefail
sorabun=$(realpath "$1")
version=$2

unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/photos"
: > "$dir/photos/a.jpg"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the program with $@; its code, output and errors land in code, out, err.
run()
{
    (cd "$dir" && timeout 20 "$sorabun" "$@" > "$dir/out" 2> "$dir/err" < /dev/null)
    code=$?
    out=$(< "$dir/out")
    err=$(< "$dir/err")
}

# label, expected code, expected standard output (exact, or "*" for any),
# a text standard error must hold ("" for none at all; several lines for as
# many lines, each held by its own), then the arguments.
check()
{
    local label=$1 want_code=$2 want_out=$3 want_err=$4
    shift 4
    run "$@"
    [[ $code == "$want_code" ]] || fail "$label: exit code $code, expected $want_code (stderr: $err)"
    [[ $want_out == "*" || $out == "$want_out" ]] || fail "$label: printed '$out', expected '$want_out'"
    if [[ -z $want_err ]]; then
        [[ -z $err ]] || fail "$label: wrote to stderr: $err"
        return
    fi
    local -a want_lines err_lines
    mapfile -t want_lines <<< "$want_err"
    mapfile -t err_lines < "$dir/err"
    ((${#err_lines[@]} == ${#want_lines[@]})) ||
        fail "$label: stderr has ${#err_lines[@]} lines, expected ${#want_lines[@]}: $err"
    local i
    for i in "${!want_lines[@]}"; do
        [[ ${err_lines[i]-} == *"${want_lines[i]}"* ]] || fail "$label: stderr line $((i + 1)) '${err_lines[i]-}' lacks '${want_lines[i]}'"
    done
}

check "version" 0 "Sorabun $version" "" --version
check "version before a path" 0 "Sorabun $version" "" --version photos
check "help" 0 "*" "" --help
[[ $out == *"使い方: sorabun [フォルダ | ファイル…]"* && $out == *--version* ]] || fail "help: '$out'"
check "a missing folder" 2 "" "sorabun: $dir/nowhere: No such file or directory" nowhere
check "a missing file beside a good one" 2 "" "$dir/photos/b.jpg: No such file or directory" photos/a.jpg photos/b.jpg
check "a path through a file" 2 "" "$dir/photos/a.jpg/x: Not a directory" photos/a.jpg/x
check "an unknown option" 2 "" "--frobnicate" --frobnicate photos
check "a name like an option after --" 2 "" "$dir/--version: No such file or directory" -- --version
check "an empty path" 2 "" "sorabun: パスが空です" ''
check "several missing paths, a line each" 2 "" "sorabun: $dir/nowhere: No such file or directory
sorabun: パスが空です
sorabun: $dir/photos/b.jpg: No such file or directory" nowhere photos/a.jpg '' photos/b.jpg

((failures == 0)) || exit 1
echo "command line: OK"
