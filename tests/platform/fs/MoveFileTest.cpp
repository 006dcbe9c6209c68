#include "MoveFile.h"

#include "InDirectory.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Each test gets a fresh TempDirectory, and names given to Move are resolved inside it.
class MoveFileTest : public ::testing::Test {
protected:
    MoveResult Move(const std::string& from, const std::string& to) const
    {
        // The directory text goes through MoveInDirectory, which maps it to a native path first;
        // an unmappable text ends as MoveError::Unmappable before any rename is tried.
        return MoveInDirectory(dir.Text(), CString::FromBytes(from), CString::FromBytes(to), Rename());
    }
    // The system's own call, unless a fixture plays another file system.
    virtual const NoReplaceRename& Rename() const { return m_system; }
    // lstat counts the links of a symlink itself, not of its target. For a missing name lstat
    // fails and the zeroed st gives 0, so a check for 1 or 2 also fails when the file is gone.
    nlink_t Links(const std::string& name) const
    {
        struct stat st {};
        lstat(dir.Path(name).c_str(), &st);
        return st.st_nlink;
    }

    TempDirectory dir;
    // The base object makes the system's own no-replace rename.
    NoReplaceRename m_system;
};

TEST_F(MoveFileTest, RenamesTheFile)
{
    dir.Write("old.txt", "content");
    const MoveResult result = Move("old.txt", "new.txt");
    EXPECT_EQ(result.error, MoveError::None);
    EXPECT_FALSE(dir.Exists("old.txt"));
    EXPECT_EQ(dir.Read("new.txt"), "content");
}

TEST_F(MoveFileTest, NeverReplacesATakenName)
{
    dir.Write("a.txt", "first");
    dir.Write("b.txt", "second");
    const MoveResult result = Move("a.txt", "b.txt");
    EXPECT_EQ(result.error, MoveError::NameTaken);
    EXPECT_EQ(dir.Read("a.txt"), "first");
    EXPECT_EQ(dir.Read("b.txt"), "second");
}

TEST_F(MoveFileTest, SameEntryUnderTheSameOrAnEquivalentTextSucceeds)
{
    dir.Write("same.txt", "content");
    // The second hard link raises the count to 2. After each row the count must still be 2, which
    // shows that moving a name onto itself neither added nor dropped a link.
    ASSERT_EQ(link(dir.Path("same.txt").c_str(), dir.Path("elsewhere").c_str()), 0);
    struct Row {
        const char* label;
        CString directory;
        CString to;
    };
    // The rows spell one entry three ways: plain bytes, a directory text ending in "\\", and a
    // target through "./". Each must count as the same entry, not as a taken name.
    const Row rows[] = {
        {"same bytes", dir.Text(), "same.txt"},
        {"directory ending in a separator", dir.Text() + "\\", "same.txt"},
        {"through the directory itself", dir.Text(), "./same.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(MoveInDirectory(row.directory, "same.txt", row.to).error, MoveError::None);
        EXPECT_EQ(dir.Read("same.txt"), "content");
        EXPECT_EQ(Links("same.txt"), 2u);
    }
}

TEST_F(MoveFileTest, AHardLinkUnderAnotherNameIsATakenName)
{
    dir.Write("a.txt", "shared");
    // b.txt is the same inode as a.txt under another name. It still counts as taken, and the
    // unchanged link count of 2 shows nothing was unlinked.
    ASSERT_EQ(link(dir.Path("a.txt").c_str(), dir.Path("b.txt").c_str()), 0);
    const MoveResult result = Move("a.txt", "b.txt");
    EXPECT_EQ(result.error, MoveError::NameTaken);
    EXPECT_EQ(dir.Read("a.txt"), "shared");
    EXPECT_EQ(dir.Read("b.txt"), "shared");
    EXPECT_EQ(Links("a.txt"), 2u);
}

TEST_F(MoveFileTest, FailuresChangeNothing)
{
    dir.Write("here.txt", "content");
    // A "\" in a name would read as a separator: "sub\here.txt" must never
    // reach sub/here.txt, nor "sub\new.txt" create sub/new.txt.
    ASSERT_EQ(mkdir(dir.Path("sub").c_str(), 0755), 0);
    dir.Write("sub/here.txt", "in sub");
    dir.Write("sub\\here.txt", "backslash");
    // 256 bytes is one more than the 255-byte name limit of common Linux file systems, so the
    // rename call fails with ENAMETOOLONG, as RefusedKeepsTheErrno checks.
    const std::string tooLong(256, 'x');
    struct Row {
        const char* label;
        CString from;
        CString to;
        MoveError expected;
    };
    const Row rows[] = {
        {"source missing", "gone.txt", "new.txt", MoveError::NotFound},
        {"name over 255 bytes", "here.txt", CString::FromBytes(tooLong), MoveError::Refused},
        {"a backslash in the source", "sub\\here.txt", "new.txt", MoveError::Unmappable},
        {"a backslash in the target", "here.txt", "sub\\new.txt", MoveError::Unmappable},
    };
    // Every row checks all three files, including the one whose name literally holds
    // "sub\\here.txt". A backslash must be refused as Unmappable, never read as a separator into
    // sub.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(MoveInDirectory(dir.Text(), row.from, row.to).error, row.expected);
        EXPECT_EQ(dir.Read("here.txt"), "content");
        EXPECT_EQ(dir.Read("sub/here.txt"), "in sub");
        EXPECT_EQ(dir.Read("sub\\here.txt"), "backslash");
        EXPECT_FALSE(dir.Exists("new.txt"));
        EXPECT_FALSE(dir.Exists("sub/new.txt"));
    }
}

