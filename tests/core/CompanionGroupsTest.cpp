/*
 * Checks GroupCompanions, which groups a folder's names by stem (the bytes before the last dot)
 * and picks a primary for each group. Also checks CompanionNewName, which builds a companion's new
 * name from a new base and the companion's own suffix. Write turns the index-based groups into
 * names so each listing can be compared as text. The listings show that a RAW or a film leads
 * whatever order the list has. They also show that sidecars such as ".CR2.xmp" join their member's
 * group, and that stems differing in case stay apart.
 */
#include "CompanionGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A group written as its primary, then its companions in the order listed.
using Written = std::vector<std::string>;

// The indices in each group point into names; the primary is written first, then the companions in
// the order group.companions holds them.
std::vector<Written> Write(const std::vector<CString>& names, const std::vector<CompanionGroup>& groups)
{
    std::vector<Written> written;
    for (const CompanionGroup& group : groups) {
        Written one{names[group.primary].Bytes()};
        for (std::size_t companion : group.companions)
            one.push_back(names[companion].Bytes());
        written.push_back(one);
    }
    return written;
}

struct Listing {
    const char* label;
    std::vector<const char8_t*> names;  // as a camera or a phone leaves them
    std::vector<Written> groups;
};

TEST(CompanionGroups, GroupsRealFolderListings)
{
    const Listing listings[] = {
        {"Canon RAW+JPEG with darktable and Lightroom sidecars",
         {u8"IMG_0001.CR2", u8"IMG_0001.CR2.xmp", u8"IMG_0001.JPG", u8"IMG_0001.xmp", u8"IMG_0002.CR2", u8"IMG_0002.JPG", u8"IMG_0003.JPG"},
         {{"IMG_0001.CR2", "IMG_0001.CR2.xmp", "IMG_0001.JPG", "IMG_0001.xmp"}, {"IMG_0002.CR2", "IMG_0002.JPG"}, {"IMG_0003.JPG"}}},
        {"Canon movie with its thumbnail; the JPEG-coded THM never leads",
         {u8"MVI_0003.MP4", u8"MVI_0003.THM", u8"IMG_0004.CR3"},
         {{"MVI_0003.MP4", "MVI_0003.THM"}, {"IMG_0004.CR3"}}},
        {"Nikon: the JPEG listed first, the NEF still leads",
         {u8"DSC_1234.JPG", u8"DSC_1234.NEF", u8"DSC_1234.NEF.xmp"},
         {{"DSC_1234.NEF", "DSC_1234.JPG", "DSC_1234.NEF.xmp"}}},
        {"Sony ARW with its JPEG, lower-case extensions",
         {u8"DSC01234.arw", u8"DSC01234.jpg"},
         {{"DSC01234.arw", "DSC01234.jpg"}}},
        {"Fujifilm RAF, a HIF and a JPEG of one shot",
         {u8"DSCF0001.HIF", u8"DSCF0001.JPG", u8"DSCF0001.RAF"},
         {{"DSCF0001.RAF", "DSCF0001.HIF", "DSCF0001.JPG"}}},
        {"iPhone: HEIC with its edit and Live Photo film; the edited copy apart",
         {u8"IMG_0005.AAE", u8"IMG_0005.HEIC", u8"IMG_0005.MOV", u8"IMG_E0005.HEIC", u8"IMG_E0005.MOV"},
         {{"IMG_0005.HEIC", "IMG_0005.AAE", "IMG_0005.MOV"}, {"IMG_E0005.HEIC", "IMG_E0005.MOV"}}},
        {"GoPro: the film leads its low-resolution copy and thumbnail",
         {u8"GOPR0001.JPG", u8"GOPR0002.LRV", u8"GOPR0002.MP4", u8"GOPR0002.THM"},
         {{"GOPR0001.JPG"}, {"GOPR0002.MP4", "GOPR0002.LRV", "GOPR0002.THM"}}},
        {"a film with its subtitles",
         {u8"夏休み.mkv", u8"夏休み.srt"},
         {{"夏休み.mkv", "夏休み.srt"}}},
        {"a PNG leads a text; a film and a document, the film",
         {u8"scan.txt", u8"scan.png", u8"talk.pdf", u8"talk.webm"},
         {{"scan.png", "scan.txt"}, {"talk.webm", "talk.pdf"}}},
        {"nothing ranked: the first by the list's order; a stem in another case is apart",
         {u8"notes.txt", u8"Notes.doc", u8"notes.bak"},
         {{"Notes.doc"}, {"notes.bak", "notes.txt"}}},
        {"same stem, nothing ranked",
         {u8"report.txt", u8"report.bak", u8"report.doc"},
         {{"report.bak", "report.txt", "report.doc"}}},
        {"names without an extension",
         {u8"README", u8"README.txt", u8"Makefile", u8"README.xmp"},
         {{"README", "README.txt", "README.xmp"}, {"Makefile"}}},
        {"several dots: only the last counts",
         {u8"a.b.c.jpg", u8"a.b.c.jpg.xmp", u8"a.b.c.raw.txt", u8"a.b.c.dng", u8"a.b.jpg"},
         {{"a.b.c.raw.txt"}, {"a.b.c.dng", "a.b.c.jpg", "a.b.c.jpg.xmp"}, {"a.b.jpg"}}},
        {"a sidecar without its member goes by its own stem",
         {u8"IMG_0009.CR2.xmp", u8"IMG_0009.CR2.pp3"},
         {{"IMG_0009.CR2.pp3", "IMG_0009.CR2.xmp"}}},
        {"a sidecar's sidecar follows the member",
         {u8"a.jpg", u8"a.jpg.xmp", u8"a.jpg.xmp.xmp"},
         {{"a.jpg", "a.jpg.xmp", "a.jpg.xmp.xmp"}}},
        {"an upper-case sidecar extension joins too",
         {u8"P1000001.RW2", u8"P1000001.RW2.XMP"},
         {{"P1000001.RW2", "P1000001.RW2.XMP"}}},
        {"dot files are not one group of an empty stem",
         {u8".profile", u8".bashrc", u8".bashrc.bak", u8"."},
         {{".profile"}, {".bashrc", ".bashrc.bak"}, {"."}}},
        {"a dot at the end",
         {u8"name.", u8"name.jpg"},
         {{"name.jpg", "name."}}},
        {"the stem is matched as written: case differs, no group",
         {u8"IMG_0010.JPG", u8"img_0010.cr2"},
         {{"IMG_0010.JPG"}, {"img_0010.cr2"}}},
        {"an empty folder", {}, {}},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.label);
        std::vector<CString> names;
        for (const char8_t* name : listing.names)
            names.emplace_back(name);
        // The comparison covers the number of groups, their order, and the order of names within
        // each.
        EXPECT_EQ(Write(names, GroupCompanions(names)), listing.groups);
    }
}

