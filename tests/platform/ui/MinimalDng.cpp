/*
 * Builds a small little-endian DNG in memory, laid out as TIFF: an 8-byte header, the given JPEG,
 * a 64 x 64 mosaic, then the IFDs. Each tag is first made as an Entry holding its already-encoded
 * value bytes. Ifd lays a list of entries out at a given offset. MinimalDng writes the data blocks
 * first, so their offsets are fixed before the IFDs that name them. It measures each IFD by
 * building it once, then builds it again knowing what follows it.
 */
#include "MinimalDng.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

enum Type : std::uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4 };

// An entry before layout: value holds the whole encoded payload, and Ifd decides from its length
// whether it sits inline or after the table.
struct Entry {
    std::uint16_t tag;
    Type type;
    std::uint32_t count;
    std::string value;  // little-endian, count values of type
};

// Keeps only the low 16 bits, low byte first: 0x12345 writes 45 23.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half then high half, so 0x00012345 becomes 45 23 01 00, matching the "II" header.
void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// count is the number of values, not bytes: {2, 2} gives count 2 and four bytes, small enough to
// sit inline.
Entry Shorts(std::uint16_t tag, std::vector<std::uint32_t> values)
{
    std::string bytes;
    for (std::uint32_t value : values)
        Put16(bytes, value);
    return {tag, Short, static_cast<std::uint32_t>(values.size()), bytes};
}

Entry OneLong(std::uint16_t tag, std::uint32_t value)
{
    std::string bytes;
    Put32(bytes, value);
    return {tag, Long, 1, bytes};
}

Entry Bytes(std::uint16_t tag, std::string values)
{
    const auto count = static_cast<std::uint32_t>(values.size());
    return {tag, Byte, count, std::move(values)};
}

// The count includes the NUL appended here, so an 11-character text has count 12 and goes out of
// line.
Entry Text(std::uint16_t tag, const std::string& text)
{
    return {tag, Ascii, static_cast<std::uint32_t>(text.size() + 1), text + '\0'};
}

// An IFD written at offset: its entries, sorted by tag as TIFF wants, then
// the values longer than four bytes.
std::string Ifd(std::vector<Entry> entries, std::uint32_t offset, std::uint32_t next = 0)
{
    // entries is a copy, so this sort leaves the caller's vector in its own order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    std::string table;
    std::string extra;
    // Out-of-line values follow the 2-byte count, 12 bytes per entry and the 4-byte next offset: 3
    // entries at offset 100 put them at 142.
    const std::uint32_t extraAt = offset + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
    Put16(table, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        Put16(table, entry.tag);
        Put16(table, entry.type);
        Put32(table, entry.count);
        // Values of four bytes or less live in the entry itself, zero-padded on the right.
        if (entry.value.size() <= 4) {
            table += entry.value + std::string(4 - entry.value.size(), '\0');
            continue;
        }
        Put32(table, extraAt + static_cast<std::uint32_t>(extra.size()));
        extra += entry.value;
        // Pads each out-of-line value to even length so the next starts on a word boundary.
        if (extra.size() % 2)
            extra += '\0';
    }
    Put32(table, next);
    return table + extra;
}

constexpr int kRawSide = 64;

// A flat grey Bayer mosaic, 16 bits a sample.
std::string RawMosaic()
{
    std::string pixels;
    for (int i = 0; i < kRawSide * kRawSide; ++i)
        Put16(pixels, 0x0800);
    return pixels;
}

std::vector<Entry> RawEntries(std::uint32_t pixelsAt, std::uint32_t pixelsSize)
{
    return {OneLong(254, 0),
            OneLong(256, kRawSide),
            OneLong(257, kRawSide),
            Shorts(258, {16}),
            Shorts(259, {1}),
            Shorts(262, {32803}),  // colour filter array
            OneLong(273, pixelsAt),
            Shorts(277, {1}),
            OneLong(278, kRawSide),
            OneLong(279, pixelsSize),
            Shorts(33421, {2, 2}),
            Bytes(33422, std::string("\x00\x01\x01\x02", 4)),  // RGGB
            Shorts(50717, {0x0FFF})};
}

