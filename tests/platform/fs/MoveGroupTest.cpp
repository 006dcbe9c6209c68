/*
 * Checks that MoveGroupIn moves a group of files as one: either every member takes its new name,
 * or the folder ends as it began, with any member that could not be put back reported as stranded.
 * RunScenarios runs each Scenario row in a fresh TempDirectory and injects failures through
 * FailingCalls. It then compares the error, the failed member's index, the stranded indices and a
 * snapshot of the folder. The same table runs under /tmp and on a FAT card image when one can be
 * mounted. A last test gives a member an identity that does not match its file.
 */
#include "MoveGroup.h"

#include "FatCard.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace {

using Files = std::map<std::string, std::string>;

// The system's own first call of each move, except the calls numbered first
// to last (counted from 1), which fail as on a card pulled out.
class FailingCalls : public NoReplaceRename {
public:
    FailingCalls(int first, int last) : m_first(first), m_last(last) {}
    // Every call made through this object is counted, including any made while putting members
    // back. The counter is mutable because the interface's operator() is const.
    int operator()(int folder, const char* from, const char* to) const override
    {
        ++m_calls;
        if (m_calls >= m_first && m_calls <= m_last) {
            // Returns -1 with errno set, as the wrapped call does on failure, so the result's
            // error and cause read as an I/O failure.
            errno = EIO;
            return -1;
        }
        return NoReplaceRename::operator()(folder, from, to);
    }

private:
    int m_first;
    int m_last;
    mutable int m_calls = 0;
};

// The first call already makes m_calls 1, so the range 0..0 never matches and no call fails.
constexpr int kNever = 0;
// Far above any count three members can reach, so once failing starts every later call fails too,
// including any step back.
constexpr int kOnward = 1000;

struct Scenario {
    const char* label;
    Files before;
    std::vector<std::pair<const char*, const char*>> moves;
    int failFirst;  // the calls that fail, from the first move on
    int failLast;
    MoveError expected;
    // Index into moves of the member whose move failed; it is read only when the result is not ok.
    std::size_t failedMember;
    // Indices of members left under their new names because no step back succeeded; empty whenever
    // the folder was restored.
    std::vector<std::size_t> stranded;
    Files after;
};

// A raw file, its JPEG and a sidecar, which must keep matching names after a move.
const Files kPair{{"IMG_0001.CR2", "raw"}, {"IMG_0001.JPG", "jpeg"}, {"IMG_0001.CR2.xmp", "edits"}};
const std::vector<std::pair<const char*, const char*>> kPairToSummer{
    {"IMG_0001.CR2", "summer.CR2"}, {"IMG_0001.JPG", "summer.JPG"}, {"IMG_0001.CR2.xmp", "summer.CR2.xmp"}};

// In the taken-name row the result is NameTaken at member 1, yet the folder is unchanged, so
// member 0 never moved or was put back. The case-change rows matter on the FAT card, where the new
// name matches the old file.
const Scenario kScenarios[] = {
    {"every member moves", kPair, kPairToSummer, kNever, kNever, MoveError::None, 0, {},
     {{"summer.CR2", "raw"}, {"summer.JPG", "jpeg"}, {"summer.CR2.xmp", "edits"}}},
    {"one member's new name taken: nothing moves, the other file kept",
     [] { Files f = kPair; f["summer.JPG"] = "another photo"; return f; }(), kPairToSummer, kNever, kNever,
     MoveError::NameTaken, 1, {},
     [] { Files f = kPair; f["summer.JPG"] = "another photo"; return f; }()},
    {"the second move fails: the first goes back", kPair, kPairToSummer, 2, 2, MoveError::Refused, 1, {}, kPair},
    {"the third move fails: both go back, last first", kPair, kPairToSummer, 3, 3, MoveError::Refused, 2, {}, kPair},
    {"the second move fails and so does every step back: the first stays, named",
     kPair, kPairToSummer, 2, kOnward, MoveError::Refused, 1, {0},
     {{"summer.CR2", "raw"}, {"IMG_0001.JPG", "jpeg"}, {"IMG_0001.CR2.xmp", "edits"}}},
    {"a change of letter case for each member",
     {{"img_0002.cr2", "raw"}, {"img_0002.jpg", "jpeg"}},
     {{"img_0002.cr2", "IMG_0002.cr2"}, {"img_0002.jpg", "IMG_0002.jpg"}}, kNever, kNever, MoveError::None, 0, {},
     {{"IMG_0002.cr2", "raw"}, {"IMG_0002.jpg", "jpeg"}}},
    {"a member gone since the listing: nothing moves",
     {{"IMG_0003.CR2", "raw"}},
     {{"IMG_0003.CR2", "x.CR2"}, {"IMG_0003.JPG", "x.JPG"}}, kNever, kNever, MoveError::NotFound, 1, {},
     {{"IMG_0003.CR2", "raw"}}},
};

