#!/usr/bin/env bash
# Runs a command on a copy of this checkout inside a minimal root of another
# Debian release, so that one machine checks the build and the tests on the
# releases people run. The root is made once with debootstrap (minbase, plus
# git and make, as a person's fresh machine would be) and kept between runs;
# what the command installs stays in it too.
#
# Usage: tools/debian-root.sh [--keep-build] RELEASE COMMAND...
#   tools/debian-root.sh trixie make check
# --keep-build keeps the copy's build folders from the last run, for a quick
# second try by hand; without it every run builds from nothing, as CI must.
# The roots live in SORABUN_ROOTS (default /var/cache/sorabun/roots).
set -euo pipefail

keep_build=no
if [ "${1:-}" = --keep-build ]; then
  keep_build=yes
  shift
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--keep-build] RELEASE COMMAND..." >&2
  exit 2
fi
release=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "$0: making and entering a Debian root needs root" >&2
  exit 1
fi

here=$(cd "$(dirname "$0")/.." && pwd)
roots=${SORABUN_ROOTS:-/var/cache/sorabun/roots}
root=$roots/$release
mirror=${SORABUN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$roots"

"$here"/tools/setup.sh debootstrap util-linux

# Making the root is one run's job; once made, runs of different checkouts
# share it (apt and dpkg keep their own locks), and each checkout has a copy
# of its own, used by one run at a time.
exec 9> "$roots/$release.lock"
flock 9

# A root is only kept once debootstrap has finished, so an interrupted run
# leaves nothing half made behind.
if [ ! -e "$root/.complete" ]; then
  started=$SECONDS
  rm -rf "$root.new" "$root"
  debootstrap --variant=minbase --include=git,make,ca-certificates "$release" "$root.new" "$mirror" > "$roots/$release.debootstrap.log" 2>&1 || {
    tail -n 20 "$roots/$release.debootstrap.log" >&2
    echo "$0: debootstrap of $release failed; its log is $roots/$release.debootstrap.log" >&2
    exit 1
  }
  touch "$root.new/.complete"
  mv "$root.new" "$root"
  echo "debian-root: made $release in $((SECONDS - started)) s"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
flock -u 9

# The copy holds what git would commit now: tracked files and new ones not
# ignored, never the host's build folders.
name=$(basename "$here")
copy=$root/src/$name
exec 8> "$roots/$release.$name.lock"
flock 8
if [ "$keep_build" = yes ] && [ -d "$copy" ]; then
  find "$copy" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
else
  rm -rf "$copy"
fi
mkdir -p "$copy"
(cd "$here" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' path; do
   [ -e "$path" ] && printf '%s\0' "$path"
 done | tar --null -T - -cf -) | tar -xf - -C "$copy"

# A mount namespace of its own: the root's mounts end with the command, even
# when it is killed, and the host sees none of them.
inside='
root=$1
name=$2
shift 2
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount -t tmpfs tmpfs "$root/run"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c "cd /src/$name && exec \"\$@\"" debian-root "$@"
'
exec unshare --mount --propagation private -- /bin/bash -euo pipefail -c "$inside" debian-root "$root" "$name" "$@"
