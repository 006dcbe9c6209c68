#!/usr/bin/env bash
# Installs a build folder into a scratch directory, with the command
# `make install` runs, and checks what a person gets: exactly the expected
# files, a stripped program, a menu entry and an AppStream description that
# their validators accept, icons of the sizes their folders name. The program
# holds no code of the framework's testing target.
# Usage: check-install.sh BUILD_DIR APPSTREAM_ID TESTING_LIBRARY PROGRAM
set -euo pipefail
build=$1
id=$2
testing=$3
program=$4
source=$(cd "$(dirname "$0")/.." && pwd)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
install_command=$(make -s -n -C "$source" install BUILD_DIR="$build" PREFIX=/usr | grep '^cmake --install ') \
  || { echo "make install runs no cmake --install" >&2; exit 1; }
read -ra install_words <<< "$install_command"
DESTDIR="$stage" "${install_words[@]}" > /dev/null
root=$stage/usr

expected=$(printf '%s\n' \
  bin/sorabun \
  lib/sorabun/libsorabun-media.so \
  share/applications/sorabun.desktop \
  share/doc/sorabun/copyright \
  share/icons/hicolor/16x16/apps/sorabun.png \
  share/icons/hicolor/32x32/apps/sorabun.png \
  share/icons/hicolor/64x64/apps/sorabun.png \
  share/kio/servicemenus/sorabun-rename.desktop \
  libexec/sorabun/nautilus-script \
  libexec/sorabun/add-thunar-action \
  "share/metainfo/$id.metainfo.xml" | sort)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  echo "installed files differ from the expected list:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi

for executable in bin/sorabun libexec/sorabun/nautilus-script libexec/sorabun/add-thunar-action; do
  [ -x "$root/$executable" ] || { echo "$executable is not executable" >&2; exit 1; }
done
# The debug information stays in the build folder.
for binary in bin/sorabun lib/sorabun/libsorabun-media.so; do
  if file "$root/$binary" | grep -q 'not stripped'; then
    echo "$binary is not stripped ($(du -k "$root/$binary" | cut -f1) KiB)" >&2
    exit 1
  fi
done
# The program starts without the decoders' libraries (the module loads them
# when the preview or the shooting-time order first needs them), and finds
# the module relative to itself.
needed=$(readelf -d "$root/bin/sorabun" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if grep -E 'heif|raw|poppler|ffmpegthumbnailer|avformat|avcodec|avutil|exiv2' <<< "$needed"; then
  echo "bin/sorabun links a decoder's library itself" >&2
  exit 1
fi
runpath=$(readelf -d "$root/bin/sorabun" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = '$ORIGIN/../lib/sorabun' ] || { echo "bin/sorabun's run path is '$runpath'" >&2; exit 1; }

desktop=$root/share/applications/sorabun.desktop
desktop-file-validate "$desktop"
# The menu starts it with nothing; "Open With" hands it local paths, the
# way its command line takes them.
exec_line=$(grep '^Exec=' "$desktop")
[ "$exec_line" = 'Exec=sorabun %F' ] || { echo "$exec_line, expected Exec=sorabun %F" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = sorabun ] || { echo "Icon=$icon, expected sorabun" >&2; exit 1; }

# Sorabun has no web page. AppStream 1.0 (Debian 13) fails a component
# without one; 0.16 (Debian 12) does not know the check and refuses to hear of it.
appstream_overrides=()
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
if dpkg --compare-versions "$appstream_version" ge 1.0; then
  appstream_overrides=(--override=url-homepage-missing=info)
fi
appstreamcli validate --no-net "${appstream_overrides[@]}" "$root/share/metainfo/$id.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/share/metainfo/$id.metainfo.xml" \
  || { echo "metainfo names no project licence GPL-3.0-or-later" >&2; exit 1; }
grep -qx 'License: GPL-3+' "$root/share/doc/sorabun/copyright" \
  || { echo "the copyright file names no GPL-3+ licence" >&2; exit 1; }
version=$(sed -n 's/^project(Sorabun VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" \
  || { echo "metainfo has no release $version" >&2; exit 1; }

for size in 16 32 64; do
  geometry=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/sorabun.png")
  [ "$geometry" = "${size}x${size}" ] || { echo "${size}x${size} icon is $geometry" >&2; exit 1; }
done
# Every function and object the testing library defines for itself, by its
# linker name (weak ones, such as inline functions and template instances,
# are shared with everything); none may be in the program. Its symbols are
# read from the build's copy, of which the installed one is the stripped form.
defined() { nm --defined-only --extern-only "$1" 2> /dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u; }
testing_symbols=$(defined "$testing")
[ -n "$testing_symbols" ] || { echo "no symbols read from $testing" >&2; exit 1; }
program_symbols=$(defined "$program")
[ -n "$program_symbols" ] || { echo "no symbols read from $program" >&2; exit 1; }
leaked=$(comm -12 <(echo "$testing_symbols") <(echo "$program_symbols"))
if [ -n "$leaked" ]; then
  echo "bin/sorabun holds code of the testing target:" >&2
  echo "$leaked" | c++filt | head -20 >&2
  exit 1
fi
echo "install tree: OK"
