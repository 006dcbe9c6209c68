// The EXIF walk over real camera files and over hand-made ones that break
// it in each way a file can: offsets out of their block, blocks cut short,
// directories that point back at themselves, both byte orders, and large
// files of which only the head may be read.

#include "ExifTimes.h"
#include "MemoryBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A failed row shows the texts, not the object's bytes.
void PrintTo(const ExifTimeTexts& texts, std::ostream* out)
{
    // Shows each optional as its text in quotes or as a dash when absent, so a missing field can
    // be told from an empty one in a failure message.
    const auto shown = [](const std::optional<std::string>& text) { return text ? '"' + *text + '"' : "-"; };
    *out << "{" << shown(texts.dateTime) << ", " << shown(texts.subSec) << ", " << shown(texts.offset) << "}";
}

namespace {

// EXIF tag numbers of the original shot's date, its UTC offset and its sub-second digits, and of
// the IFD0 entry that points to the Exif directory.
constexpr std::uint16_t kDateTimeOriginal = 0x9003;
constexpr std::uint16_t kOffsetTimeOriginal = 0x9011;
constexpr std::uint16_t kSubSecTimeOriginal = 0x9291;
constexpr std::uint16_t kExifPointer = 0x8769;
// TIFF field types: 2 is ASCII text, 4 an unsigned 32-bit LONG, 7 UNDEFINED bytes; the rows expect
// times to be taken from ASCII entries only.
constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kUndefined = 7;
// The date every timed file carries: 19 characters, so with its NUL it is 20 bytes and goes to the
// values area rather than inside its entry.
constexpr const char* kShot = "2024:05:01 10:20:30";

enum class Order { Intel, Motorola };

// Writes the low size bytes of value, lowest first for Intel order and highest first for Motorola;
// Number(0x1234, 2, Intel) gives 34 12 and the Motorola form gives 12 34. Callers use sizes 2 and
// 4.
std::string Number(std::uint64_t value, std::size_t size, Order order)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<char>(value >> (8 * i));
        bytes[order == Order::Intel ? i : size - 1 - i] = byte;
    }
    return bytes;
}

// Big-endian form for the length fields of JPEG segments, ISO boxes, RAF headers and PNG chunks,
// which do not follow the TIFF's byte order.
std::string Big(std::uint64_t value, std::size_t size = 4)
{
    return Number(value, size, Order::Motorola);
}

// One directory entry to lay out; count and at let a row write an entry whose count or offset
// disagrees with the bytes it carries.
struct Field {
    std::uint16_t tag = 0;
    std::uint16_t type = kAscii;
    std::string value;                   // the bytes the entry holds or points to
    std::optional<std::uint32_t> count;  // the value's size unless set
    std::optional<std::uint32_t> at;     // an offset of the test's choosing
};

// The NUL is part of the value and so of the count: "25" becomes 3 bytes, small enough to sit in
// the entry itself.
Field Ascii(std::uint16_t tag, const std::string& text)
{
    return {tag, kAscii, text + '\0', std::nullopt, std::nullopt};
}

// A default shape is a well-formed Intel TIFF with magic 42, empty directories and the Exif
// pointer leading to the real Exif directory.
struct TiffShape {
    TiffShape(Order order = Order::Intel, std::uint16_t magic = 42, std::vector<Field> exif = {},
              std::vector<Field> ifd0 = {}, std::optional<std::uint32_t> exifAt = std::nullopt,
              bool withPointer = true)
        : order(order), magic(magic), exif(std::move(exif)), ifd0(std::move(ifd0)), exifAt(exifAt),
          withPointer(withPointer)
    {
    }

    Order order;
    std::uint16_t magic;
    std::vector<Field> exif;
    std::vector<Field> ifd0;              // beside the Exif pointer
    std::optional<std::uint32_t> exifAt;  // where the pointer leads, unless the real place
    // When false, IFD0 gets no Exif pointer; the exif fields are still laid out after IFD0, but no
    // entry leads to them.
    bool withPointer;
};

