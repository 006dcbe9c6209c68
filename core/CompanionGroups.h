#pragma once
// Which files of one folder belong to one photo: a camera's RAW and JPEG of
// the same shot, the editors' sidecars, a video's thumbnail. Renaming one of
// them alone breaks the pair, so with companions on they are listed and
// renamed as one entry, their primary member.

#include "CString.h"

#include <cstddef>
#include <vector>

struct CompanionGroup {
    std::size_t primary = 0;                // an index into the names given
    std::vector<std::size_t> companions;    // the other members, in the order given
    // Every member is the first stemLength bytes of the primary followed by
    // nothing or by a suffix that begins with ".", which it keeps when the
    // group is renamed.
    std::size_t stemLength = 0;
};

// Files whose names are the same up to the last "." are one group
// ("IMG_0001.CR2", "IMG_0001.JPG", "IMG_0001.xmp"); a member's whole name plus
// ".xmp" joins that member's group ("IMG_0001.CR2.xmp"). A name without a
// dot, or whose only dot leads (".profile"), is its own stem. The primary is
// a camera RAW, else HEIC/HEIF/AVIF, else a JPEG, else another image, else a
// video, else the first by the list's order. Every name is in exactly one
// group; a lone file is its own group. Groups come in the order of their
// primaries among the names.
std::vector<CompanionGroup> GroupCompanions(const std::vector<CString>& names);

// The name member takes when its group is renamed to base, base being the
// primary's new name without an extension: base + ".JPG" for "IMG_0001.JPG",
// base + ".CR2.xmp" for "IMG_0001.CR2.xmp". A suffix read in a legacy
// encoding comes decoded, as the kept extension of a renamed file does.
CString CompanionNewName(const CString& base, const CString& member, std::size_t stemLength);