TEST_F(MoveFileTest, RefusedKeepsTheErrno)
{
    dir.Write("here.txt", "content");
    const MoveResult result = Move("here.txt", std::string(256, 'x'));
    EXPECT_EQ(result.error, MoveError::Refused);
    EXPECT_EQ(result.errnoValue, ENAMETOOLONG);
}

TEST_F(MoveFileTest, ATargetInAMissingDirectoryCreatesNothing)
{
    dir.Write("here.txt", "content");
    const MoveResult result = Move("here.txt", "missing/new.txt");
    // Either answer is accepted; what matters is that no "missing" directory is created.
    EXPECT_TRUE(result.error == MoveError::NotFound || result.error == MoveError::Refused)
        << static_cast<int>(result.error);
    EXPECT_EQ(dir.Read("here.txt"), "content");
    EXPECT_FALSE(dir.Exists("missing"));
}

// A file system that refuses RENAME_NOREPLACE, as FUSE does.
class RefusingTheFlag : public NoReplaceRename {
public:
    // Always fails with EINVAL and counts the calls, so every move must take the fallback path.
    int operator()(int, const char*, const char*) const override
    {
        ++calls;
        errno = EINVAL;
        return -1;
    }
    // mutable because the call operator is const.
    mutable int calls = 0;
};

class MoveFileWithoutNoReplaceTest : public MoveFileTest {
protected:
    const NoReplaceRename& Rename() const override { return m_refusing; }
    // Requires at least one call to the refusing rename, so a pass cannot come from a path that
    // skipped the override. Skipped tests are exempt because they may skip before any move.
    void TearDown() override
    {
        if (IsSkipped())
            return;
        EXPECT_GT(m_refusing.calls, 0) << "the refusing call was bypassed";
    }

    RefusingTheFlag m_refusing;
};

TEST_F(MoveFileWithoutNoReplaceTest, RenamesThroughLinkAndUnlink)
{
    dir.Write("old.txt", "content");
    EXPECT_EQ(Move("old.txt", "new.txt").error, MoveError::None);
    EXPECT_FALSE(dir.Exists("old.txt"));
    EXPECT_EQ(dir.Read("new.txt"), "content");
    // One link on new.txt shows the fallback unlinked the old name after linking the new one.
    EXPECT_EQ(Links("new.txt"), 1u);
}