// Header, IFD0 at 8 holding the Exif pointer, the Exif directory after it,
// then the values too long to sit in their entries.
std::string Tiff(const TiffShape& shape)
{
    const Order o = shape.order;
    std::vector<Field> ifd0 = shape.ifd0;
    const std::size_t ifd0Count = ifd0.size() + (shape.withPointer ? 1 : 0);
    // The Exif directory follows IFD0: 8 header bytes, IFD0's 2-byte count, 12 bytes per entry and
    // its 4-byte link; with only the pointer in IFD0 that is 8 + 2 + 12 + 4 = 26.
    const std::uint32_t exifOffset = static_cast<std::uint32_t>(8 + 2 + 12 * ifd0Count + 4);
    // The pointer is appended after the row's own IFD0 fields as one LONG; exifAt changes only
    // where it leads, while the Exif directory itself stays at exifOffset.
    if (shape.withPointer)
        ifd0.push_back({kExifPointer, kLong, Number(shape.exifAt.value_or(exifOffset), 4, o), 1, std::nullopt});
    // The values area starts right after the Exif directory; for TimedTiff's three fields that is
    // 26 + 2 + 36 + 4 = 68.
    std::uint32_t valuesAt = static_cast<std::uint32_t>(exifOffset + 2 + 12 * shape.exif.size() + 4);
    std::string values;
    // Writes the entry count, then tag, type and count per field, then the row's own offset, the
    // value padded to 4 bytes, or an offset into values. values is shared by reference, so IFD0's
    // long values come before the Exif directory's because IFD0 is laid out first, and both
    // directories must be built before values is joined on.
    const auto directory = [&](const std::vector<Field>& fields) {
        std::string bytes = Number(fields.size(), 2, o);
        for (const Field& field : fields) {
            bytes += Number(field.tag, 2, o) + Number(field.type, 2, o);
            bytes += Number(field.count.value_or(static_cast<std::uint32_t>(field.value.size())), 4, o);
            // A row's own offset is written as it stands and adds nothing to values, which lets an
            // entry point outside the block.
            if (field.at) {
                bytes += Number(*field.at, 4, o);
            } else if (field.value.size() <= 4) {
                bytes += field.value + std::string(4 - field.value.size(), '\0');
            } else {
                // Offsets count from the TIFF's first byte, as valuesAt does; TimedTiff's date
                // lands at 68 and its offset text at 88.
                bytes += Number(valuesAt + values.size(), 4, o);
                values += field.value;
            }
        }
        // A zero link ends the directory chain.
        return bytes + Number(0, 4, o);
    };
    const std::string first = directory(ifd0);
    const std::string exif = directory(shape.exif);
    // The byte-order mark, the magic number in that order, and IFD0's offset of 8, so IFD0 starts
    // right after the header.
    const std::string header = (o == Order::Intel ? "II" : "MM") + Number(shape.magic, 2, o) + Number(8, 4, o);
    return header + first + exif + values;
}

std::string TimedTiff(Order order = Order::Intel)
{
    // The date and the offset text go to the values area, while the sub-second "25" fits inside
    // its entry.
    return Tiff({order, 42, {Ascii(kDateTimeOriginal, kShot), Ascii(kSubSecTimeOriginal, "25"),
                             Ascii(kOffsetTimeOriginal, "+09:00")}});
}

std::string Segment(unsigned char marker, const std::string& payload)
{
    // The length counts its own 2 bytes and the payload but not the marker; a 14-byte payload
    // gives a length of 16.
    return std::string("\xFF") + static_cast<char>(marker) + Big(payload.size() + 2, 2) + payload;
}

// A JPEG's segments around its APP1 (none where app1 is empty), then the
// picture data.
std::string JpegAround(const std::string& app1)
{
    // app1 is placed after the first segment and before the later ones; the 200 filler bytes
    // follow the last segment and come before the closing marker.
    return "\xFF\xD8" + Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)) + app1 +
        Segment(0xDB, std::string(65, '\x01')) + Segment(0xDA, std::string(6, '\0')) + std::string(200, '\x55') +
        "\xFF\xD9";
}

std::string Jpeg(const std::string& tiff)
{
    // The APP1 payload is the six-byte "Exif\0\0" prefix and then the TIFF; offsets inside the
    // TIFF count from the TIFF's first byte, not the file's.
    return JpegAround(Segment(0xE1, std::string("Exif\0\0", 6) + tiff));
}