// Every scenario gets its own directory under parent, so one scenario's leftovers cannot change
// the next one's snapshot.
void RunScenarios(const std::string& parent)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.label);
        const TempDirectory dir(parent);
        for (const auto& [name, content] : scenario.before)
            dir.Write(name, content);
        std::vector<GroupMember> members;
        for (const auto& [from, to] : scenario.moves)
            members.push_back({CString(from), CString(to), std::nullopt});
        const FolderHandle folder = FolderHandle::OpenNative(dir.Path());
        ASSERT_TRUE(folder.HoldsFolder());
        // A new FailingCalls for each scenario, so the call count starts again at zero.
        const FailingCalls rename(scenario.failFirst, scenario.failLast);
        const GroupMoveResult result = MoveGroupIn(folder, members, rename);

        EXPECT_EQ(result.failure.error, scenario.expected);
        if (!result.ok()) {
            EXPECT_EQ(result.failedMember, scenario.failedMember);
        }
        std::vector<std::size_t> stranded;
        for (const GroupMoveResult::Stranded& one : result.stranded)
            stranded.push_back(one.member);
        EXPECT_EQ(stranded, scenario.stranded);
        // Comparing the whole folder catches both a lost file and any extra entry, such as one
        // under a temporary name.
        EXPECT_EQ(dir.Snapshot(), scenario.after) << "nothing lost, nothing left under a temporary name";
        // On success moved lists each member; on any failure it is empty, even when some members
        // stay stranded.
        EXPECT_EQ(result.moved.size(), result.ok() ? members.size() : 0u);
    }
}

TEST(MoveGroup, AllOrNothing)
{
    RunScenarios("/tmp");
}

// A camera's card: no RENAME_NOREPLACE, no hard links, letter case ignored.
TEST(MoveGroup, AllOrNothingOnAFatCard)
{
    FatCard card;
    // A non-empty Unavailable() is the reason no card could be set up, and it is printed with the
    // skip.
    if (!card.Unavailable().empty())
        GTEST_SKIP() << card.Unavailable();
    RunScenarios(card.Path());
    // Checked so that a failed scenario cannot leave the image mounted.
    EXPECT_TRUE(card.Release()) << "the FAT image is still mounted on " << card.Path();
}

TEST(MoveGroup, OnlyTheFilesListedAreMoved)
{
    const TempDirectory dir;
    dir.Write("a.CR2", "raw");
    dir.Write("a.JPG", "jpeg");
    const FolderHandle folder = FolderHandle::OpenNative(dir.Path());
    // An identity the test expects not to match a.JPG.
    const FileIdentity someoneElse{1, 1};
    const GroupMoveResult result = MoveGroupIn(folder, {{"a.CR2", "b.CR2", std::nullopt}, {"a.JPG", "b.JPG", someoneElse}});
    EXPECT_EQ(result.failure.error, MoveError::NotTheSameFile);
    EXPECT_EQ(dir.Snapshot(), (Files{{"a.CR2", "raw"}, {"a.JPG", "jpeg"}}));
}

}  // namespace
