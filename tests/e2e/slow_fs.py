#!/usr/bin/python3
# A read-only FUSE file system over a folder whose reads of file contents
# take as long as a failing card or a hung network share: each read waits
# SECONDS before it answers. Listing and looking files up stay quick.
#   slow_fs.py SOURCE MOUNTPOINT SECONDS
# Runs in the foreground until it is unmounted or ended; prints "read PATH"
# when a read begins.
import errno
import os
import sys
import time

try:
    import fusepy as fuse  # Debian's name (python3-fusepy)
except ImportError:
    import fuse


class SlowFolder(fuse.Operations):
    def __init__(self, source, seconds):
        self.source = source
        self.seconds = seconds

    def _path(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._path(path))
        except OSError as error:
            raise fuse.FuseOSError(error.errno)
        keys = ("st_mode", "st_nlink", "st_size", "st_uid", "st_gid", "st_atime", "st_mtime", "st_ctime")
        return {key: getattr(st, key) for key in keys}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise fuse.FuseOSError(errno.EROFS)
        return 0

    def read(self, path, size, offset, fh):
        # One write a line: reads of several threads must not interleave.
        sys.stdout.write("read %s\n" % path)
        sys.stdout.flush()
        time.sleep(self.seconds)
        with open(self._path(path), "rb") as f:
            f.seek(offset)
            return f.read(size)


def main():
    source, mountpoint, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    fuse.FUSE(SlowFolder(source, seconds), mountpoint, foreground=True, ro=True)


if __name__ == "__main__":
    main()
