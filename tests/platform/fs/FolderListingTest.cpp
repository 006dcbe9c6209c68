// Many names given in one folder are looked up in one reading of its
// listing; whatever a name is, the plan and the files the names stand for
// must be what a lookup of each name on its own gives.

#include "FolderListing.h"

#include "FileFinder.h"
#include "FolderHandle.h"
#include "OpenPlan.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Of the plan, what a person sees: what is done, which paths are missing and
// why, and the names merged.
struct Outcome {
    OpenAction action;
    std::vector<std::pair<std::string, int>> missing;
    std::vector<std::string> names;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const OpenPlan& plan)
{
    Outcome outcome{plan.action, {}, {}};
    for (const MissingPath& one : plan.missing)
        outcome.missing.emplace_back(one.path, one.error);
    for (const CString& name : plan.names)
        outcome.names.push_back(name.Bytes());
    return outcome;
}

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "action " << static_cast<int>(outcome.action) << ", " << outcome.missing.size() << " missing, "
         << outcome.names.size() << " names";
}

class FolderListingTest : public testing::Test {
protected:
    // Files the rows are given beside; more of them than are given.
    static constexpr std::size_t kCrowd = 150;

    void SetUp() override
    {
        m_dir = m_folder.MakeDirectory("many");
        for (std::size_t i = 0; i < kCrowd; ++i)
            MakeFile(CrowdName(i));
        MakeFile("file.jpg");
        m_folder.MakeDirectory("many/sub");
        ASSERT_EQ(symlink("file.jpg", Path("link-to-file").c_str()), 0);
        ASSERT_EQ(symlink("sub", Path("link-to-folder").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", Path("dangling").c_str()), 0);
        ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
        MakeFile("\xff\xfe odd.jpg");
        MakeFile("\x83\x5C.jpg");  // "ソ" in Shift_JIS, whose second byte is that of "\"
        MakeFile("back\\slash.jpg");
    }

    static std::string CrowdName(std::size_t i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "crowd%03zu.jpg", i);
        return name;
    }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    void MakeFile(const std::string& name) const { m_folder.Write("many/" + name, name); }

    // The subject's names, then count of the crowd's.
    std::vector<GivenPath> Given(const std::vector<std::string>& subject, std::size_t count) const
    {
        std::vector<GivenPath> given;
        for (const std::string& name : subject)
            given.push_back({Path(name), true});
        for (std::size_t i = 0; i < count; ++i)
            given.push_back({Path(CrowdName(i)), true});
        return given;
    }

    // The file each name stands for, looked up on its own.
    std::vector<FileIdentity> EachLookedUp(const std::vector<CString>& names) const
    {
        const OpenedFolder folder = FolderHandle::OpenNative(m_dir).Reopen();
        std::vector<FileIdentity> identities;
        FileFinder finder;
        WIN32_FIND_DATAA found;
        for (const CString& name : names)
            identities.push_back(finder.FindFileIn(folder, name, found) ? found.identity : FileIdentity{});
        return identities;
    }

    TempDirectory m_folder;
    std::string m_dir;
};

// Each row beside one crowd file (looked up name by name), beside many (read
// from the listing) and beside a few in a folder far larger than the names
// (the listing cut short, and the names looked up one by one again): the
// same plan, and the same files.
TEST_F(FolderListingTest, ManyNamesStandForWhatEachNameAloneStandsFor)
{
    const struct {
        const char* label;
        std::vector<std::string> subject;
    } rows[] = {
        {"a file", {"file.jpg"}},
        {"a name given twice", {"file.jpg", "file.jpg"}},
        {"a missing name", {"gone.jpg"}},
        {"a link to a file", {"link-to-file"}},
        {"a link to a folder", {"link-to-folder"}},
        {"a link to nothing", {"dangling"}},
        {"a folder", {"sub"}},
        {"a FIFO", {"pipe"}},
        {"a name that is no UTF-8", {"\xff\xfe odd.jpg"}},
        {"a Shift_JIS name holding the byte of \\", {"\x83\x5C.jpg"}},
        {"a name holding \\", {"back\\slash.jpg"}},
        {"everything at once", {"file.jpg", "link-to-file", "pipe", "\xff\xfe odd.jpg", "\x83\x5C.jpg"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const OpenPlan alone = PlanOpening(Given(row.subject, 1));
        for (const std::size_t crowd : {std::size_t{60}, std::size_t{16}}) {
            SCOPED_TRACE(testing::Message() << "beside " << crowd << " of the " << kCrowd << " other files");
            const OpenPlan many = PlanOpening(Given(row.subject, crowd));
            Outcome expected = OutcomeOf(alone);
            if (expected.action == OpenAction::Files) {
                expected.names.pop_back();
                for (std::size_t i = 0; i < crowd; ++i)
                    expected.names.push_back(CrowdName(i));
            }
            EXPECT_EQ(OutcomeOf(many), expected);
            if (many.action != OpenAction::Files)
                continue;

            const std::vector<FileIdentity> each = EachLookedUp(many.names);
            const OpenedFolder folder = FolderHandle::OpenNative(m_dir).Reopen();
            EXPECT_EQ(FileFinder().IdentitiesIn(folder, many.names), each) << "read from the folder's listing";
            if (crowd == 60) {
                ASSERT_TRUE(many.listed.has_value()) << "many names of one folder are read from its listing";
            }
            if (!many.listed)
                continue;
            EXPECT_TRUE(many.listed->folder.IsSameFolder(FolderHandle::OpenNative(m_dir)));
            EXPECT_EQ(FileFinder().IdentitiesIn(folder, many.names, &many.listed->files), each)
                << "as the plan's listing read them";
        }
    }
}

// A file is known by what the listing records of it, which is what the scan
// records: a link is the link itself, never what it points to.
TEST_F(FolderListingTest, ALinkStandsForItselfAsInAScan)
{
    std::vector<std::string> crowd;
    for (std::size_t i = 0; i < 30; ++i)
        crowd.push_back(CrowdName(i));
    std::vector<std::string_view> names(crowd.begin(), crowd.end());
    names.push_back("link-to-file");
    const std::optional<FolderListing> listing = FolderListing::ForNamesAt(m_dir, names);
    ASSERT_TRUE(listing.has_value());
    struct stat link;
    ASSERT_EQ(lstat(Path("link-to-file").c_str(), &link), 0);
    EXPECT_EQ(listing->IdentityOf(names.size() - 1), (FileIdentity{link.st_dev, link.st_ino}));
    EXPECT_FALSE(listing->KindOf(names.size() - 1).has_value()) << "what a link leads to is left to stat";
}

}  // namespace
