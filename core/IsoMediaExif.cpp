#include "IsoMediaExif.h"

#include "ByteOrder.h"
#include "MemoryBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A photo's boxes are few; a file of thousands is broken or no photo.
constexpr int kMostBoxes = 256;
// HEIF's meta box holds only item tables, a few KiB even for a tiled photo.
constexpr std::uint64_t kLargestMeta = 1 << 20;
constexpr std::uint64_t kLargestFtyp = 1024;
constexpr std::string_view kCanonUuid = "\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48";

constexpr std::array<std::string_view, 13> kHeifBrands = {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm",
                                                         "hevs", "mif1", "msf1", "mif2", "avif", "avis"};

enum class Brand { Heif, Cr3, Other };

struct Box {
    std::string type;
    std::uint64_t payload = 0;  // where the box's contents start
    std::uint64_t end = 0;      // past its last byte
};

enum class Step { Found, End, Broken };

// The box at pos inside a parent that ends at parentEnd (the largest value
// for the file itself, which ends where its bytes do).
Step NextBox(ByteSource& source, std::uint64_t pos, std::uint64_t parentEnd, Box& box)
{
    if (pos == parentEnd)
        return Step::End;
    const std::string_view header = source.Read(pos, 16);
    if (header.empty() && parentEnd == ByteRange{}.end)
        return Step::End;
    if (header.size() < 8)
        return Step::Broken;
    std::uint64_t size = Read32(header, 0, Endian::Big);
    box.type = std::string(header.substr(4, 4));
    std::uint64_t headerSize = 8;
    if (size == 1) {
        if (header.size() < 16)
            return Step::Broken;
        size = ReadUnsigned(header, 8, 8, Endian::Big);
        headerSize = 16;
    } else if (size == 0) {
        // Runs to the parent's end; only the last box of a file may say so.
        if (parentEnd == ByteRange{}.end)
            return Step::Broken;
        size = parentEnd - pos;
    }
    if (size < headerSize || size > parentEnd - pos)
        return Step::Broken;
    box.payload = pos + headerSize;
    box.end = pos + size;
    return Step::Found;
}

// The first child of type inside [begin, end); Broken where the walk fails,
// End where there is none.
Step FindChild(ByteSource& source, std::uint64_t begin, std::uint64_t end, std::string_view type, Box& found)
{
    std::uint64_t pos = begin;
    for (int i = 0; i < kMostBoxes; ++i) {
        const Step step = NextBox(source, pos, end, found);
        if (step != Step::Found || found.type == type)
            return step;
        pos = found.end;
    }
    return Step::Broken;
}

Brand BrandOf(ByteSource& source, const Box& ftyp)
{
    const std::uint64_t size = std::min(ftyp.end - ftyp.payload, kLargestFtyp);
    const std::string_view brands = source.Read(ftyp.payload, static_cast<std::size_t>(size));
    for (std::size_t at = 0; at + 4 <= brands.size(); at += 4) {
        if (at == 4)
            continue;  // the minor version
        const std::string_view brand = brands.substr(at, 4);
        if (brand == "crx ")
            return Brand::Cr3;
        if (std::find(kHeifBrands.begin(), kHeifBrands.end(), brand) != kHeifBrands.end())
            return Brand::Heif;
    }
    return Brand::Other;
}

// Reads a field of a table whose widths its header gives; false past the end.
class Fields {
public:
    explicit Fields(std::string_view bytes) : m_bytes(bytes) {}