std::string Box(const std::string& type, const std::string& payload)
{
    // The 4-byte size counts the 8-byte header of size and type as well as the payload.
    return Big(8 + payload.size()) + type + payload;
}

std::string FullBox(const std::string& type, int version, const std::string& payload)
{
    // A full box puts a version byte and three zero flag bytes before its payload.
    return Box(type, std::string(1, static_cast<char>(version)) + std::string(3, '\0') + payload);
}

enum class ExifOffset { Apple, Zero };

// A HEIC whose Exif item (id 1) sits in mdat; extentAt moves where iloc says it is.
std::string Heic(const std::string& tiff, ExifOffset layout, std::optional<std::uint32_t> extentAt = std::nullopt)
{
    // Apple puts a 4-byte 6 and the "Exif\0\0" prefix before the TIFF, Zero a 4-byte 0 right
    // before it; the number tells how far past itself the TIFF begins.
    const std::string item = layout == ExifOffset::Apple ? Big(6) + std::string("Exif\0\0", 6) + tiff : Big(0) + tiff;
    const std::string ftyp = Box("ftyp", "heic" + Big(0) + "mif1heic");
    // One item info entry, version 2: item id 1, protection index 0, item type "Exif" and an empty
    // name.
    const std::string infe = FullBox("infe", 2, Big(1, 2) + Big(0, 2) + "Exif" + std::string(1, '\0'));
    const std::string iinf = FullBox("iinf", 0, Big(1, 2) + infe);
    // meta takes the item's offset so it can be built twice; the offset is always 4 bytes, so the
    // box's size does not depend on its value.
    const auto meta = [&](std::uint32_t offset) {
        const std::string iloc =
            FullBox("iloc", 0, "\x44" + std::string(1, '\0') + Big(1, 2) + Big(1, 2) + Big(0, 2) + Big(1, 2) +
                                   Big(offset) + Big(item.size()));
        return FullBox("meta", 0, FullBox("hdlr", 0, Big(0) + "pict" + std::string(13, '\0')) + iinf + iloc);
    };
    // The item sits after ftyp, the meta box and mdat's own 8-byte header; meta(0) has the same
    // size as the final meta, so the sum is exact.
    const std::uint32_t itemAt = static_cast<std::uint32_t>(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(extentAt.value_or(itemAt)) + Box("mdat", item);
}

std::string Raf(const std::string& jpeg, std::uint32_t lengthClaimed = 0)
{
    // The header text is padded to 84 bytes, where the JPEG's offset (160) and length follow
    // big-endian; it is then padded to 160 and the JPEG follows. A nonzero lengthClaimed replaces
    // the true length.
    std::string header = "FUJIFILMCCD-RAW 0201FF383501";
    header.resize(84, '\0');
    const std::uint32_t at = 160;
    header += Big(at) + Big(lengthClaimed ? lengthClaimed : jpeg.size());
    header.resize(at, '\0');
    return header + jpeg;
}

std::string Cr3(const std::string& exifFirstTiff)
{
    // The box with this fixed id holds CMT1 and CMT2; another uuid box comes first in moov, so
    // only the id tells the two apart. CMT1 is a TIFF with an empty IFD0 and no Exif pointer, and
    // CMT2 holds the row's directory as its first one.
    const std::string uuid("\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48", 16);
    const std::string canon =
        Box("uuid", uuid + Box("CMT1", Tiff({Order::Intel, 42, {}, {}, std::nullopt, false})) +
                        Box("CMT2", exifFirstTiff));
    return Box("ftyp", "crx " + Big(1) + "crx isom") + Box("moov", Box("uuid", std::string(16, 'x')) + canon) +
        Box("mdat", std::string(64, '\0'));
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    // The length counts only the data; the four trailing bytes sit where a CRC goes and are not
    // one, yet the rows still expect the times to be found.
    return Big(data.size()) + type + data + "CRC!";
}

// A PNG of one pixel whose extra chunks sit before or after its data.
std::string Png(const std::string& before, const std::string& after = "")
{
    const std::string header = PngChunk("IHDR", Big(1) + Big(1) + std::string("\x08\x02\0\0\0", 5));
    // The signature, an IHDR chunk for one pixel, then before, IDAT, after and IEND in that order.
    return std::string("\x89PNG\r\n\x1a\n", 8) + header + before + PngChunk("IDAT", std::string(12, '\x33')) + after +
        PngChunk("IEND", "");
}

std::string RiffChunk(const std::string& type, const std::string& data)
{
    // The little-endian size counts the data only; odd data gets one pad byte the size leaves out,
    // so 7 bytes of data take 8 in the file.
    return type + Number(data.size(), 4, Order::Intel) + data + std::string(data.size() % 2, '\0');
}

std::string Webp(const std::string& chunks)
{
    const std::string body = "WEBP" + RiffChunk("VP8X", std::string(10, '\0')) +
        RiffChunk("VP8 ", std::string(31, '\x21')) + chunks;
    // The RIFF size counts everything after itself, starting with "WEBP"; the VP8X and "VP8 "
    // chunks come before the chunks under test.
    return "RIFF" + Number(body.size(), 4, Order::Intel) + body;
}

// A directory that is itself the first one, as CR3's CMT2 holds it.
std::string ExifFirst(const std::vector<Field>& fields)
{
    // IFD0 laid out with no pointer is the Exif directory at 8.
    return Tiff({Order::Intel, 42, {}, fields, std::nullopt, false});
}

// Parts left out stay empty, so Times({}) stands for a file read through that holds no time.
ExifTimeTexts Times(std::optional<std::string> date, std::optional<std::string> subSec = std::nullopt,
                    std::optional<std::string> offset = std::nullopt)
{
    return {std::move(date), std::move(subSec), std::move(offset)};
}

// What TimedTiff holds, whatever container is built around it.
const ExifTimeTexts kTimed = Times(kShot, "25", "+09:00");

// An empty expected means FindExifTimes is to return nothing, which differs from a result whose
// three texts are all empty.
struct Row {
    const char* label;
    std::string bytes;
    std::optional<ExifTimeTexts> expected;
};

// Reads the bytes through a MemoryBytes source, the same entry point the large-file test calls
// with its own source.
std::optional<ExifTimeTexts> Find(const std::string& bytes)
{
    MemoryBytes source(bytes);
    return FindExifTimes(source);
}

TEST(ExifTimes, HandMadeFilesOfEveryKind)
{
    const std::string jpeg = Jpeg(TimedTiff());
    const std::string timed = TimedTiff();
    // Times({}) rows are files the reader understands that hold no time; the MP4 and the empty
    // input get no result at all. In the RW2 row with the 0x2E entry, the raw's Exif has only the
    // sub-second "50"; the date and offset come from the JPEG inside, whose own "25" does not
    // replace the raw's "50".
    const Row rows[] = {
        {"JPEG, Intel order", jpeg, kTimed},
        {"JPEG, Motorola order", Jpeg(TimedTiff(Order::Motorola)), kTimed},
        {"JPEG without EXIF", JpegAround(""), Times({})},
        {"JPEG with XMP only", JpegAround(Segment(0xE1, "http://ns.adobe.com/xap/1.0/" + std::string(1, '\0'))),
         Times({})},
        {"JPEG with no APP1 reaches its picture data", "\xFF\xD8" + Segment(0xDA, "") + "\xFF\xD9", Times({})},
        {"TIFF", timed, kTimed},
        {"ORF's magic", Tiff({Order::Intel, 0x4F52, {Ascii(kDateTimeOriginal, kShot)}}), Times(kShot)},
        {"ORF's magic, Motorola order", Tiff({Order::Motorola, 0x4F52, {Ascii(kDateTimeOriginal, kShot)}}),
         Times(kShot)},
        {"RW2: the raw's own time", Tiff({Order::Intel, 0x55, {Ascii(kDateTimeOriginal, kShot)}}), Times(kShot)},
        {"RW2: what the raw lacks comes from its JPEG",
         Tiff({Order::Intel, 0x55, {Ascii(kSubSecTimeOriginal, "50")},
               {{0x2E, kUndefined, Jpeg(timed), std::nullopt, std::nullopt}}}),
         Times(kShot, "50", "+09:00")},
        {"HEIC, Apple's offset of 6", Heic(timed, ExifOffset::Apple), kTimed},
        {"HEIC, a zero offset as heif-enc and Samsung write", Heic(timed, ExifOffset::Zero), kTimed},
        {"HEIC, Motorola order, zero offset", Heic(TimedTiff(Order::Motorola), ExifOffset::Zero), kTimed},
        {"RAF", Raf(jpeg), kTimed},
        {"CR3", Cr3(ExifFirst({Ascii(kDateTimeOriginal, kShot), Ascii(kSubSecTimeOriginal, "25")})),
         Times(kShot, "25")},
        {"no Exif directory", Tiff({Order::Intel, 42, {}, {}, std::nullopt, false}), Times({})},
        {"Exif directory without the time", Tiff({Order::Intel, 42, {Ascii(0x829A, "1/60")}}), Times({})},
        {"a short text sits in its entry", Tiff({Order::Intel, 42, {Ascii(kSubSecTimeOriginal, "7")}}),
         Times({}, "7")},
        {"text up to its first NUL", Tiff({Order::Intel, 42, {Ascii(kDateTimeOriginal, std::string(kShot) + '\0' + "junk")}}),
         Times(kShot)},
        {"a date that is no text is no date",
         Tiff({Order::Intel, 42, {{kDateTimeOriginal, kUndefined, std::string(kShot) + '\0', std::nullopt, std::nullopt}}}),
         Times({})},
        {"PNG, eXIf after the pixel data, as ImageMagick writes it", Png("", PngChunk("eXIf", timed)), kTimed},
        {"PNG, eXIf before the pixel data", Png(PngChunk("eXIf", TimedTiff(Order::Motorola))), kTimed},
        {"PNG without EXIF", Png(PngChunk("tEXt", std::string("Comment\0hello", 13))), Times({})},
        {"WebP, EXIF chunk", Webp(RiffChunk("EXIF", timed)), kTimed},
        {"WebP, EXIF chunk after Exif\\0\\0", Webp(RiffChunk("EXIF", std::string("Exif\0\0", 6) + timed)), kTimed},
        {"WebP without EXIF", Webp(RiffChunk("XMP ", "<x:xmpmeta/>")), Times({})},
        {"GIF has no place for EXIF", "GIF89a" + std::string(20, '\0'), Times({})},
        {"BMP has no place for EXIF", "BM" + std::string(60, '\0'), Times({})},
        {"an MP4 is no photo", Box("ftyp", "isom" + Big(0) + "isommp41") + Box("moov", ""), std::nullopt},
        {"empty", "", std::nullopt},
    };
    // Each row is checked on its own, and its label marks any failure.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Find(row.bytes), row.expected);
    }
}

