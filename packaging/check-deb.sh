#!/usr/bin/env bash
# Builds the Debian package of a build folder into a scratch directory and
# checks its files and its dependencies: the libraries found by
# dpkg-shlibdeps and the run-time packages no link shows.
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

recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw fonts-noto-color-emoji <<< "$recommends" || { echo "Recommends lacks fonts-noto-color-emoji" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/sorabun ./usr/share/applications/sorabun.desktop \
            ./usr/share/icons/hicolor/32x32/apps/sorabun.png ./usr/share/doc/sorabun/copyright; do
  grep -qxF "$path" <<< "$contents" || { echo "package lacks $path" >&2; exit 1; }
done
# Stripped: the debug information stays in the build folder.
dpkg-deb -x "$deb" "$out/root"
if file "$out/root/usr/bin/sorabun" | grep -q 'not stripped'; then
  echo "usr/bin/sorabun is not stripped" >&2
  exit 1
fi
# Installing must not take folders over: the folder opener xdg-mime names is
# the same before and after the package's menu entry is in place. Where no
# desktop names a default, xdg-mime takes the first entry of the cache, which
# is sorted by name, so a root with Thunar alone and one with no file manager
# at all are the ones an entry registered for folders would change.
opener()
{
  env -i PATH="$PATH" HOME="$out/home" XDG_CONFIG_DIRS="$out/etc" XDG_DATA_DIRS="$1" \
    xdg-mime query default inode/directory
}
# A stand-in runs a program that exists: xdg-mime passes over a default whose
# program is missing.
stand_in()
{
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true %%U\nMimeType=inode/directory;\n' "$2" \
    > "$1/applications/$2.desktop"
}
mkdir -p "$out/home" "$out/etc"
for setting in "no file manager" "Thunar alone" "Files and Thunar" "a desktop's default"; do
  root=$out/root-$RANDOM
  mkdir -p "$root/applications"
  case $setting in
    "Thunar alone") stand_in "$root" thunar ;;
    "Files and Thunar"|"a desktop's default") stand_in "$root" org.gnome.Nautilus; stand_in "$root" thunar ;;
  esac
  if [ "$setting" = "a desktop's default" ]; then
    printf '[Default Applications]\ninode/directory=thunar.desktop\n' > "$root/applications/mimeapps.list"
  fi
  update-desktop-database "$root/applications"
  before=$(opener "$root")
  cp "$out/root/usr/share/applications/sorabun.desktop" "$root/applications/"
  update-desktop-database "$root/applications"
  after=$(opener "$root")
  echo "default folder opener, $setting: before '$before', after '$after'"
  [ "$before" = "$after" ] \
    || { echo "installing made '$after' the folder opener instead of '$before' ($setting)" >&2; exit 1; }
done

echo "package: OK ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
