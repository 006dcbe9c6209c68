#!/usr/bin/env bash
# Builds the Debian package of a build folder into a scratch directory and
# checks its files and its dependencies (the libraries found by
# dpkg-shlibdeps and the run-time packages no link shows), and that
# installing it makes Sorabun the default opener of nothing.
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$1

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/sorabun_*_amd64.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libc6 libstdc++6 fonts-ipafont-gothic fonts-symbola qt6-translations-l10n qt6-wayland; do
  if ! grep -qxF "$package" <<< "$names"; then
    echo "Depends lacks $package" >&2
    exit 1
  fi
done
# The decoders' libraries are the module's, which the program loads itself:
# dpkg-shlibdeps must have found them there all the same.
for library in 'libheif1' 'libraw[0-9]' 'libpoppler-qt6-' 'libffmpegthumbnailer' 'libexiv2-' 'libavformat'; do
  if ! grep -q "^$library" <<< "$names"; then
    echo "Depends lacks the module's $library" >&2
    exit 1
  fi
done

recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw fonts-noto-color-emoji <<< "$recommends" || { echo "Recommends lacks fonts-noto-color-emoji" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/sorabun ./usr/lib/sorabun/libsorabun-media.so ./usr/share/applications/sorabun.desktop \
            ./usr/share/icons/hicolor/32x32/apps/sorabun.png ./usr/share/doc/sorabun/copyright \
            ./usr/share/kio/servicemenus/sorabun-rename.desktop ./usr/libexec/sorabun/nautilus-script \
            ./usr/libexec/sorabun/add-thunar-action; do
  grep -qxF "$path" <<< "$contents" || { echo "package lacks $path" >&2; exit 1; }
done
# Stripped: the debug information stays in the build folder.
dpkg-deb -x "$deb" "$out/root"
if file "$out/root/usr/bin/sorabun" | grep -q 'not stripped'; then
  echo "usr/bin/sorabun is not stripped" >&2
  exit 1
fi
# Installing must take no kind of file over: for every kind, the program
# `xdg-mime query default` names is the same before and after the package's
# files are in place. Where no desktop names a default, xdg-mime takes the
# first entry of the desktop database, which is sorted by name, so the
# stand-ins are named to sort after "sorabun": vim, vlc, a PDF viewer, an
# image viewer and Thunar. Any kind the package's own entries register is
# checked too, and the check itself is checked: an entry of that name that
# registers for the stand-ins' kinds must be seen taking them over.
opener()  # DATA_DIR KIND
{
  env -i PATH="$PATH" HOME="$out/home" XDG_CONFIG_DIRS="$out/etc" XDG_DATA_DIRS="$1" \
    xdg-mime query default "$2"
}
openers()  # DATA_DIR KIND...: one "KIND OPENER" line a kind
{
  local data=$1 kind
  shift
  update-desktop-database "$data/applications"
  for kind in "$@"; do
    echo "$kind $(opener "$data" "$kind")"
  done
}
# A stand-in runs a program that exists: xdg-mime passes over a default whose
# program is missing.
stand_in()  # DATA_DIR NAME KIND...
{
  local data=$1 name=$2
  shift 2
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true %%U\nMimeType=%s;\n' "$name" "$(IFS=';'; echo "$*")" \
    > "$data/applications/$name.desktop"
}
stand_ins()  # DATA_DIR SETTING
{
  mkdir -p "$1/applications"
  stand_in "$1" vim text/plain text/x-csrc text/markdown
  stand_in "$1" vlc video/mp4 video/quicktime video/x-matroska video/webm audio/mpeg
  stand_in "$1" zathura application/pdf
  stand_in "$1" viewnior image/jpeg image/png image/heic image/webp image/tiff
  case $2 in
    "Thunar alone") stand_in "$1" thunar inode/directory ;;
    "Files and Thunar"|"a desktop's defaults") stand_in "$1" org.gnome.Nautilus inode/directory; stand_in "$1" thunar inode/directory ;;
  esac
  if [ "$2" = "a desktop's defaults" ]; then
    printf '[Default Applications]\ninode/directory=thunar.desktop\ntext/plain=vim.desktop\n' > "$1/applications/mimeapps.list"
  fi
}
kinds_of()  # DESKTOP_FILE...: the kinds they register, one a line
{
  sed -n 's/^MimeType=//p' "$@" | tr ';' '\n' | sed '/^$/d'
}
mkdir -p "$out/home" "$out/etc"
package_share=$out/root/usr/share
package_kinds=$(find "$package_share" -name '*.desktop' -path '*/applications/*' -exec sed -n 's/^MimeType=//p' {} + \
  | tr ';' '\n' | sed '/^$/d')
for setting in "no file manager" "Thunar alone" "Files and Thunar" "a desktop's defaults"; do
  data=$out/data-$RANDOM
  stand_ins "$data" "$setting"
  mapfile -t kinds < <({ kinds_of "$data"/applications/*.desktop; echo "$package_kinds"; echo inode/directory; } \
    | sed '/^$/d' | sort -u)
  before=$(openers "$data" "${kinds[@]}")
  cp -r "$package_share"/. "$data"/
  after=$(openers "$data" "${kinds[@]}")
  echo "default openers of ${#kinds[@]} kinds, $setting: $(grep -c ' .' <<< "$before") named before, the same after"
  if [ "$before" != "$after" ]; then
    echo "installing changed the default openers ($setting):" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
  fi
done

data=$out/data-control
stand_ins "$data" "no file manager"
mapfile -t kinds < <(kinds_of "$data"/applications/*.desktop | sort -u)
stand_in "$data" sorabun "${kinds[@]}"
taken=$(openers "$data" "${kinds[@]}" | grep -c ' sorabun\.desktop$' || true)
if [ "$taken" != "${#kinds[@]}" ]; then
  echo "the check sees nothing: an entry named sorabun registered for ${#kinds[@]} kinds became the opener of $taken" >&2
  exit 1
fi

echo "package: OK ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