// Whatever a file claims, the walk ends, reads nothing outside the block an
// offset belongs to, and leaves the file to a fuller reader rather than guess.
// The Exif pointer leads to the file's last two bytes, a count of 65535.
std::string EndingInAHugeDirectory()
{
    // A first build gives the TIFF's size; retargeting the pointer changes no byte count, so the
    // appended FF FF lands exactly where the Exif directory is said to start and reads as its
    // entry count, with no entries after it.
    TiffShape shape;
    const std::size_t size = Tiff(shape).size();
    shape.exifAt = static_cast<std::uint32_t>(size);
    return Tiff(shape) + "\xFF\xFF";
}

TEST(ExifTimes, BrokenFilesAreLeftToAFullerReader)
{
    const std::string timed = TimedTiff();
    const std::string jpeg = Jpeg(timed);
    // The APP1 marker's position; its two-byte length follows it.
    const std::size_t app1 = jpeg.find("\xFF\xE1");
    std::string app1PastEnd = jpeg;
    // Setting the length's high byte to 0x7F makes APP1 claim more than 32000 bytes (0x7F00 and
    // up), and the file is then cut 200 bytes after the marker.
    app1PastEnd[app1 + 2] = '\x7F';
    // An offset far past the end of every block these rows build.
    const std::uint32_t outside = 0x7FFFFFF0;
    const std::string heic = Heic(timed, ExifOffset::Zero);
    std::string heicOffsetPastItem = heic;
    // The four bytes after "mdat" are the item's leading number; 0x10000 puts the TIFF's start
    // well past the item's end.
    heicOffsetPastItem.replace(heic.rfind("mdat") + 4, 4, Big(0x10000));
    std::string heicBoxTooSmall = heic;
    // meta's size field sits just before its type; 3 is less than the 8 bytes of its own header.
    heicBoxTooSmall.replace(heic.find("meta") - 4, 4, Big(3));
    // The pointer that leads just past the TIFF lands in the JPEG's later segments: those bytes
    // exist in the file but not in the APP1 block, so offsets must be bounded by the block. The
    // PNG cut at 40 bytes is padded with zeros, so chunks end without an IEND.
    const Row rows[] = {
        {"cut inside the EXIF block", jpeg.substr(0, app1 + 40), std::nullopt},
        {"APP1 claims more bytes than the file has", app1PastEnd.substr(0, app1 + 200), std::nullopt},
        {"a TIFF block that is no TIFF", Jpeg("XX*\0\x08\0\0\0"), std::nullopt},
        {"a JPEG whose segments lose their markers", "\xFF\xD8\x12\x34" + std::string(100, '\0'), std::nullopt},
        {"Exif pointer outside the block", Jpeg(Tiff({Order::Intel, 42, {}, {}, outside})), std::nullopt},
        {"Exif pointer outside the APP1 segment, inside the file",
         Jpeg(Tiff({Order::Intel, 42, {}, {}, static_cast<std::uint32_t>(timed.size() + 4)})), std::nullopt},
        {"date's text outside the block",
         Tiff({Order::Intel, 42, {{kDateTimeOriginal, kAscii, std::string(20, 'x'), std::nullopt, outside}}}),
         std::nullopt},
        {"directory of 65535 entries at the file's end", EndingInAHugeDirectory(), std::nullopt},
        {"Exif pointer of two values",
         Tiff({Order::Intel, 42, {}, {{kExifPointer, kLong, std::string(8, '\0'), 2, std::nullopt}}, std::nullopt,
               false}),
         std::nullopt},
        {"HEIC item whose offset leads past it", heicOffsetPastItem, std::nullopt},
        {"HEIC item placed past the file's end", Heic(timed, ExifOffset::Zero, 0x01000000), std::nullopt},
        {"HEIC box smaller than its own header", heicBoxTooSmall, std::nullopt},
        {"RAF whose JPEG runs past the file's end", Raf(jpeg, 0x00100000), std::nullopt},
        {"CR3 without Canon's box", Box("ftyp", "crx " + Big(1) + "crx ") + Box("moov", ""), std::nullopt},
        {"PNG whose chunks run out before its end", Png("").substr(0, 40) + std::string(40, '\0'), std::nullopt},
        {"PNG chunk longer than the file", Png(PngChunk("eXIf", timed)).substr(0, 60), std::nullopt},
        {"PNG that may keep EXIF as a hex text, which a fuller reader decodes",
         Png(PngChunk("zTXt", std::string("Raw profile type exif\0\0", 23) + "x")), std::nullopt},
        {"WebP chunk past the file's end", Webp(RiffChunk("EXIF", timed)).substr(0, 80), std::nullopt},
    };
    // Every row here expects no result, not an empty one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Find(row.bytes), row.expected);
    }
}

