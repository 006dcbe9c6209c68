#!/usr/bin/env bash
# Installs a build folder into a scratch directory and checks what a person
# gets: exactly the expected files, a menu entry and an AppStream description
# that their validators accept, icons of the sizes their folders name.
# The program holds no code of the framework's testing target.
# Usage: check-install.sh BUILD_DIR APPSTREAM_ID TESTING_LIBRARY
set -euo pipefail
build=$1
id=$2
testing=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null
root=$stage/usr

expected=$(printf '%s\n' \
  bin/sorabun \
  share/applications/sorabun.desktop \
  share/doc/sorabun/copyright \
  share/icons/hicolor/16x16/apps/sorabun.png \
  share/icons/hicolor/32x32/apps/sorabun.png \
  share/icons/hicolor/64x64/apps/sorabun.png \
  "share/metainfo/$id.metainfo.xml" | sort)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  echo "installed files differ from the expected list:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi

[ -x "$root/bin/sorabun" ] || { echo "bin/sorabun is not executable" >&2; exit 1; }

desktop=$root/share/applications/sorabun.desktop
desktop-file-validate "$desktop"
# The menu starts it with nothing; "Open With" hands it local paths, the
# way its command line takes them.
exec_line=$(grep '^Exec=' "$desktop")
[ "$exec_line" = 'Exec=sorabun %F' ] || { echo "$exec_line, expected Exec=sorabun %F" >&2; exit 1; }
mime_types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n')
for type in image/jpeg image/heic video/mp4 application/pdf; do
  grep -qxF "$type" <<< "$mime_types" || { echo "MimeType lacks $type" >&2; exit 1; }
done
! grep -qxF inode/directory <<< "$mime_types" \
  || { echo "MimeType names inode/directory, which makes Sorabun a folder opener" >&2; exit 1; }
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
# are shared with everything); none may be in the installed program.
defined() { nm --defined-only --extern-only "$1" 2> /dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u; }
testing_symbols=$(defined "$testing")
[ -n "$testing_symbols" ] || { echo "no symbols read from $testing" >&2; exit 1; }
program_symbols=$(defined "$root/bin/sorabun")
[ -n "$program_symbols" ] || { echo "no symbols read from bin/sorabun" >&2; exit 1; }
leaked=$(comm -12 <(echo "$testing_symbols") <(echo "$program_symbols"))
if [ -n "$leaked" ]; then
  echo "bin/sorabun holds code of the testing target:" >&2
  echo "$leaked" | c++filt | head -20 >&2
  exit 1
fi
echo "install tree: OK"