TEST_F(MoveFileWithoutNoReplaceTest, NeverReplacesATakenName)
{
    dir.Write("a.txt", "first");
    dir.Write("b.txt", "second");
    EXPECT_EQ(Move("a.txt", "b.txt").error, MoveError::NameTaken);
    EXPECT_EQ(dir.Read("a.txt"), "first");
    EXPECT_EQ(dir.Read("b.txt"), "second");
    // a.txt still has one link, so the fallback left no extra link behind when it refused.
    EXPECT_EQ(Links("a.txt"), 1u);
}

TEST_F(MoveFileWithoutNoReplaceTest, TheSameNameSucceeds)
{
    dir.Write("same.txt", "content");
    EXPECT_EQ(Move("same.txt", "same.txt").error, MoveError::None);
    EXPECT_EQ(dir.Read("same.txt"), "content");
}

TEST_F(MoveFileWithoutNoReplaceTest, SourceMissingIsNotFound)
{
    EXPECT_EQ(Move("gone.txt", "new.txt").error, MoveError::NotFound);
    EXPECT_FALSE(dir.Exists("new.txt"));
}

// Directories cannot be hard-linked: the last resort renames them, and must
// still not replace an empty directory, which a plain rename would.
TEST_F(MoveFileWithoutNoReplaceTest, DirectoriesFallBackToACheckedRename)
{
    ASSERT_EQ(mkdir(dir.Path("old").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.Path("empty").c_str(), 0755), 0);
    dir.Write("old/inner.txt", "content");

    // A plain rename(2) would replace the empty directory; the checked fallback must call it taken
    // and keep both.
    EXPECT_EQ(Move("old", "empty").error, MoveError::NameTaken);
    EXPECT_EQ(dir.Read("old/inner.txt"), "content");
    EXPECT_TRUE(dir.Exists("empty"));

    EXPECT_EQ(Move("old", "new").error, MoveError::None);
    EXPECT_EQ(dir.Read("new/inner.txt"), "content");
    EXPECT_FALSE(dir.Exists("old"));
}

// Sets or clears the append-only flag of a directory: entries can be added
// to it but not removed, by root too. false where the file system or the
// user cannot.
bool SetAppendOnly(const std::string& directory, bool on)
{
    // The current flags are read first and only FS_APPEND_FL is changed before they are written
    // back. If reading fails, the && skips the write, and the descriptor is closed on every path
    // after a successful open.
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

TEST_F(MoveFileWithoutNoReplaceTest, AnUnlinkThatFailsTakesTheNewLinkBack)
{
    ASSERT_EQ(mkdir(dir.Path("kept").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.Path("open").c_str(), 0755), 0);
    dir.Write("kept/old.txt", "content");
    // Setting the flag can fail for lack of privilege or file-system support, so the test is
    // skipped then.
    if (!SetAppendOnly(dir.Path("kept"), true))
        GTEST_SKIP() << "no append-only directories here";

    // Linking into open succeeds, but unlinking from the append-only kept fails with EPERM. The
    // move must then remove the new link it made.
    const MoveResult result = Move("kept/old.txt", "open/new.txt");
    // The flag is cleared right after the move, before any expectation, because an append-only
    // folder would keep its entries from being removed afterwards.
    ASSERT_TRUE(SetAppendOnly(dir.Path("kept"), false));

    EXPECT_EQ(result.error, MoveError::Refused);
    EXPECT_EQ(result.errnoValue, EPERM);
    EXPECT_EQ(dir.Read("kept/old.txt"), "content");
    // One link and no open/new.txt show the new link was taken back.
    EXPECT_EQ(Links("kept/old.txt"), 1u);
    EXPECT_FALSE(dir.Exists("open/new.txt"));
}

}  // namespace

namespace {

// Compares byte by byte with tolower in the current C locale. The unsigned char cast keeps bytes
// above 127 valid for tolower. "a.txt" with "A.txt" gives true; identical texts or different
// lengths give false.
bool DiffersOnlyInCase(const char* a, const char* b)
{
    const std::string x = a;
    const std::string y = b;
    if (x == y || x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    }
    return true;
}

// A case-insensitive file system at the move's first call, over the real one
// for every other pair of names: the kernel's vfat, which renames the inode
// onto itself, answers success and keeps the old spelling; or one that calls
// the new spelling taken. It can also fail any other step onto a given name,
// let another program take a name the moment a step asks for it, or answer
// success for the step onto the temporary name and do nothing, as fusefat
// did when writing its image failed.
class CaseInsensitiveStandIn : public NoReplaceRename {
public:
    enum class OnCaseChange { SucceedChangingNothing, CallTheNameTaken };

