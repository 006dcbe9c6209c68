// Undo and redo of renames: the menu items and their keys, the file moved
// back and forth on disk, the list's entry following it, and refusals that
// change nothing.

#include "MainDialogFixture.h"

#include "Messages.h"
#include "resource.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Every entry of a folder: a file's content, a link's target.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    // Keyed by file name in a std::map, so two snapshots compare equal whatever order
    // directory_iterator reports the entries in.
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A link is recorded by the text of its target and is never followed, so a link under a
        // name differs from a regular file under it even when the link points at a file with the
        // same bytes.
        if (entry.is_symlink()) {
            entries[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
            continue;
        }
        // The whole content is read as raw bytes. Because each file's content stays with it,
        // comparing snapshots shows which file sits under which name, not just which names exist.
        std::ifstream in(entry.path(), std::ios::binary);
        entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return entries;
}

// Adds three things to the shared dialog fixture: a rename driven through the keyboard, a check on
// whether a menu item is enabled, and a snapshot of the fixture's folder.
class MainDialogHistoryTest : public MainDialogTest {
protected:
    // Lists the folder by its button; the list has the focus, entry 0 selected.
    // Enter on the entry at row, typing name into the rename dialog.
    void RenameEntry(int row, const std::string& typed)
    {
        // The rename dialog opens during the Enter press below and is answered by this script, so
        // the script has to be queued before that key is pressed. Only the base name is typed:
        // typing "zzz" on b.txt yields zzz.txt in the next test, so the extension is kept.
        dlg.m_fileList.SetCurSel(row);
        scripted_modal::Expect([typed](const ScriptedRun& run) {
            TypeText(WindowOf(run), Q(typed));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
    }
    // EXPECT_NE records a failure without stopping the test. A missing item therefore fails the
    // test and also reads as disabled, so the caller never dereferences null.
    bool Enabled(int id)
    {
        QAction* action = MenuAction(id);
        EXPECT_NE(action, nullptr) << "no menu item " << id;
        return action && action->isEnabled();
    }
    // Snapshot of the fixture's own folder, in the same name-to-content shape as the free function
    // above.
    std::map<std::string, std::string> OnDisk() const { return m_folder.Snapshot(); }
};

TEST_F(MainDialogHistoryTest, MenusInOrderWithTheirKeys)
{
    Run([&] {
        auto* bar = WidgetOf(dlg)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QStringList titles;
        for (QAction* pulldown : bar->actions())
            titles << pulldown->text();
        // The menu bar's pull-downs are compared in order, with their Japanese captions and access
        // keys.
        EXPECT_EQ(titles, (QStringList{QStringLiteral(u"ファイル(&F)"), QStringLiteral(u"編集(&E)"),
                                       QStringLiteral(u"表示(&V)"), QStringLiteral(u"ヘルプ(&H)")}));

        const struct {
            const char* label;
            int id;
            QString text;
            QKeySequence key;
        } rows[] = {
            {"undo", ID_EDIT_UNDO, QStringLiteral(u"元に戻す(&U)\tCtrl+Z"), QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"redo", ID_EDIT_REDO, QStringLiteral(u"やり直し(&R)\tCtrl+Y"), QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {"shooting time", ID_VIEW_SHOT_TIME_SORT, QStringLiteral(u"撮影日時順に並べ替え(&S)"), QKeySequence()},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            QAction* action = MenuAction(row.id);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text(), row.text);
            // An empty QKeySequence means the sort item must carry no shortcut at all.
            EXPECT_EQ(action->shortcut(), row.key);
        }
        // A fresh dialog has no history, so both undo and redo start disabled.
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO)) << "nothing to undo at start";
        EXPECT_FALSE(Enabled(ID_EDIT_REDO)) << "nothing to redo at start";
        EXPECT_TRUE(Enabled(ID_VIEW_SHOT_TIME_SORT));
    });
}

