// Between the person's actions the program holds no folder open: a card
// renamed in can be ejected while the program runs, whatever its list, its
// preview and its undo history remember, and a long session does not use
// up descriptors one folder at a time.

#include "MainDialogFixture.h"

#include "FatCard.h"
#include "Messages.h"
#include "PreviewProbe.h"
#include "WaitUntil.h"
#include "resource.h"

#include <QAction>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

int OpenDescriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

class HeldFoldersTest : public MainDialogTest {
protected:
    // Enter on the selected entry, typing name into the rename dialog.
    void RenameSelected(const std::string& typed)
    {
        scripted_modal::Expect([typed](const ScriptedRun& run) {
            TypeText(WindowOf(run), Q(typed));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
    }
};

TEST_F(HeldFoldersTest, ACardRenamedInCanBeEjectedWhileTheProgramRuns)
{
    FatCard card;
    if (!card.Unavailable().empty())
        GTEST_SKIP() << card.Unavailable();
    std::ofstream(card.Path("a.dat")) << "photo a";
    std::ofstream(card.Path("b.dat")) << "photo b";
    MakeFile("elsewhere.txt");
    Run([&] {
        ListFolder(card.Path());
        MenuAction(ID_VIEW_PREVIEW)->trigger();
        ASSERT_TRUE(WaitUntil([] { return Preview().settled; })) << "the preview showed nothing";
        RenameSelected("renamed");
        ASSERT_TRUE(std::filesystem::exists(card.Path("renamed.dat")));
        ASSERT_TRUE(WaitUntil([] { return Preview().settled && !PreviewDecoding(); }));
        Click(IDC_CLEAR_LIST);
        ListFolder(m_dir);
        ASSERT_TRUE(MenuAction(ID_EDIT_UNDO)->isEnabled()) << "the rename on the card can be undone";

        EXPECT_TRUE(card.Eject()) << "the card is busy while the program runs";

        // The step stays in the history; its folder is gone.
        SeenMessage seen;
        ExpectMessageBox(seen);
        MenuAction(ID_EDIT_UNDO)->trigger();
        EXPECT_EQ(AsShown(seen.text), Utf8(kMsgUndoFolderChanged));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere.txt"}));
    });
}

TEST_F(HeldFoldersTest, NoDescriptorIsKeptForEachFolderRenamedIn)
{
    constexpr int kFolders = 40;
    for (int i = 0; i < kFolders; ++i) {
        const std::string folder = "folder" + std::to_string(i);
        MakeDirectory(folder);
        MakeFile(folder + "/a.txt");
    }
    int afterFirst = 0;
    Run([&] {
        for (int i = 0; i < kFolders; ++i) {
            ListFolder(Path("folder" + std::to_string(i)));
            RenameSelected("b");
            if (i == 0)
                afterFirst = OpenDescriptors();
        }
        EXPECT_EQ(OpenDescriptors(), afterFirst) << "descriptors grew with the folders renamed in";
    });
    EXPECT_TRUE(std::filesystem::exists(Path("folder39/b.txt")));
}

}  // namespace