    explicit CaseInsensitiveStandIn(OnCaseChange answer) : m_answer(answer) {}

    int operator()(int folder, const char* from, const char* to) const override
    {
        // The case-only check comes first, so the first step a.txt to A.txt never reaches failOnto
        // or takenOnto. Those hooks act only on later steps onto the same name.
        if (DiffersOnlyInCase(from, to)) {
            if (m_answer == OnCaseChange::SucceedChangingNothing)
                return 0;
            errno = EEXIST;
            return -1;
        }
        // A null hook is skipped; otherwise the name is compared as a string, not as a pointer.
        if (failOnto && failOnto == std::string(to)) {
            errno = EIO;
            return -1;
        }
        // Acts as another program creating the old spelling at that moment, then calls the new one
        // taken.
        if (takenOnto && takenOnto == std::string(to)) {
            // On FAT a file made under the new spelling takes the old one too.
            const int fd = openat(folder, takenAlso, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                [[maybe_unused]] const ssize_t written = write(fd, "other", 5);
                close(fd);
            }
            errno = EEXIST;
            return -1;
        }
        // Any target beginning with ".sorabun-" is treated as the temporary name: success is
        // answered, yet nothing is renamed.
        if (temporaryChangesNothing && std::string(to).starts_with(".sorabun-"))
            return 0;
        return NoReplaceRename::operator()(folder, from, to);
    }