TEST_F(MainDialogHistoryTest, CtrlZAndCtrlYInTheListMoveTheFileAndTheEntry)
{
    MakeFile("a.txt");
    MakeFile("b.txt");
    MakeFile("c.txt");
    Run([&] {
        ListFolder(m_dir);
        // Row 1 is b.txt; the scripted dialog renames it to zzz, which gives zzz.txt.
        RenameEntry(1, "zzz");
        ASSERT_EQ(Entries(), (Names{"a.txt", "zzz.txt", "c.txt"}));
        EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));

        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt", "c.txt"}));
        // Undo puts the selection back on the restored entry, row 1, so Enter would rename the
        // same file again.
        EXPECT_EQ(ViewSelection(), 1) << "the entry is selected, so Enter renames it again";
        // Each file still holds its original content, so this shows b.txt came back under its own
        // name rather than a new file being made.
        EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"a.txt", "a.txt"}, {"b.txt", "b.txt"},
                                                                  {"c.txt", "c.txt"}}));
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
        EXPECT_TRUE(Enabled(ID_EDIT_REDO));

        PressKey(dlg, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Entries(), (Names{"a.txt", "zzz.txt", "c.txt"}));
        // Redo leaves the selection where a rename leaves it, on the following row: 1 + 1 = 2.
        EXPECT_EQ(ViewSelection(), 2) << "on to the next entry, as after the rename";
        EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"a.txt", "a.txt"}, {"zzz.txt", "b.txt"},
                                                                  {"c.txt", "c.txt"}}));
        EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));

        // A new rename after an undo: what could be redone is gone.
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        // After the undo, row 1 is b.txt again. Renaming it drops the redo step, so the Ctrl+Y
        // that follows changes nothing and yyy.txt stays.
        RenameEntry(1, "yyy");
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));
        PressKey(dlg, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(std::filesystem::exists(Path("yyy.txt")));
    });
    // The count covers every nested modal run. Two rename dialogs and nothing else shows that undo
    // and redo opened no message box.
    EXPECT_EQ(NestedRuns(), 2) << "two rename dialogs, no message";
}

TEST_F(MainDialogHistoryTest, TwoUndosGiveTheLastTwoFilesTheirNamesBack)
{
    MakeFile("1.jpg");
    MakeFile("2.jpg");
    MakeFile("3.jpg");
    Run([&] {
        ListFolder(m_dir);
        // The three renames are pushed in order. The two undos pop z and then y, in reverse order,
        // so only x.jpg keeps its new name.
        RenameEntry(0, "x");
        RenameEntry(1, "y");
        RenameEntry(2, "z");
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Entries(), (Names{"x.jpg", "2.jpg", "3.jpg"}));
        // The selection follows the last undone step, which restored 2.jpg on row 1.
        EXPECT_EQ(ViewSelection(), 1);
    });
    // Checked after Run returns, so the disk state is read once the dialog has closed.
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"x.jpg", "1.jpg"}, {"2.jpg", "2.jpg"},
                                                              {"3.jpg", "3.jpg"}}));
}