    bool Take(std::size_t size, std::uint64_t& value)
    {
        if (size > 8 || m_bytes.size() - m_at < size)
            return false;
        value = ReadUnsigned(m_bytes, m_at, size, Endian::Big);
        m_at += size;
        return true;
    }
    bool Skip(std::size_t size)
    {
        std::uint64_t ignored = 0;
        return size == 0 || Take(size, ignored);
    }
    std::string_view Rest() const { return m_bytes.substr(m_at); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// The id of the first item of type Exif in iinf's contents, 0 when none.
std::optional<std::uint64_t> ExifItemId(std::string_view iinf)
{
    Fields fields(iinf);
    std::uint64_t version = 0, count = 0;
    if (!fields.Take(1, version) || !fields.Skip(3) || !fields.Take(version == 0 ? 2 : 4, count))
        return std::nullopt;
    const std::string_view entries = fields.Rest();
    MemoryBytes source(entries);
    std::uint64_t pos = 0;
    for (std::uint64_t i = 0; i < count && i < kMostBoxes; ++i) {
        Box infe;
        if (NextBox(source, pos, entries.size(), infe) != Step::Found || infe.type != "infe")
            return std::nullopt;
        pos = infe.end;
        Fields item(entries.substr(infe.payload, infe.end - infe.payload));
        std::uint64_t itemVersion = 0, id = 0;
        if (!item.Take(1, itemVersion) || !item.Skip(3))
            return std::nullopt;
        if (itemVersion < 2)
            continue;  // no item type in the oldest entries
        if (!item.Take(itemVersion == 2 ? 2 : 4, id) || !item.Skip(2) || item.Rest().size() < 4)
            return std::nullopt;
        if (item.Rest().substr(0, 4) == "Exif")
            return id;
    }
    return 0;
}

struct Extent {
    int constructionMethod = 0;  // 0: in the file, 1: in meta's idat
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// Where iloc puts the item: one extent, in this file or in idat.
std::optional<Extent> ItemExtent(std::string_view iloc, std::uint64_t wanted)
{
    Fields fields(iloc);
    std::uint64_t version = 0, sizes = 0, more = 0, count = 0;
    if (!fields.Take(1, version) || version > 2 || !fields.Skip(3) || !fields.Take(1, sizes) ||
        !fields.Take(1, more) || !fields.Take(version < 2 ? 2 : 4, count))
        return std::nullopt;
    const std::size_t offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = more >> 4;
    const std::size_t indexSize = version == 0 ? 0 : more & 15;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t id = 0, method = 0, reference = 0, base = 0, extents = 0;
        if (!fields.Take(version < 2 ? 2 : 4, id) || (version > 0 && !fields.Take(2, method)) ||
            !fields.Take(2, reference) || !fields.Take(baseSize, base) || !fields.Take(2, extents))
            return std::nullopt;
        Extent extent{static_cast<int>(method & 15), 0, 0};
        for (std::uint64_t e = 0; e < extents; ++e) {
            std::uint64_t offset = 0, length = 0;
            if (!fields.Skip(indexSize) || !fields.Take(offsetSize, offset) || !fields.Take(lengthSize, length))
                return std::nullopt;
            extent.offset = base + offset;
            extent.length = length;
        }
        if (id != wanted)
            continue;
        // A split item, one in another file, or one built from other items
        // is for a fuller reader; so is a length of 0, "to the end".
        if (extents != 1 || reference != 0 || extent.constructionMethod > 1 || extent.length == 0 ||
            extent.offset > ~extent.length)
            return std::nullopt;
        return extent;
    }
    return std::nullopt;
}

std::optional<IsoMediaExif> HeifExif(ByteSource& file, const Box& meta)
{
    if (meta.end - meta.payload > kLargestMeta)
        return std::nullopt;
    const std::uint64_t metaSize = meta.end - meta.payload;
    const std::optional<std::string_view> read = ReadExactly(file, meta.payload, static_cast<std::size_t>(metaSize));
    if (!read || metaSize < 4)
        return std::nullopt;
    const std::string bytes(*read);  // the file's view ends with its next read
    MemoryBytes children(std::string_view(bytes).substr(4));  // after the full box's version and flags
    const std::uint64_t childrenEnd = metaSize - 4;
    Box iinf, iloc, idat;
    if (FindChild(children, 0, childrenEnd, "iinf", iinf) != Step::Found)
        return std::nullopt;
    const std::optional<std::uint64_t> id = ExifItemId(children.Read(iinf.payload, iinf.end - iinf.payload));
    if (!id)
        return std::nullopt;
    if (*id == 0)
        return IsoMediaExif{};
    if (FindChild(children, 0, childrenEnd, "iloc", iloc) != Step::Found)
        return std::nullopt;
    const std::optional<Extent> extent = ItemExtent(children.Read(iloc.payload, iloc.end - iloc.payload), *id);
    if (!extent)
        return std::nullopt;
    std::uint64_t itemBegin = extent->offset;
    if (extent->constructionMethod == 1) {
        if (FindChild(children, 0, childrenEnd, "idat", idat) != Step::Found ||
            !ByteRange{idat.payload, idat.end}.Holds(extent->offset, extent->length))
            return std::nullopt;
        itemBegin = meta.payload + 4 + idat.payload + extent->offset;
    }
    const ByteRange item{itemBegin, itemBegin + extent->length};
    const std::optional<std::string_view> start = item.Holds(0, 4) ? ReadExactly(file, item.begin, 4) : std::nullopt;
    if (!start)
        return std::nullopt;
    const std::uint64_t headerAt = 4 + std::uint64_t{Read32(*start, 0, Endian::Big)};
    if (!item.Holds(headerAt, 0))
        return std::nullopt;
    return IsoMediaExif{ByteRange{item.begin + headerAt, item.end}, TiffKind::Embedded};
}

std::optional<IsoMediaExif> Cr3Exif(ByteSource& file, const Box& moov)
{
    Box box;
    std::uint64_t pos = moov.payload;
    for (int i = 0; i < kMostBoxes; ++i) {
        if (NextBox(file, pos, moov.end, box) != Step::Found)
            return std::nullopt;
        pos = box.end;
        if (box.type != "uuid")
            continue;
        const std::optional<std::string_view> uuid = ReadExactly(file, box.payload, 16);
        if (!uuid || box.end - box.payload < 16)
            return std::nullopt;
        if (*uuid != kCanonUuid)
            continue;
        Box cmt2;
        if (FindChild(file, box.payload + 16, box.end, "CMT2", cmt2) != Step::Found)
            return std::nullopt;
        return IsoMediaExif{ByteRange{cmt2.payload, cmt2.end}, TiffKind::ExifFirst};
    }
    return std::nullopt;
}

}  // namespace

std::optional<IsoMediaExif> FindIsoMediaExif(ByteSource& file)
{
    Box ftyp;
    if (NextBox(file, 0, ByteRange{}.end, ftyp) != Step::Found || ftyp.type != "ftyp")
        return std::nullopt;
    const Brand brand = BrandOf(file, ftyp);
    if (brand == Brand::Other)
        return std::nullopt;
    Box top;
    if (FindChild(file, ftyp.end, ByteRange{}.end, brand == Brand::Heif ? "meta" : "moov", top) != Step::Found)
        return std::nullopt;
    return brand == Brand::Heif ? HeifExif(file, top) : Cr3Exif(file, top);
}

bool StartsAsIsoMedia(std::string_view head)
{
    return head.size() >= 8 && head.substr(4, 4) == "ftyp";
}