TEST(ExifTimes, DirectoriesThatPointBackEndTheWalk)
{
    // The Exif pointer leads back to IFD0, which holds no time.
    const std::string toIfd0 = Tiff({Order::Intel, 42, {Ascii(kDateTimeOriginal, kShot)}, {}, 8});
    // The Exif pointer leads back to IFD0, already read; the walk stops there and returns empty
    // times rather than no result.
    EXPECT_EQ(Find(toIfd0), Times({}));
    // The Exif directory points at itself: its time is still read, once.
    TiffShape shape{Order::Motorola, 42, {Ascii(kDateTimeOriginal, kShot)}};
    // 8 + 2 + 12 + 4: where the Exif directory starts when IFD0 holds only the pointer; adding
    // entries to the Exif directory does not move it.
    const std::uint32_t exifAt = 8 + 2 + 12 + 4;
    // A LONG in the Exif directory leading to that directory's own offset, so reading it would
    // start the same directory again.
    shape.exif.push_back({kExifPointer, kLong, Number(exifAt, 4, Order::Motorola), 1, std::nullopt});
    EXPECT_EQ(Find(Tiff(shape)), Times(kShot));
}

// A file as large as a camera's RAW or a long burst, whose bytes beyond what
// it was given read as zeros; counts what the walk asked for.
class LargeFile final : public ByteSource {
public:
    // head is the only content; size is the length the file claims.
    LargeFile(std::string head, std::uint64_t size) : m_head(std::move(head)), m_size(size) {}

