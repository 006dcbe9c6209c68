#include "CompanionGroups.h"

#include "AsciiCase.h"
#include "TextForms.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// Lower is more the photo itself. A camera's thumbnail (THM) and a GoPro's
// low-resolution copy (LRV) are pictures and films too, but never the photo:
// they rank with the sidecars.
enum class MemberRank { Raw, Heif, Jpeg, OtherImage, Video, Other };

constexpr std::array kRaw{"cr2", "cr3", "nef", "nrw", "arw", "sr2", "raf", "orf",
                          "rw2", "pef", "dng", "srw", "x3f", "3fr", "iiq"};
constexpr std::array kHeif{"heic", "heif", "hif", "avif"};
constexpr std::array kJpeg{"jpg", "jpeg", "jpe", "jfif"};
constexpr std::array kOtherImage{"png", "gif", "bmp", "tif", "tiff", "webp", "jxl",
                                 "jp2", "psd", "tga", "ppm", "pgm", "pbm", "pnm", "exr"};
constexpr std::array kVideo{"mp4", "mov", "m4v", "avi", "mkv", "mts", "m2ts", "mpg",
                            "mpeg", "wmv", "webm", "3gp", "mxf", "flv"};

constexpr std::string_view kSidecar = ".xmp";

template <std::size_t N>
bool IsOneOf(std::string_view extension, const std::array<const char*, N>& list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* entry) { return EqualIgnoringAsciiCase(extension, entry); });
}

// Where the name's own part ends: at its last dot, unless that dot leads or
// there is none. '.' is never the trail byte of a Shift_JIS or EUC-JP
// character, so the bytes can be searched as they are.
std::size_t StemLength(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return name.size();
    return dot;
}

MemberRank RankOf(std::string_view name)
{
    const std::size_t stem = StemLength(name);
    if (stem == name.size())
        return MemberRank::Other;
    const std::string_view extension = name.substr(stem + 1);
    if (IsOneOf(extension, kRaw))
        return MemberRank::Raw;
    if (IsOneOf(extension, kHeif))
        return MemberRank::Heif;
    if (IsOneOf(extension, kJpeg))
        return MemberRank::Jpeg;
    if (IsOneOf(extension, kOtherImage))
        return MemberRank::OtherImage;
    if (IsOneOf(extension, kVideo))
        return MemberRank::Video;
    return MemberRank::Other;
}

bool IsSidecarName(std::string_view name)
{
    return name.size() > kSidecar.size() && EqualIgnoringAsciiCase(name.substr(name.size() - kSidecar.size()), kSidecar);
}

class Grouping {
public:
    explicit Grouping(const std::vector<CString>& names) : m_names(names)
    {
        m_byName.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            m_byName.emplace(names[i].Bytes(), i);
    }

    // The stem of the group name i belongs to: a sidecar follows the member
    // it is named after (a sidecar's sidecar too), anything else is its own.
    std::string_view GroupStem(std::size_t i) const
    {
        std::string_view name = m_names[i].Bytes();
        while (IsSidecarName(name)) {
            const std::string_view member = name.substr(0, name.size() - kSidecar.size());
            if (m_byName.find(member) == m_byName.end())
                break;
            name = member;
        }
        return name.substr(0, StemLength(name));
    }

    // Whether a is more the group's photo than b.
    bool Before(std::size_t a, std::size_t b) const
    {
        const MemberRank rankA = RankOf(m_names[a].Bytes());
        const MemberRank rankB = RankOf(m_names[b].Bytes());
        if (rankA != rankB)
            return rankA < rankB;
        const std::string keyA = SortKey(m_names[a].Bytes(), m_names[a].Lean());
        const std::string keyB = SortKey(m_names[b].Bytes(), m_names[b].Lean());
        if (keyA != keyB)
            return keyA < keyB;
        return a < b;
    }

private:
    const std::vector<CString>& m_names;
    // Names are unique in a folder; a list that repeats one keeps its first.
    std::unordered_map<std::string_view, std::size_t> m_byName;
};

}  // namespace

std::vector<CompanionGroup> GroupCompanions(const std::vector<CString>& names)
{
    const Grouping grouping(names);
    std::vector<CompanionGroup> groups;
    std::unordered_map<std::string_view, std::size_t> groupOfStem;
    groupOfStem.reserve(names.size());
    std::vector<std::vector<std::size_t>> members;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view stem = grouping.GroupStem(i);
        const auto [found, added] = groupOfStem.emplace(stem, members.size());
        if (added)
            members.emplace_back();
        members[found->second].push_back(i);
    }
    groups.reserve(members.size());
    for (const std::vector<std::size_t>& group : members) {
        const std::size_t primary = *std::min_element(group.begin(), group.end(), [&](std::size_t a, std::size_t b) { return grouping.Before(a, b); });
        CompanionGroup made;
        made.primary = primary;
        made.stemLength = grouping.GroupStem(primary).size();
        for (std::size_t member : group) {
            if (member != primary)
                made.companions.push_back(member);
        }
        groups.push_back(std::move(made));
    }
    std::sort(groups.begin(), groups.end(), [](const CompanionGroup& a, const CompanionGroup& b) { return a.primary < b.primary; });
    return groups;
}

CString CompanionNewName(const CString& base, const CString& member, std::size_t stemLength)
{
    const CString suffix = member.Mid(static_cast<int>(stemLength));
    if (HoldsUndecodableByte(suffix.Bytes(), suffix.Lean()))
        return base + suffix;
    return base + ShownForm(suffix);
}