TEST(CompanionGroups, ReadsLegacyNamesByTheirBytes)
{
    // "写真.JPG" and "写真.CR2" in Shift_JIS, and the UTF-8 twin of the JPEG.
    const std::vector<CString> names{
        CString::FromBytes("\x8e\xca\x90\x5e.JPG", FolderLean::Cp932),
        CString::FromBytes("\x8e\xca\x90\x5e.CR2", FolderLean::Cp932),
        CString(u8"写真.JPG"),
    };
    // The two Shift_JIS names share a stem, and the CR2 leads. The UTF-8 "写真.JPG" has different
    // bytes, so it forms a group of its own even though it reads alike. stemLength 4 is the byte
    // length of the Shift_JIS stem.
    const std::vector<CompanionGroup> groups = GroupCompanions(names);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].primary, 1u);
    EXPECT_EQ(groups[0].companions, std::vector<std::size_t>{0});
    EXPECT_EQ(groups[0].stemLength, 4u);
    EXPECT_EQ(groups[1].primary, 2u);
}

TEST(CompanionGroups, CompanionsKeepTheirOwnSuffix)
{
    struct Row {
        const char* label;
        const char8_t* base;
        CString member;
        std::size_t stemLength;
        const char8_t* expected;
    };
    // The member's bytes after stemLength are kept and put after the base, so "IMG_0001.CR2.xmp"
    // with stem length 8 keeps ".CR2.xmp", and "README" with length 6 keeps nothing. A legacy
    // suffix comes out decoded under its lean; bytes that do not decode are copied as they are.
    const Row rows[] = {
        {"the JPEG of a pair", u8"夏", CString(u8"IMG_0001.JPG"), 8, u8"夏.JPG"},
        {"a darktable sidecar keeps both extensions", u8"夏", CString(u8"IMG_0001.CR2.xmp"), 8, u8"夏.CR2.xmp"},
        {"numbered", u8"07 夏", CString(u8"IMG_0001.xmp"), 8, u8"07 夏.xmp"},
        {"a member without an extension", u8"夏", CString(u8"README"), 6, u8"夏"},
        {"a Shift_JIS suffix comes decoded", u8"夏", CString::FromBytes("a.\x8e\xca", FolderLean::Cp932), 1, u8"夏.写"},
        {"an undecodable suffix keeps its bytes", u8"夏", CString::FromBytes("a.t\x81", FolderLean::None), 1, u8"夏.t\x81"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Both sides go through CString(u8...).Bytes() so that the expected text is compared as
        // the same UTF-8 bytes.
        EXPECT_EQ(CompanionNewName(CString(row.base), row.member, row.stemLength).Bytes(), CString(row.expected).Bytes());
    }
}

}  // namespace