TEST_F(MainDialogHistoryTest, CtrlZAndCtrlYInTheDirectoryFieldAreTheFieldsOwn)
{
    MakeFile("a.txt");
    MakeFile("c.txt");
    Run([&] {
        ListFolder(m_dir);
        RenameEntry(0, "b");
        RenameEntry(1, "d");
        // After the renames a→b and c→d, this undo reverts only d→c. That leaves one step to undo
        // and one to redo, which is why both items are enabled.
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(std::filesystem::exists(Path("c.txt")));
        ASSERT_TRUE(Enabled(ID_EDIT_UNDO) && Enabled(ID_EDIT_REDO));

        TabTo(IDC_DIRECTORY);
        PressKey(dlg, Qt::Key_End);
        TypeText(dlg, QStringLiteral("x"));
        ASSERT_EQ(TextOf(IDC_DIRECTORY), Q(m_dir + "x"));
        // With the focus in the directory field, Ctrl+Z is handled by the line edit's own undo.
        // b.txt still existing proves the rename history was not touched.
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(TextOf(IDC_DIRECTORY), Q(m_dir)) << "the typing is undone";
        EXPECT_TRUE(std::filesystem::exists(Path("b.txt"))) << "the rename is not";
        PressKey(dlg, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(TextOf(IDC_DIRECTORY), Q(m_dir + "x")) << "the typing is redone";
        // c.txt still existing means the pending redo of c→d did not run.
        EXPECT_TRUE(std::filesystem::exists(Path("c.txt"))) << "the rename is not";
    });
}

// Undo and redo move the file the step moved, and nothing else: a name
// taken, a file gone, a stranger or a link under the name, or a folder no
// longer at its path refuse the move with a word; nothing moves, the list
// stays as it was, and the step stays for another try.
TEST_F(MainDialogHistoryTest, RefusalsSayWhyAndKeepTheStep)
{
    enum class Act { Undo, Redo };
    const struct {
        const char* label;
        Act act;
        void (*spoil)(const std::string& dir);
        const char8_t* message;
    } rows[] = {
        {"old name taken", Act::Undo, [](const std::string& dir) { std::ofstream(dir + "/a.txt") << "new"; },
         kMsgUndoNameTaken},
        {"file gone", Act::Undo, [](const std::string& dir) { std::filesystem::remove(dir + "/b.txt"); },
         kMsgUndoFileGone},
        {"a stranger under the new name", Act::Undo,
         [](const std::string& dir) {
             // The original file moves away and a new file with other content takes its name. The
             // name matches but the file does not, and the undo must be refused.
             std::filesystem::rename(dir + "/b.txt", dir + "/away.txt");
             std::ofstream(dir + "/b.txt") << "stranger";
         },
         kMsgUndoNotTheSameFile},
        {"a link under the new name", Act::Undo,
         [](const std::string& dir) {
             // A link under b.txt points at the moved original, and the undo is still refused. The
             // identity check does not accept a link in place of the file.
             std::filesystem::rename(dir + "/b.txt", dir + "/away.txt");
             std::filesystem::create_symlink("away.txt", dir + "/b.txt");
         },
         kMsgUndoNotTheSameFile},
        {"a stranger under the old name", Act::Redo,
         [](const std::string& dir) {
             // The redo row undoes first, which brings a.txt back. The spoil then swaps a.txt for
             // a different file, so a redo of a.txt→b.txt would move a file it never renamed.
             std::filesystem::rename(dir + "/a.txt", dir + "/away.txt");
             std::ofstream(dir + "/a.txt") << "stranger";
         },
         kMsgRedoNotTheSameFile},
        {"the folder moved away", Act::Undo,
         [](const std::string& dir) { std::filesystem::rename(dir, dir + "-moved"); }, kMsgUndoFolderChanged},
    };
    // Each row gets a fresh folder and a fresh dialog, so no history or files carry over between
    // rows.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory root;
        const std::string dir = root.MakeDirectory("d");
        std::ofstream(dir + "/a.txt") << "a";
        // The moved-folder row is picked out by its message. For that row the snapshots must read
        // the folder's new path, because dir no longer exists.
        const std::string spoiled = row.message == kMsgUndoFolderChanged ? dir + "-moved" : dir;
        std::map<std::string, std::string> before;
        CMainDialog main;
        RunMainWindow(main, [&] {
            ::TabTo(main, IDC_DIRECTORY);
            TypeText(main, Q(dir));
            ::TabTo(main, IDC_ADD_ALL_FILES);
            // Space on the add-all-files button lists the folder. Enter then renames entry 0,
            // a.txt, to b.txt through the scripted dialog.
            PressKey(main, Qt::Key_Space);
            scripted_modal::Expect([](const ScriptedRun& run) {
                TypeText(WindowOf(run), QStringLiteral("b"));
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(main, Qt::Key_Return);
            if (row.act == Act::Redo)
                PressKey(main, Qt::Key_Z, Qt::ControlModifier);
            row.spoil(dir);
            // The snapshot is taken after spoiling, so the check below catches only what the
            // refused undo or redo itself would move.
            before = Snapshot(spoiled);
            CString shown;
            main.m_fileList.GetText(0, shown);

            SeenMessage seen;
            ExpectMessageBox(seen);
            // The focus goes back to the list so that Ctrl+Z and Ctrl+Y reach the rename history
            // and not an edit field's own undo.
            main.m_fileList.SetFocus();
            PressKey(main, row.act == Act::Undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            EXPECT_TRUE(seen.seen);
            EXPECT_EQ(AsShown(seen.text), Utf8(row.message));
            EXPECT_EQ(Snapshot(spoiled), before) << "nothing moved";
            CString entry;
            main.m_fileList.GetText(0, entry);
            EXPECT_EQ(entry, shown) << "the list as it was";
            // The item staying enabled means the refused step is still in the history and can be
            // tried again.
            EXPECT_TRUE(::MenuAction(main, row.act == Act::Undo ? ID_EDIT_UNDO : ID_EDIT_REDO)->isEnabled())
                << "the step stays";
        });
    }
}

TEST_F(MainDialogHistoryTest, UndoAfterClearMovesTheFileAndLeavesTheList)
{
    MakeFile("a.txt");
    Run([&] {
        ListFolder(m_dir);
        RenameEntry(0, "b");
        // The list is emptied but the history is kept. Triggering the menu action works without
        // the keyboard focus being on the list.
        Click(IDC_CLEAR_LIST);
        MenuAction(ID_EDIT_UNDO)->trigger();
        // The undo renames b.txt back to a.txt on disk but does not put an entry back into the
        // cleared list.
        EXPECT_EQ(dlg.m_fileList.GetCount(), 0);
    });
    EXPECT_EQ(OnDisk(), (std::map<std::string, std::string>{{"a.txt", "a.txt"}}));
}

TEST_F(MainDialogHistoryTest, RenameIntoASubfolderIsUndoneOutOfIt)
{
    MakeFile("a.txt");
    MakeDirectory("sub");
    Run([&] {
        ListFolder(m_dir);
        // Picks whichever row holds a.txt instead of assuming where it lands in the listing.
        const int row = Entries()[0] == "a.txt" ? 0 : 1;
        // A name containing a separator moves the file into sub, and the undo must bring it back
        // out to the folder.
        RenameEntry(row, "sub/moved");
        ASSERT_TRUE(std::filesystem::exists(Path("sub/moved.txt")));
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Entries()[static_cast<size_t>(row)], "a.txt");
    });
    EXPECT_TRUE(std::filesystem::exists(Path("a.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("sub/moved.txt")));
}

}  // namespace