std::vector<Entry> PreviewEntries(int width, int height, std::uint32_t jpegAt, std::uint32_t jpegSize)
{
    return {OneLong(254, 1),
            OneLong(256, static_cast<std::uint32_t>(width)),
            OneLong(257, static_cast<std::uint32_t>(height)),
            Shorts(258, {8, 8, 8}),
            Shorts(259, {7}),  // JPEG
            Shorts(262, {6}),  // YCbCr
            OneLong(273, jpegAt),
            Shorts(277, {3}),
            OneLong(278, static_cast<std::uint32_t>(height)),
            OneLong(279, jpegSize)};
}

// What every DNG's IFD0 says of the camera and the format.
void AddCameraEntries(std::vector<Entry>& entries, int orientation)
{
    entries.push_back(Text(271, "Sorabun"));
    entries.push_back(Text(272, "Test Camera"));
    entries.push_back(Shorts(274, {static_cast<std::uint32_t>(orientation)}));
    entries.push_back(Bytes(50706, std::string("\x01\x04\x00\x00", 4)));  // DNGVersion 1.4
    entries.push_back(Bytes(50707, std::string("\x01\x01\x00\x00", 4)));  // DNGBackwardVersion
    entries.push_back(Text(50708, "Sorabun Test Camera"));
}

}  // namespace

std::string MinimalDng(const std::string& jpeg, int width, int height, int orientation, DngPreviewPlace place)
{
    // The header, the JPEG and the mosaic first, so that their offsets are
    // known before the IFDs that name them are written.
    std::string file = "II";
    Put16(file, 42);
    const std::string mosaic = RawMosaic();
    const auto jpegAt = static_cast<std::uint32_t>(8);
    const auto jpegSize = static_cast<std::uint32_t>(jpeg.size());
    // The JPEG starts right after the header, at 8. An odd size gets a pad byte: 1001 bytes puts
    // the mosaic at 1010, keeping IFD0 even.
    const std::uint32_t mosaicAt = jpegAt + jpegSize + (jpegSize % 2);
    const auto mosaicSize = static_cast<std::uint32_t>(mosaic.size());
    const std::uint32_t ifd0At = mosaicAt + mosaicSize;
    Put32(file, ifd0At);
    file += jpeg;
    if (jpegSize % 2)
        file += '\0';
    file += mosaic;

    std::vector<Entry> first;
    std::vector<Entry> sub;
    switch (place) {
    case DngPreviewPlace::FirstIfd:
        first = PreviewEntries(width, height, jpegAt, jpegSize);
        sub = RawEntries(mosaicAt, mosaicSize);
        break;
    case DngPreviewPlace::SubIfd:
        first = RawEntries(mosaicAt, mosaicSize);
        sub = PreviewEntries(width, height, jpegAt, jpegSize);
        break;
    case DngPreviewPlace::Interchange:
        first = RawEntries(mosaicAt, mosaicSize);
        break;
    }
    AddCameraEntries(first, orientation);
    if (place == DngPreviewPlace::Interchange) {
        // Builds IFD0 only to measure it. The next offset is four bytes whatever its value, so the
        // size holds when it is rebuilt with ifd1At.
        const auto ifd1At = static_cast<std::uint32_t>(ifd0At + Ifd(first, ifd0At).size());
        const std::vector<Entry> thumbnail = {OneLong(254, 1), Shorts(259, {6}), OneLong(513, jpegAt),
                                              OneLong(514, jpegSize)};
        return file + Ifd(first, ifd0At, ifd1At) + Ifd(thumbnail, ifd1At);
    }
    // Added before measuring so IFD0's entry count already includes it. Its value stays inline, so
    // setting it later leaves the size unchanged.
    first.push_back(OneLong(330, 0));  // SubIFDs, set below once IFD0's size is known
    const auto subAt = static_cast<std::uint32_t>(ifd0At + Ifd(first, ifd0At).size());
    // Ifd sorted only its own copy, so the placeholder is still last here.
    first.back() = OneLong(330, subAt);
    return file + Ifd(first, ifd0At) + Ifd(sub, subAt);
}