    // Nothing past size; otherwise the length is cut to what remains, counted into Asked, and
    // filled with zeros and then whatever part of head overlaps. The view points into m_buffer and
    // lasts only until the next Read.
    std::string_view Read(std::uint64_t offset, std::size_t size) override
    {
        if (offset >= m_size)
            return {};
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(size, m_size - offset));
        // Counts the bytes handed back after the cut, not the size asked for.
        m_asked += length;
        m_buffer.assign(length, '\0');
        if (offset < m_head.size())
            m_head.copy(m_buffer.data(), std::min<std::size_t>(length, m_head.size() - offset), offset);
        return m_buffer;
    }
    // Total bytes handed out over all reads, zeros included.
    std::uint64_t Asked() const { return m_asked; }

private:
    std::string m_head;
    std::uint64_t m_size;
    std::string m_buffer;
    std::uint64_t m_asked = 0;
};

TEST(ExifTimes, LargeFilesAreReadOnlyAtTheirHead)
{
    // 4 GiB is 2^32, one more than the largest 32-bit number.
    constexpr std::uint64_t kGiB = 1ULL << 30;
    const std::string timed = TimedTiff();
    const std::string heic = Heic(timed, ExifOffset::Zero);
    const struct {
        const char* label;
        std::string head;
        std::optional<ExifTimeTexts> expected;
    } rows[] = {
        {"JPEG", Jpeg(timed), kTimed},
        {"TIFF-based RAW", timed, kTimed},
        {"RAF", Raf(Jpeg(timed)), kTimed},
        {"HEIC", heic, kTimed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Each file claims 4 GiB though only its head holds data; the times must come from the
        // head, and the walk must ask for fewer than 64 KiB.
        LargeFile file(row.head, 4 * kGiB);
        EXPECT_EQ(FindExifTimes(file), row.expected);
        EXPECT_LT(file.Asked(), 64u * 1024) << "bytes asked for";
    }
}

std::string ReadSample(const std::string& name)
{
    // A sample that fails to open reads as an empty string, which the test stops on.
    std::ifstream in(std::string(SORABUN_CAMERA_SAMPLES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Real files as cameras and phones wrote them, maker notes and all; the
// texts expected are what ExifTool reads from them.
TEST(ExifTimes, RealCameraFiles)
{
    const struct {
        const char* name;
        ExifTimeTexts expected;
    } rows[] = {
        {"Canon_EOS_REBEL_T3i.jpg", Times("2014:03:05 05:28:09", "46")},
        {"Nikon_D5000.jpg", Times("2011:03:12 15:36:11")},
        {"Olympus_E-420.jpg", Times("2017:07:07 13:56:06", "08")},
        {"Pentax_Optio_S4.jpg", Times("2004:09:04 19:52:06")},
        {"Sony_DSC-P12.jpg", Times("2003:08:27 13:09:56")},
        {"exiftool-Panasonic.jpg", Times("2004:08:28 15:55:46")},
        {"Samsung_Galaxy_S24_FE.heic", Times("2025:05:09 11:38:44", "823", "+02:00")},
        {"exiftool-CanonRaw.cr2", Times("2005:08:03 18:59:18")},
        {"exiftool-CanonRaw.cr3", Times("2018:02:21 12:08:56", "21", "+00:00")},
        {"exiftool-DNG.dng", Times("2005:08:03 18:59:18")},
        {"exiftool-FujiFilm.raf", Times("2007:05:22 13:58:30")},
        {"exiftool-Nikon.nef", Times("2004:06:09 16:02:35", "00")},
        {"exiftool-Panasonic.rw2", Times("2008:08:06 15:21:56")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string bytes = ReadSample(row.name);
        // Stops the row when the sample is missing, so an empty input's result is not taken for a
        // wrong answer.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Find(bytes), row.expected);
    }
}

}  // namespace
