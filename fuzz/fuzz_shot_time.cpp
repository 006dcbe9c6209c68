// The shooting-time reader on arbitrary bytes: as an image held in memory
// (the EXIF walk, then exiv2), as a video file (libavformat), the time texts
// themselves, and the EXIF walk alone. No input crashes, hangs or throws,
// and every time read is one the scale can hold: never before 1601 nor past
// 9999. The walk asks for a bounded number of reads whatever a file's
// offsets and counts claim.

#include "ExifTimes.h"
#include "MemoryBytes.h"
#include "ShotTime.h"
#include "ShotTimeReader.h"

#include "FuzzCheck.h"
#include "FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// 9999-12-31 23:59:59 plus a day of offsets, in ticks since 1601.
constexpr FileTicks kLatest = (253402300799ULL + kSecondsFrom1601To1970 + 86400ULL) * kTicksPerSecond;

void CheckTime(const std::optional<FileTicks>& time)
{
    if (time)
        FUZZ_REQUIRE(*time <= kLatest, "a time past the year 9999");
}

void ReadAsVideo(const std::uint8_t* data, std::size_t size)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp ? tmp : "/tmp") + "/fuzz_shot_time_XXXXXX.mp4";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        return;
    const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (written)
        CheckTime(ReadShotTime(path));
    unlink(path.c_str());
}

// Counts the reads the walk asks for.
class CountedBytes final : public ByteSource {
public:
    explicit CountedBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view Read(std::uint64_t offset, std::size_t size) override
    {
        ++m_reads;
        return m_bytes.Read(offset, size);
    }
    int Reads() const { return m_reads; }

private:
    MemoryBytes m_bytes;
    int m_reads = 0;
};

void WalkExif(std::string_view bytes)
{
    CountedBytes file(bytes);
    const std::optional<ExifTimeTexts> texts = FindExifTimes(file);
    FUZZ_REQUIRE(file.Reads() <= 4096, "the walk asked for more than 4096 reads");
    if (texts && texts->dateTime)
        CheckTime(ExifShotTime(*texts->dateTime, texts->subSec.value_or(""), texts->offset.value_or("")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    const auto* rest = reinterpret_cast<const std::uint8_t*>(input.Rest().data());
    const std::size_t restSize = input.Rest().size();
    switch (mode % 4) {
    case 0:
        CheckTime(ReadImageShotTime(rest, restSize));
        return 0;
    case 1:
        ReadAsVideo(rest, restSize);
        return 0;
    case 2: {
        const std::string_view dateTime = input.Piece();
        const std::string_view subSec = input.Piece();
        const std::string_view offset = input.Piece();
        CheckTime(ExifShotTime(dateTime, subSec, offset));
        CheckTime(IsoCreationTime(input.Rest()));
        return 0;
    }
    default:
        WalkExif(input.Rest());
        return 0;
    }
}
