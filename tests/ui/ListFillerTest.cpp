// The one routine that fills or merges the main window's list, on the
// window's own list, folder and remembered files.

#include "ListFiller.h"

#include "FileFinder.h"
#include "MainDialogFixture.h"
#include "OpenPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

class ListFillerTest : public MainDialogTest {
protected:
    std::vector<CString> Names(const std::vector<std::string>& names)
    {
        std::vector<CString> texts;
        for (const std::string& name : names)
            texts.push_back(CString::FromBytes(name));
        return texts;
    }

    // The list started again with names of the test's folder.
    void Fill(const std::vector<std::string>& names)
    {
        ListFiller filler(dlg.m_fileList, dlg.m_listFolder, dlg.m_listedFiles, FolderHandle::OpenNative(m_dir),
                          ListFiller::Mode::Replace);
        filler.AddFiles(Names(names));
    }

    void Merge(const std::string& folder, const std::vector<std::string>& names)
    {
        ListFiller filler(dlg.m_fileList, dlg.m_listFolder, dlg.m_listedFiles, FolderHandle::OpenNative(folder),
                          ListFiller::Mode::Merge);
        filler.AddFiles(Names(names));
    }

    std::optional<FileIdentity> IdentityOf(const std::string& path)
    {
        FileFinder finder;
        WIN32_FIND_DATAA found;
        if (!finder.FindFirst(CString::FromBytes(path), found))
            return std::nullopt;
        return found.identity;
    }
};

// A merge into the list's own folder adds only what the list lacks, byte for
// byte: names are case-sensitive, and one name is never taken for another
// it begins or ends like. A name given twice is listed once.
TEST_F(ListFillerTest, AMergeAddsOnlyTheNamesTheListLacks)
{
    for (const char* name : {"a.txt", "a.txt.bak", "A.TXT", "b.txt", "ba.txt", "c.txt"})
        MakeFile(name);
    const struct {
        const char* label;
        std::vector<std::string> listed;
        std::vector<std::string> given;
        std::vector<std::string> entries;
    } rows[] = {
        {"a listed name again", {"a.txt"}, {"a.txt", "b.txt"}, {"a.txt", "b.txt"}},
        {"a longer name", {"a.txt"}, {"a.txt.bak"}, {"a.txt", "a.txt.bak"}},
        {"a shorter name", {"a.txt.bak"}, {"a.txt"}, {"a.txt", "a.txt.bak"}},
        {"another case", {"a.txt"}, {"A.TXT"}, {"A.TXT", "a.txt"}},
        {"a name that ends like a listed one", {"a.txt"}, {"ba.txt"}, {"a.txt", "ba.txt"}},
        {"a name given twice", {"a.txt"}, {"c.txt", "c.txt"}, {"a.txt", "c.txt"}},
        {"into an empty list", {}, {"b.txt", "a.txt"}, {"a.txt", "b.txt"}},
    };
    Run([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            Fill(row.listed);
            Merge(m_dir, row.given);
            // In the list's own order, which is not the point here.
            std::vector<std::string> entries = Entries();
            std::sort(entries.begin(), entries.end());
            EXPECT_EQ(entries, row.entries);
            for (const std::string& name : row.entries)
                EXPECT_EQ(dlg.m_listedFiles.Find(CString::FromBytes(name)), IdentityOf(Path(name))) << name;
        }
    });
}

// Entries of two folders are never mixed: files of another folder, or of a
// folder gone since it was picked, start the list again. A folder gone is no
// folder the list has, so that no rename goes anywhere.
TEST_F(ListFillerTest, AMergeFromAnotherFolderStartsTheListAgain)
{
    MakeFile("a.txt");
    MakeDirectory("other");
    MakeFile("other/z.txt");
    Run([&] {
        Fill({"a.txt"});
        Merge(Path("other"), {"z.txt"});
        EXPECT_EQ(Entries(), (std::vector<std::string>{"z.txt"}));
        EXPECT_TRUE(dlg.m_listFolder.IsSameFolder(FolderHandle::OpenNative(Path("other"))));
        EXPECT_FALSE(dlg.m_listedFiles.Find(CString("a.txt")).has_value()) << "the former list's files forgotten";

        Fill({"a.txt"});
        Merge(Path("gone"), {"z.txt"});
        EXPECT_EQ(Entries(), (std::vector<std::string>{"z.txt"}));
        EXPECT_FALSE(dlg.m_listFolder.HoldsFolder());
    });
}

// A name picked or given stands for the file it names when it is merged;
// one that names nothing by then stands for no file, so that a file put
// under the name later is never renamed in its place.
TEST_F(ListFillerTest, ANameThatFindsNothingStandsForNoFile)
{
    MakeFile("a.txt");
    Run([&] {
        Fill({});
        Merge(m_dir, {"a.txt", "missing.txt"});
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a.txt", "missing.txt"}));
        EXPECT_EQ(dlg.m_listedFiles.Find(CString("a.txt")), IdentityOf(Path("a.txt")));
        const std::optional<FileIdentity> missing = dlg.m_listedFiles.Find(CString("missing.txt"));
        ASSERT_TRUE(missing.has_value()) << "remembered, as no file";
        MakeFile("missing.txt");
        EXPECT_NE(*missing, IdentityOf(Path("missing.txt")));
    });
}

// Files given together stand for what the plan read of them in their
// folder's listing only while that very folder is the list's: a folder put
// at the path since stands for the files it holds itself. A name given
// twice is listed once either way.
TEST_F(ListFillerTest, GivenFilesOfAFolderReplacedSinceStandForTheFilesItHolds)
{
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back("写真" + std::to_string(i) + ".jpg");
    const auto make = [&] {
        MakeDirectory("photos");
        for (const std::string& name : names)
            MakeFile("photos/" + name);
    };
    make();
    std::vector<GivenPath> given;
    for (const std::string& name : names)
        given.push_back({Path("photos/" + name), true});
    given.push_back(given.front());  // listed once all the same
    const OpenPlan plan = PlanOpening(given);
    ASSERT_EQ(plan.action, OpenAction::Files);
    ASSERT_TRUE(plan.listed.has_value());
    const auto mergeAndCompare = [&] {
        Fill({});
        ListFiller filler(dlg.m_fileList, dlg.m_listFolder, dlg.m_listedFiles,
                          FolderHandle::OpenNative(Path("photos")), ListFiller::Mode::Merge);
        filler.AddFiles(plan.names, &*plan.listed);
        EXPECT_EQ(dlg.m_fileList.GetCount(), static_cast<int>(names.size()));
        for (const std::string& name : names)
            EXPECT_EQ(dlg.m_listedFiles.Find(CString::FromBytes(name)), IdentityOf(Path("photos/" + name))) << name;
    };
    Run([&] {
        {
            SCOPED_TRACE("the folder the plan read");
            mergeAndCompare();
        }
        ASSERT_EQ(std::rename(Path("photos").c_str(), Path("photos.old").c_str()), 0);
        make();
        {
            SCOPED_TRACE("another folder at its path");
            mergeAndCompare();
        }
    });
}

}  // namespace