    // Each row sets these before the move; a null or false value turns that behaviour off.
    const char* failOnto = nullptr;
    const char* takenOnto = nullptr;
    const char* takenAlso = nullptr;
    bool temporaryChangesNothing = false;

private:
    OnCaseChange m_answer;
};

using OnCaseChange = CaseInsensitiveStandIn::OnCaseChange;

TEST_F(MoveFileTest, ACaseOnlyRenameSucceedsOnlyWhenTheFolderListsTheNewSpelling)
{
    // Row traces: with CallTheNameTaken and AsAsked, a.txt goes to a temporary name and then to
    // A.txt through the real call. With OldNameTakenMeanwhile, the step onto A.txt creates a.txt
    // holding "other", so the way back is shut and the file lands as "a (2).txt".
    enum class Then { AsAsked, SecondStepFails, OldNameTakenMeanwhile, FirstStepDoesNothing };
    struct Row {
        const char* label;
        OnCaseChange answer;
        Then then;
        MoveError expected;
        std::map<std::string, std::string> after;
        const char* landedAs;
    };
    const Row rows[] = {
        {"vfat: a success that changed nothing goes through a temporary name", OnCaseChange::SucceedChangingNothing,
         Then::AsAsked, MoveError::None, {{"A.txt", "content"}, {"other.txt", "other"}}, ""},
        {"the new spelling called taken by the file itself", OnCaseChange::CallTheNameTaken, Then::AsAsked,
         MoveError::None, {{"A.txt", "content"}, {"other.txt", "other"}}, ""},
        {"the second step fails: back under the old name", OnCaseChange::CallTheNameTaken, Then::SecondStepFails,
         MoveError::Refused, {{"a.txt", "content"}, {"other.txt", "other"}}, ""},
        {"another program takes the name meanwhile: the file under a free visible name",
         OnCaseChange::CallTheNameTaken, Then::OldNameTakenMeanwhile, MoveError::SavedUnderFreeName,
         {{"a.txt", "other"}, {"a (2).txt", "content"}, {"other.txt", "other"}}, "a (2).txt"},
        {"a first step answered done but not made: no second step", OnCaseChange::CallTheNameTaken,
         Then::FirstStepDoesNothing, MoveError::Refused, {{"a.txt", "content"}, {"other.txt", "other"}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write("a.txt", "content");
        here.Write("other.txt", "other");
        CaseInsensitiveStandIn standIn(row.answer);
        standIn.failOnto = row.then == Then::SecondStepFails ? "A.txt" : nullptr;
        standIn.takenOnto = row.then == Then::OldNameTakenMeanwhile ? "A.txt" : nullptr;
        // Always set, but read only when takenOnto is set.
        standIn.takenAlso = "a.txt";
        standIn.temporaryChangesNothing = row.then == Then::FirstStepDoesNothing;
        const MoveResult result = MoveInDirectory(here.Text(), "a.txt", "A.txt", standIn);
        EXPECT_EQ(result.error, row.expected);
        EXPECT_EQ(result.landedAs.Bytes(), row.landedAs);
        // The snapshot must match exactly, so no temporary entry may remain in any row.
        EXPECT_EQ(here.Snapshot(), row.after) << "nothing left under a hidden name";
    }
}

// Here both spellings can exist at once: another file under the new one is a
// taken name, as any other.
TEST_F(MoveFileTest, ACaseOnlyRenameOnACaseSensitiveFileSystem)
{
    dir.Write("a.txt", "lower");
    dir.Write("A.TXT", "upper");
    // Both spellings can exist here, so A.TXT is a separate file and is refused as taken, while
    // A.txt is free and the rename succeeds.
    EXPECT_EQ(Move("a.txt", "A.TXT").error, MoveError::NameTaken);
    EXPECT_EQ(Move("a.txt", "A.txt").error, MoveError::None);
    EXPECT_EQ(dir.Snapshot(), (std::map<std::string, std::string>{{"A.txt", "lower"}, {"A.TXT", "upper"}}));
}

FileIdentity IdentityOf(const std::string& path)
{
    struct stat st {};
    // lstat gives the identity of a link itself. A missing path leaves st zeroed, so the identity
    // is zeroed too.
    lstat(path.c_str(), &st);
    return {st.st_dev, st.st_ino};
}

// The folder is known by its path and identity: once the path leads to
// another folder or to none, a move there is refused and changes nothing,
// neither in the folder listed nor in what now has its path.
TEST_F(MoveFileTest, AMoveWhereTheFolderIsNoLongerTheOneKnownIsRefused)
{
    struct Row {
        const char* label;
        void (*change)(const TempDirectory& dir);
        MoveError expected;
    };
    const Row rows[] = {
        {"still there", [](const TempDirectory&) {}, MoveError::None},
        {"moved away", [](const TempDirectory& dir) { std::rename(dir.Path("listed").c_str(), dir.Path("moved").c_str()); },
         MoveError::FolderChanged},
        {"moved away, another folder made at its path",
         [](const TempDirectory& dir) {
             std::rename(dir.Path("listed").c_str(), dir.Path("moved").c_str());
             dir.MakeDirectory("listed");
             dir.Write("listed/a.txt", "newcomer");
         },
         MoveError::FolderChanged},
        {"a file at its path",
         [](const TempDirectory& dir) {
             std::rename(dir.Path("listed").c_str(), dir.Path("moved").c_str());
             dir.Write("listed", "file");
         },
         MoveError::FolderChanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.MakeDirectory("listed");
        here.Write("listed/a.txt", "listed");
        // The handle is opened before the change, so it holds the folder as first seen.
        const FolderHandle folder = FolderHandle::Open(CString::FromBytes(here.Path("listed")));
        ASSERT_TRUE(folder.HoldsFolder());
        row.change(here);
        std::map<std::string, std::string> before;
        // Contents of both folders, under the listed path and the moved one, are recorded so the
        // refusal can be checked to change neither.
        for (const char* name : {"listed/a.txt", "listed/b.txt", "moved/a.txt", "moved/b.txt"})
            before[name] = here.Read(name);

        const MoveResult result = MoveFileIn(folder, "a.txt", "b.txt");
        EXPECT_EQ(result.error, row.expected);
        if (row.expected == MoveError::None)
            continue;
        for (const auto& [name, content] : before)
            EXPECT_EQ(here.Read(name), content) << name;
    }
    // A default-constructed handle holds no folder, so the move is refused.
    EXPECT_EQ(MoveFileIn(FolderHandle(), "a.txt", "b.txt").error, MoveError::Refused) << "no folder known";
}

// The rename of a listed entry, and undo, give the file they mean: the
// entry under the old name must still be that file, looked at without
// following links. Whatever was put there since stays where it is.
TEST_F(MoveFileTest, OnlyTheExpectedFileIsMoved)
{
    struct Row {
        const char* label;
        // Done to the folder after the listing saw a.txt.
        void (*change)(const TempDirectory& dir);
        MoveError expected;
    };
    const Row rows[] = {
        {"the file itself", [](const TempDirectory&) {}, MoveError::None},
        {"a link to it put in its place",
         [](const TempDirectory& dir) {
             std::rename(dir.Path("a.txt").c_str(), dir.Path("away.txt").c_str());
             symlink("away.txt", dir.Path("a.txt").c_str());
         },
         MoveError::NotTheSameFile},
        {"a folder put in its place",
         [](const TempDirectory& dir) {
             std::rename(dir.Path("a.txt").c_str(), dir.Path("away.txt").c_str());
             dir.MakeDirectory("a.txt");
         },
         MoveError::NotTheSameFile},
        {"another file put in its place",
         [](const TempDirectory& dir) {
             std::rename(dir.Path("a.txt").c_str(), dir.Path("away.txt").c_str());
             dir.Write("a.txt", "stranger");
         },
         MoveError::NotTheSameFile},
        {"gone", [](const TempDirectory& dir) { std::rename(dir.Path("a.txt").c_str(), dir.Path("away.txt").c_str()); },
         MoveError::NotFound},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write("a.txt", "listed");
        // The identity is taken before the change, as a listing would record it. A link, a folder
        // or another file put in its place has a different identity, so it yields NotTheSameFile;
        // an absent name yields NotFound.
        const FileIdentity listed = IdentityOf(here.Path("a.txt"));
        row.change(here);
        const auto before = here.Snapshot();

        const MoveResult result = MoveFileIn(FolderHandle::Open(here.Text()), "a.txt", "b.txt", listed);
        EXPECT_EQ(result.error, row.expected);
        if (row.expected != MoveError::None) {
            EXPECT_EQ(here.Snapshot(), before) << "nothing moved";
            continue;
        }
        EXPECT_EQ(here.Read("b.txt"), "listed");
        // The result reports the moved file's identity, which undo needs to find it again.
        EXPECT_EQ(result.moved, listed) << "the file as it is now, for undo";
    }
}

TEST(FolderHandleTest, TheSameFolderByAnyPathAndNoOtherOne)
{
    TempDirectory dir;
    const std::string d = dir.MakeDirectory("d");
    dir.MakeDirectory("e");
    const FolderHandle held = FolderHandle::Open(CString::FromBytes(d));
    ASSERT_TRUE(held.HoldsFolder());
    struct Row {
        const char* label;
        CString other;
        bool same;
    };
    const Row rows[] = {
        {"the same text", CString::FromBytes(d), true},
        {"a trailing separator", CString::FromBytes(d + "\\"), true},
        {"through another folder and back", CString::FromBytes(dir.Path("e/../d")), true},
        {"another folder", CString::FromBytes(dir.Path("e")), false},
        {"a missing folder knows nothing", CString::FromBytes(dir.Path("missing")), false},
        {"an empty text knows nothing", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const FolderHandle other = FolderHandle::Open(row.other);
        // Checked both ways, so sameness must be symmetric, and a handle that holds nothing is
        // never the same as one that does.
        EXPECT_EQ(held.IsSameFolder(other), row.same);
        EXPECT_EQ(other.IsSameFolder(held), row.same);
    }
    FolderHandle copy = held;
    EXPECT_TRUE(copy.IsSameFolder(held)) << "a copy knows the same folder";
    // Closing a copy must not close the original's folder, so the copy owns its own hold.
    copy.Close();
    EXPECT_FALSE(copy.HoldsFolder());
    EXPECT_TRUE(held.HoldsFolder()) << "forgetting a copy leaves the original";
}

}  // namespace
