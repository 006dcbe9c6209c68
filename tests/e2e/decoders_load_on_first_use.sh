#!/bin/bash
# The program as `make install` lays it out, started on a folder of camera
# files: until the preview is turned on it has loaded none of the decoders'
# libraries; F3 loads the media module from the installed tree (not the build
# folder's) and, through it, libheif for the phone's HEIC the list selects.
# With the module gone from the installed tree the program still starts, and
# F3 says on stderr why nothing is decoded instead of ending.
# Arguments: the build's program (unused; the installed one runs), the build folder.
build=$2
stage=$build/e2e-install
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr > /dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
installed=$stage/usr/bin/sorabun
module=$(find "$stage/usr/lib" -name libsorabun-media.so)
source "$(dirname "$0")/lib.sh" "$installed" "$build"
[[ -n $module ]] || fail "the installed tree has no libsorabun-media.so"

dir=$E2E_TMP/photos
mkdir "$dir" || fail "cannot make $dir"
samples=$(dirname "$0")/../data/cameras
cp "$samples/Samsung_Galaxy_S24_FE.heic" "$dir/a.heic" || fail "cannot copy the HEIC sample"
cp "$samples/Canon_EOS_REBEL_T3i.jpg" "$dir/b.jpg" || fail "cannot copy the JPEG sample"

DECODER_LIBRARIES='libheif|libraw|libpoppler|libffmpegthumbnailer|libavformat|libavcodec|libexiv2|libsorabun-media'

# The shared objects the program has mapped, one path a line; it runs under
# timeout, whose process is $APP_PID.
mapped()
{
    local program
    program=$(pgrep -P "$APP_PID" -x sorabun) || return 1
    awk '$6 ~ /\.so/ {print $6}' "/proc/$program/maps" 2> /dev/null | sort -u
}
has_mapped()
{
    mapped | grep -qxF "$1"
}
has_mapped_matching()
{
    mapped | grep -qE "$1"
}
said_on_stderr()
{
    grep -qF "$1" "$E2E_LOG_DIR/sorabun.log"
}

e2e_start_session
E2E_APP_COMMAND=("$installed" "$dir")
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "no selected row within 10 s of the window"
libraries=$(mapped) || fail "no sorabun process under $APP_PID"
grep -q 'libQt6Widgets' <<< "$libraries" || fail "the program's mapped libraries cannot be read"
early=$(grep -E "$DECODER_LIBRARIES" <<< "$libraries")
[[ -z $early ]] || fail "loaded before the preview was asked for: $early"

e2e_keys F3
e2e_poll 15 has_mapped "$(realpath "$module")" ||
    fail "F3: the installed module was not loaded within 15 s (mapped: $(mapped | grep -E "$DECODER_LIBRARIES" | tr '\n' ' '))"
e2e_poll 15 has_mapped_matching '/libheif\.so' || fail "F3 on a HEIC: libheif was not loaded within 15 s"
# The installed program finds its own module, never the build's.
! has_mapped_matching "^$(realpath "$build")/lib" || fail "the build folder's module was loaded: $(mapped | grep "$build")"
said_on_stderr "cannot load" && fail "the installed program could not load its module: $(cat "$E2E_LOG_DIR/sorabun.log")"
e2e_keys Escape
e2e_expect_exit 5

rm "$module"
e2e_start_app
e2e_poll 10 e2e_has_selection "$MAIN_WINDOW" || fail "without the module: no selected row within 10 s of the window"
e2e_keys F3
e2e_poll 15 said_on_stderr "cannot load the preview and shooting-time module" ||
    fail "without the module: F3 said nothing on stderr within 15 s"
e2e_app_running || fail "without the module: the program ended after F3"
e2e_keys Escape
e2e_expect_exit 5
echo "PASS $E2E_NAME"
