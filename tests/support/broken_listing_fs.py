#!/usr/bin/python3
# A FUSE file system whose folder listing breaks off half way, as a failing
# card's can: its root holds FILES empty files, and each listing's second
# read answers EIO, after the first has handed over what it could.
#   broken_listing_fs.py MOUNTPOINT FILES
# Goes to the background once mounted; ends when unmounted.
import errno
import stat
import sys
import time

try:
    import fusepy as fuse  # Debian's name (python3-fusepy)
except ImportError:
    import fuse


class BrokenListing(fuse.Operations):
    def __init__(self, files):
        self.names = ["f%03d.txt" % i for i in range(files)]
        self.reads = {}
        self.handles = 0
        self.time = time.time()

    def _attributes(self, mode, links):
        return {"st_mode": mode, "st_nlink": links, "st_size": 0,
                "st_atime": self.time, "st_mtime": self.time, "st_ctime": self.time}

    def getattr(self, path, fh=None):
        if path == "/":
            return self._attributes(stat.S_IFDIR | 0o755, 2)
        if path[1:] in self.names:
            return self._attributes(stat.S_IFREG | 0o644, 1)
        raise fuse.FuseOSError(errno.ENOENT)

    def opendir(self, path):
        self.handles += 1
        self.reads[self.handles] = 0
        return self.handles

    def readdir(self, path, fh):
        self.reads[fh] = self.reads.get(fh, 0) + 1
        if self.reads[fh] > 1:
            raise fuse.FuseOSError(errno.EIO)
        # With offsets the kernel asks again for what follows, which fails.
        entries = [".", ".."] + self.names
        return [(name, None, offset) for offset, name in enumerate(entries, 1)]

    def releasedir(self, path, fh):
        self.reads.pop(fh, None)
        return 0


def main():
    mountpoint, files = sys.argv[1], int(sys.argv[2])
    fuse.FUSE(BrokenListing(files), mountpoint, foreground=False, nothreads=True, ro=True)


if __name__ == "__main__":
    main()
