/*
 * Drives the main window's rename command the way a person would, with the keyboard and the mouse.
 * Each rename dialog is answered by a script queued through scripted_modal::Expect before the key
 * or click that opens it. Helpers list a temporary folder into the file list, move the selection
 * with Down presses, and read back the entries, the selection both the list and its view show, and
 * the folder's files. Each test then checks the entries, the selection, the focus and the bytes on
 * disk after the command, and counts the rename dialogs recorded in scripted_modal::Log.
 */
#include "CMainDialog.h"
#include "CWinApp.h"
#include "Cp932.h"
#include "ExtensionMode.h"
#include "Messages.h"
#include "TempDirectory.h"
#include "UiTest.h"
#include "WindowTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Files = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

// The typing helpers take QString, while paths and names in these tests are kept as UTF-8
// std::string, so every path or name typed goes through this conversion.
QString ToQ(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The control id picks the widget and qobject_cast checks its type; a widget that is not a
// QListView gives null, and every caller dereferences the result.
QListView* ListView(CMainDialog& dlg)
{
    return qobject_cast<QListView*>(ControlWidget(dlg, IDC_FILE_LIST));
}

// Mouse events for a QListView go to its viewport, so the double click lands at the centre of the
// row's visual rectangle in viewport coordinates.
void DoubleClickEntry(CMainDialog& dlg, int row)
{
    QListView* view = ListView(dlg);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Reads the dialog's list member rather than the view, so the result is what the command itself
// works on; Bytes keeps the raw name bytes, which compare directly with the UTF-8 literals of the
// tests.
Names Entries(CMainDialog& dlg)
{
    Names names;
    for (int i = 0; i < dlg.m_fileList.GetCount(); ++i) {
        CString text;
        dlg.m_fileList.GetText(i, text);
        names.push_back(text.Bytes());
    }
    return names;
}

// The list's selection, which the view must show as well.
int Selection(CMainDialog& dlg)
{
    // The view follows the list's selection once the current event is done.
    QCoreApplication::processEvents();
    const QModelIndexList rows = ListView(dlg)->selectionModel()->selectedRows();
    // An empty view selection counts as -1, so a list with nothing selected passes only if
    // GetCurSel also gives -1.
    const int shown = rows.isEmpty() ? -1 : rows.first().row();
    const int selected = dlg.m_fileList.GetCurSel();
    EXPECT_EQ(shown, selected) << "the view shows another entry selected";
    return selected;
}

// Types the directory and lists it with button 1005, as a person does; the
// list then has the focus and entry 0 selected.
void ListDirectory(CMainDialog& dlg, const TempDirectory& dir)
{
    // Tab moves the focus as a person would, so the path lands in the directory field and Space
    // presses the add button rather than sending events straight to a widget.
    TabTo(dlg, IDC_DIRECTORY);
    TypeText(dlg, ToQ(dir.Path()));
    TabTo(dlg, IDC_ADD_ALL_FILES);
    PressKey(dlg, Qt::Key_Space);
    // ASSERT_EQ in a void helper returns only from this helper; the test that called it goes on
    // running.
    ASSERT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
}

// ListDirectory leaves entry 0 selected, so the number of Down presses equals the index of the
// entry selected afterwards; zero leaves entry 0.
void SelectByKeys(CMainDialog& dlg, int downs)
{
    for (int i = 0; i < downs; ++i)
        PressKey(dlg, Qt::Key_Down);
}

// A confirmation that did not close the dialog fails the test instead of
// leaving it waiting for a person.
void ConfirmAndExpectClosed(const ScriptedRun& run)
{
    // Return presses the dialog's default button; when the rename succeeds the dialog hides and
    // the modal run ends.
    PressKey(WindowOf(run), Qt::Key_Return);
    if (!run.window->isVisible())
        return;
    ADD_FAILURE() << "the rename dialog stayed open";
    // Escape ends the modal run, so the test fails instead of waiting forever in a dialog no
    // script will answer.
    PressKey(WindowOf(run), Qt::Key_Escape);
}

// The rename dialog the command opens is its local: the script finds its
// controls through the modal run's window.
void ExpectRename(const std::string& typed)
{
    // The script runs later, once the command opens its dialog, so the text is captured by value
    // rather than by reference to the caller's string. The dialog opens with the focus in the
    // typed-name field, so TypeText fills that field.
    scripted_modal::Expect([typed](const ScriptedRun& run) {
        TypeText(WindowOf(run), ToQ(typed));
        ConfirmAndExpectClosed(run);
    });
}

// When a pointer is given, the old-name field is read before Escape closes the dialog; the string
// must outlive the modal run, which every caller ensures by declaring it outside RunMainWindow.
void ExpectCancelledRename(std::string* oldNameShown = nullptr)
{
    scripted_modal::Expect([oldNameShown](const ScriptedRun& run) {
        if (oldNameShown)
            *oldNameShown = Shown(FindChildByControlId(run, IDC_OLD_NAME));
        PressKey(WindowOf(run), Qt::Key_Escape);
    });
}

// Every file of a folder with its content.
Files SnapshotOf(const std::string& folder)
{
    // The std::map keeps names sorted, so two snapshots compare equal whatever order
    // directory_iterator yields the entries in.
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Each file is read whole in binary, so the comparison covers the exact bytes, not lines.
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

int RenameDialogRuns()
{
    int count = 0;
    for (const ModalRun& run : scripted_modal::Log()) {
        // Message boxes and other templates are skipped, so a refused rename that shows a message
        // still counts as one rename dialog.
        if (run.kind == ModalKind::Dialog && run.templateId == IDD_RENAME_DIALOG)
            ++count;
    }
    return count;
}

class RenameCommandTest : public WindowTest {
protected:
    // Every file's content names the file it was written as, so after a rename the content on disk
    // shows which original file now has the new name.
    void WriteFiles(const TempDirectory& dir, const Names& names)
    {
        for (const std::string& name : names)
            dir.Write(name, "content of " + name);
    }
};

TEST_F(RenameCommandTest, TheRenamedEntryStaysInPlaceAndTheNextOneIsSelected)
{
    struct Row {
        const char* label;
        Names files;
        int downs;
        std::string typed;
        Names entries;
        int selected;
        Files onDisk;
    };
    // Row one: one Down selects b.txt, and "zzz" with the kept extension gives zzz.txt in place at
    // index 1 without re-sorting; the selection moves to index 2. Row two renames the last entry
    // and the selection wraps to 0. Row three has one entry, so entry 0 stays selected.
    const Row rows[] = {
        {"middle entry, not sorted again",
         {"a.txt", "b.txt", "c.txt"},
         1,
         "zzz",
         {"a.txt", "zzz.txt", "c.txt"},
         2,
         {{"a.txt", "content of a.txt"}, {"zzz.txt", "content of b.txt"}, {"c.txt", "content of c.txt"}}},
        {"last entry: the first is selected",
         {"a.txt", "b.txt", "c.txt"},
         2,
         "0first",
         {"a.txt", "b.txt", "0first.txt"},
         0,
         {{"a.txt", "content of a.txt"}, {"b.txt", "content of b.txt"}, {"0first.txt", "content of c.txt"}}},
        {"the only entry: selected again", {"only.txt"}, 0, Utf8(u8"ひとつ"), {Utf8(u8"ひとつ.txt")}, 0,
         {{Utf8(u8"ひとつ.txt"), "content of only.txt"}}},
    };
    // Each row builds its own folder and main window, so no selection, focus or file from one row
    // carries into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory dir;
        WriteFiles(dir, row.files);
        CMainDialog dlg;
        RunMainWindow(dlg, [&] {
            ListDirectory(dlg, dir);
            SelectByKeys(dlg, row.downs);
            ExpectRename(row.typed);
            // ListDirectory left the focus on the list, so Return there runs the rename command on
            // the selected entry.
            PressKey(dlg, Qt::Key_Return);
            EXPECT_EQ(Entries(dlg), row.entries);
            EXPECT_EQ(Selection(dlg), row.selected);
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
        });
        // Checked after RunMainWindow returns, once the window is gone; the content proves the
        // renamed file is the one that was selected, for example zzz.txt holding "content of
        // b.txt".
        EXPECT_EQ(dir.Snapshot(), row.onDisk);
    }
}

// An input method keeps its on/off state per native window: the walk's rename
// dialogs run in one, each with controls of its own that start as the dialog
// says, not as the last file left them.
TEST_F(RenameCommandTest, TheWalksRenameDialogsShareOneNativeWindowWithFreshControls)
{
    TempDirectory dir;
    WriteFiles(dir, {"a.txt", "b.txt", "c.txt"});
    struct Seen {
        QPointer<QWindow> native;
        bool firstNative;
        QPointer<QWidget> typedName;
        bool lastControlsGone;
        std::string oldName;
        std::string typed;
    };
    // The scripts run inside the modal runs and append here by reference, so one Seen per dialog
    // ends up in opening order.
    std::vector<Seen> seen;
    auto rename = [&seen](const std::string& typed) {
        scripted_modal::Expect([&seen, typed](const ScriptedRun& run) {
            QWidget* edit = FindChildByControlId(run, IDC_INPUT_NAME);
            QWindow* native = run.window->windowHandle();
            // Held by a guard, so that a new window at a freed address does not pass.
            const bool firstNative = native && (seen.empty() || seen.front().native == native);
            // The first dialog has no predecessor and passes; after that, the QPointer to the last
            // dialog's typed-name field must have gone null, meaning that field was destroyed
            // before the next dialog opened.
            const bool lastGone = seen.empty() || seen.back().typedName.isNull();
            seen.push_back({native, firstNative, edit, lastGone, Shown(FindChildByControlId(run, IDC_OLD_NAME)),
                            Shown(edit)});
            TypeText(WindowOf(run), ToQ(typed));
            ConfirmAndExpectClosed(run);
        });
    };
    CMainDialog dlg;
    RunMainWindow(dlg, [&] {
        ListDirectory(dlg, dir);
        // Each Return renames the selected entry and moves the selection to the next, so a.txt,
        // b.txt and c.txt become x.txt, y.txt and z.txt in that order.
        for (const char* typed : {"x", "y", "z"}) {
            rename(typed);
            PressKey(dlg, Qt::Key_Return);
        }
        EXPECT_EQ(Entries(dlg), (Names{"x.txt", "y.txt", "z.txt"}));
    });
    // Asserting the count first keeps the loop's indexing into oldNames, which has three names,
    // within bounds.
    ASSERT_EQ(seen.size(), 3u);
    const char* oldNames[] = {"a.txt", "b.txt", "c.txt"};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(oldNames[i]);
        EXPECT_TRUE(seen[i].firstNative) << "the rename dialog came up in another native window";
        EXPECT_EQ(seen[i].oldName, oldNames[i]);
        // An empty typed name in every dialog shows that the "x" typed for a.txt did not survive
        // into the dialog for b.txt.
        EXPECT_EQ(seen[i].typed, "") << "the typed name of the last file is still there";
        EXPECT_TRUE(seen[i].lastControlsGone) << "the controls of the last dialog are still there";
    }
}

TEST_F(RenameCommandTest, ButtonEnterAndDoubleClickRenameTheSelectedEntry)
{
    struct Row {
        const char* label;
        void (*start)(CMainDialog& dlg);
    };
    // Each row opens the rename by a different route on entry 1; all must rename b.txt to x.txt
    // with one dialog and select entry 2 afterwards.
    const Row rows[] = {
        {"button 1006 clicked",
         [](CMainDialog& dlg) {
             SelectByKeys(dlg, 1);
             Click(ControlWidget(dlg, IDC_RENAME));
         }},
        {"Enter in the list",
         [](CMainDialog& dlg) {
             SelectByKeys(dlg, 1);
             PressKey(dlg, Qt::Key_Return);
         }},
        {"double click on the entry", [](CMainDialog& dlg) { DoubleClickEntry(dlg, 1); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Clearing the log per row makes RenameDialogRuns count only this row's dialogs.
        scripted_modal::ClearLog();
        TempDirectory dir;
        WriteFiles(dir, {"a.txt", "b.txt", "c.txt"});
        CMainDialog dlg;
        std::string oldNameShown;
        RunMainWindow(dlg, [&] {
            ListDirectory(dlg, dir);
            // The script is queued before row.start, because the dialog opens modally inside
            // row.start and takes the next expected script when it opens.
            scripted_modal::Expect([&](const ScriptedRun& run) {
                oldNameShown = Shown(FindChildByControlId(run, IDC_OLD_NAME));
                TypeText(WindowOf(run), QStringLiteral("x"));
                ConfirmAndExpectClosed(run);
            });
            row.start(dlg);
            EXPECT_EQ(Entries(dlg), (Names{"a.txt", "x.txt", "c.txt"}));
            EXPECT_EQ(Selection(dlg), 2);
        });
        // The old-name field showing b.txt proves the dialog was opened for the selected entry.
        EXPECT_EQ(oldNameShown, "b.txt");
        EXPECT_EQ(RenameDialogRuns(), 1);
        EXPECT_EQ(dir.Snapshot(),
                  (Files{{"a.txt", "content of a.txt"}, {"x.txt", "content of b.txt"}, {"c.txt", "content of c.txt"}}));
    }
}

// The list's focus handler selects entry 0 whenever the focus comes back to
// the list, also as the main window takes its focus back after the dialog.
TEST_F(RenameCommandTest, ACancelledRenameChangesNothingButTheFocusRuleMay)
{
    struct Row {
        const char* label;
        void (*start)(CMainDialog& dlg);
        int selected;
    };
    // The focus returns to where it was before the dialog: to the list after Enter or a double
    // click, where the focus handler selects entry 0, and to the rename button after Space, so the
    // list keeps entry 2.
    const Row rows[] = {
        {"Enter in the list: entry 0",
         [](CMainDialog& dlg) {
             SelectByKeys(dlg, 2);
             PressKey(dlg, Qt::Key_Return);
         },
         0},
        {"double click: entry 0", [](CMainDialog& dlg) { DoubleClickEntry(dlg, 2); }, 0},
        {"Space on button 1006: as it was",
         [](CMainDialog& dlg) {
             SelectByKeys(dlg, 2);
             TabTo(dlg, IDC_RENAME);
             PressKey(dlg, Qt::Key_Space);
         },
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory dir;
        WriteFiles(dir, {"a.txt", "b.txt", "c.txt"});
        // Taken before the window opens, so any change the cancelled rename made on disk would
        // show in the comparison at the end of the row.
        const Files before = dir.Snapshot();
        CMainDialog dlg;
        std::string oldNameShown;
        RunMainWindow(dlg, [&] {
            ListDirectory(dlg, dir);
            ExpectCancelledRename(&oldNameShown);
            row.start(dlg);
            EXPECT_EQ(Entries(dlg), (Names{"a.txt", "b.txt", "c.txt"}));
            EXPECT_EQ(Selection(dlg), row.selected);
        });
        // Each row opened the dialog on c.txt, entry 2, before the focus rule changed the
        // selection.
        EXPECT_EQ(oldNameShown, "c.txt");
        EXPECT_EQ(dir.Snapshot(), before);
    }
}

TEST_F(RenameCommandTest, NumberingFromTheTopWithEnterGivesListOrder)
{
    TempDirectory dir;
    // The files are written out of order; the list shows a, b, c, and numbering follows the list,
    // so a.jpg gets 01.
    WriteFiles(dir, {"b.jpg", "a.jpg", "c.jpg"});
    CMainDialog dlg;
    RunMainWindow(dlg, [&] {
        // The numbering box is checked before listing; the command reads it from the control each
        // time it opens a dialog.
        Click(ControlWidget(dlg, IDC_AUTO_NUMBER));
        ListDirectory(dlg, dir);
        // Each Return renames the selected entry with the same typed name; the position gives 01,
        // 02 and 03, and after the last entry the selection wraps to 0.
        for (int i = 0; i < 3; ++i) {
            ExpectRename(Utf8(u8"写真"));
            PressKey(dlg, Qt::Key_Return);
        }
        EXPECT_EQ(Entries(dlg), (Names{Utf8(u8"01 写真.jpg"), Utf8(u8"02 写真.jpg"), Utf8(u8"03 写真.jpg")}));
        EXPECT_EQ(Selection(dlg), 0);
    });
    // Three dialogs ran, one per file, and no message box counted among them.
    EXPECT_EQ(RenameDialogRuns(), 3);
    EXPECT_EQ(dir.Snapshot(), (Files{{Utf8(u8"01 写真.jpg"), "content of a.jpg"},
                                     {Utf8(u8"02 写真.jpg"), "content of b.jpg"},
                                     {Utf8(u8"03 写真.jpg"), "content of c.jpg"}}));
}

TEST_F(RenameCommandTest, TheDialogStartsFromTheMainWindowsControlsAsTheyAreNow)
{
    TempDirectory dir;
    WriteFiles(dir, {"a.txt", "b.txt"});
    CMainDialog dlg;
    struct Seen {
        bool unify = false, keep = false, none = false, numbering = false, extensionEnabled = false;
        std::string extension, oldName, typed, newName;
    } seen;
    RunMainWindow(dlg, [&] {
        ListDirectory(dlg, dir);
        // None of these is read by an exchange before the command.
        Click(ControlWidget(dlg, IDC_EXT_UNIFY));
        Click(ControlWidget(dlg, IDC_EXTENSION));
        // The extension field was clicked just before, so the text goes into it.
        TypeText(dlg, QStringLiteral("htm"));
        Click(ControlWidget(dlg, IDC_AUTO_NUMBER));
        // The list takes entry 0 when it gets the focus, so one Down selects b.txt, entry 1.
        TabTo(dlg, IDC_FILE_LIST);
        SelectByKeys(dlg, 1);
        scripted_modal::Expect([&](const ScriptedRun& run) {
            seen.unify = IsChecked(FindChildByControlId(run, IDC_EXT_UNIFY));
            seen.keep = IsChecked(FindChildByControlId(run, IDC_EXT_KEEP));
            seen.none = IsChecked(FindChildByControlId(run, IDC_EXT_NONE));
            seen.numbering = IsChecked(FindChildByControlId(run, IDC_AUTO_NUMBER));
            seen.extensionEnabled = FindChildByControlId(run, IDC_EXTENSION)->isEnabled();
            seen.extension = Shown(FindChildByControlId(run, IDC_EXTENSION));
            seen.oldName = Shown(FindChildByControlId(run, IDC_OLD_NAME));
            seen.typed = Shown(FindChildByControlId(run, IDC_INPUT_NAME));
            seen.newName = Shown(FindChildByControlId(run, IDC_NEW_NAME));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        // The focus is on the list, so Return runs the rename command there.
        PressKey(dlg, Qt::Key_Return);
    });
    EXPECT_TRUE(seen.unify);
    EXPECT_FALSE(seen.keep);
    EXPECT_FALSE(seen.none);
    EXPECT_TRUE(seen.numbering);
    EXPECT_TRUE(seen.extensionEnabled);
    EXPECT_EQ(seen.extension, "htm");
    EXPECT_EQ(seen.oldName, "b.txt");
    EXPECT_EQ(seen.typed, "");
    // Worked through: b.txt is entry 1, so numbering gives "02 "; the typed name is empty; the
    // unify rule with "htm" appends ".htm"; together "02 .htm".
    EXPECT_EQ(seen.newName, "02 .htm");
    // After the command the main window's members hold the values from its controls, "htm" and
    // numbering on.
    EXPECT_EQ(dlg.m_extension.Bytes(), "htm");
    EXPECT_EQ(dlg.m_autoNumber, TRUE);
}

TEST_F(RenameCommandTest, SettingsChangedInTheDialogAreNotCarriedBack)
{
    TempDirectory dir;
    WriteFiles(dir, {"a.txt", "b.txt"});
    CMainDialog dlg;
    // Each flag starts at the opposite of what the second dialog must show, and the extension at a
    // text no field holds, so a script that never ran fails these checks.
    bool nextOpensKeep = false, nextOpensNumbered = true, nextExtensionEnabled = true;
    std::string nextExtension = "<not opened>";
    RunMainWindow(dlg, [&] {
        ListDirectory(dlg, dir);
        scripted_modal::Expect([](const ScriptedRun& run) {
            Click(FindChildByControlId(run, IDC_EXT_UNIFY));
            Click(FindChildByControlId(run, IDC_EXTENSION));
            TypeText(WindowOf(run), QStringLiteral("doc"));
            Click(FindChildByControlId(run, IDC_AUTO_NUMBER));
            Click(FindChildByControlId(run, IDC_INPUT_NAME));
            TypeText(WindowOf(run), QStringLiteral("new"));
            // The dialog confirms with unify, "doc" and numbering on, so a.txt at position 1
            // becomes "01 new.doc".
            ConfirmAndExpectClosed(run);
        });
        PressKey(dlg, Qt::Key_Return);

        // The main window keeps its own rule, extension text and numbering, both in its members
        // and in its controls.
        EXPECT_EQ(dlg.m_extMode, EXT_KEEP);
        EXPECT_EQ(dlg.m_extension.Bytes(), "");
        EXPECT_EQ(dlg.m_autoNumber, FALSE);
        EXPECT_TRUE(IsChecked(ControlWidget(dlg, IDC_EXT_KEEP)));
        EXPECT_FALSE(IsChecked(ControlWidget(dlg, IDC_EXT_UNIFY)));
        EXPECT_FALSE(IsChecked(ControlWidget(dlg, IDC_EXT_NONE)));
        EXPECT_FALSE(ControlWidget(dlg, IDC_EXTENSION)->isEnabled());
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_EXTENSION)), "");
        EXPECT_FALSE(IsChecked(ControlWidget(dlg, IDC_AUTO_NUMBER)));

        scripted_modal::Expect([&](const ScriptedRun& run) {
            nextOpensKeep = IsChecked(FindChildByControlId(run, IDC_EXT_KEEP));
            nextOpensNumbered = IsChecked(FindChildByControlId(run, IDC_AUTO_NUMBER));
            nextExtensionEnabled = FindChildByControlId(run, IDC_EXTENSION)->isEnabled();
            nextExtension = Shown(FindChildByControlId(run, IDC_EXTENSION));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        // A second dialog on the next entry must open from the main window's settings, not from
        // those the first dialog confirmed.
        PressKey(dlg, Qt::Key_Return);
    });
    EXPECT_TRUE(nextOpensKeep);
    EXPECT_FALSE(nextOpensNumbered);
    EXPECT_FALSE(nextExtensionEnabled);
    EXPECT_EQ(nextExtension, "");
    // Only a.txt was renamed; the second dialog was cancelled, so b.txt stays.
    EXPECT_EQ(dir.Snapshot(), (Files{{"01 new.doc", "content of a.txt"}, {"b.txt", "content of b.txt"}}));
}

// The rename renames the file the list shows, in the folder it was listed
// from: not the file of the same name in a folder typed into the field since
// (Enter there runs the rename).
TEST_F(RenameCommandTest, TheListedFileIsRenamedWhateverTheFieldSays)
{
    TempDirectory root;
    const std::string listed = root.MakeDirectory("d");
    const std::string other = root.MakeDirectory("B");
    root.Write("d/a.txt", "listed a");
    root.Write("d/b.txt", "listed b");
    root.Write("B/a.txt", "other a");
    CMainDialog dlg;
    RunMainWindow(dlg, [&] {
        TabTo(dlg, IDC_DIRECTORY);
        TypeText(dlg, ToQ(listed));
        TabTo(dlg, IDC_ADD_ALL_FILES);
        PressKey(dlg, Qt::Key_Space);
        TabTo(dlg, IDC_DIRECTORY);
        // Ctrl+A selects the whole path in the directory field, so the typed path replaces it
        // rather than being appended.
        PressKey(dlg, Qt::Key_A, Qt::ControlModifier);
        TypeText(dlg, ToQ(other));
        ExpectRename("x");
        PressKey(dlg, Qt::Key_Return);  // in the directory field: the default button
        EXPECT_EQ(Entries(dlg), (Names{"x.txt", "b.txt"}));
        // The renamed entry was 0, so the selection moves on to entry 1.
        EXPECT_EQ(Selection(dlg), 1);
    });
    EXPECT_EQ(RenameDialogRuns(), 1);
    EXPECT_EQ(SnapshotOf(listed), (Files{{"x.txt", "listed a"}, {"b.txt", "listed b"}}));
    // The file of the same name in the folder typed since keeps its name and content.
    EXPECT_EQ(SnapshotOf(other), (Files{{"a.txt", "other a"}}));
}

// Confirms the name x in the rename dialog, sees the move refused with a
// message, and cancels the dialog that stayed open.
void ExpectRefusedRename(SeenMessage& seen)
{
    // The message-box script is queued inside the dialog's script, before Return, so it is ready
    // when the failed move opens the message box from within the dialog.
    scripted_modal::Expect([&seen](const ScriptedRun& run) {
        TypeText(WindowOf(run), QStringLiteral("x"));
        ExpectMessageBox(seen);
        PressKey(WindowOf(run), Qt::Key_Return);
        EXPECT_TRUE(run.window->isVisible()) << "the rename dialog closed on a failed move";
        // Escape ends the dialog that stayed open after the refusal, so the modal run returns to
        // the test.
        PressKey(WindowOf(run), Qt::Key_Escape);
    });
}

// The list's folder is known by its path and identity, never held open: once
// its path leads to another folder or to none, the rename is refused with a
// word, and nothing is renamed anywhere, in the folder listed or in what has
// its path now.
TEST_F(RenameCommandTest, ARenameWhereTheListedFolderIsNoLongerAtItsPathIsRefused)
{
    struct Row {
        const char* label;
        bool anotherAtItsPath;
    };
    const Row rows[] = {
        {"the listed folder moved away", false},
        {"the listed folder moved, another made at its path", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory root;
        const std::string listed = root.MakeDirectory("d");
        root.Write("d/a.txt", "listed a");
        root.Write("d/b.txt", "listed b");
        CMainDialog dlg;
        SeenMessage seen;
        RunMainWindow(dlg, [&] {
            TabTo(dlg, IDC_DIRECTORY);
            TypeText(dlg, ToQ(listed));
            TabTo(dlg, IDC_ADD_ALL_FILES);
            PressKey(dlg, Qt::Key_Space);
            // The folder moves after it was listed, so the list still holds its entries while the
            // path no longer leads to that folder.
            ASSERT_EQ(rename(listed.c_str(), root.Path("moved").c_str()), 0);
            if (row.anotherAtItsPath) {
                root.MakeDirectory("d");
                root.Write("d/a.txt", "other a");
            }
            ExpectRefusedRename(seen);
            // The focus is put on the list directly, so Return runs the rename command on its
            // selection.
            dlg.m_fileList.SetFocus();
            PressKey(dlg, Qt::Key_Return);
            EXPECT_EQ(Entries(dlg), (Names{"a.txt", "b.txt"}));
        });
        EXPECT_EQ(AsShown(seen.text), Utf8(kMsgRenameFolderChanged));
        // The moved folder, the one listed, still has both files with their names and contents.
        EXPECT_EQ(SnapshotOf(root.Path("moved")), (Files{{"a.txt", "listed a"}, {"b.txt", "listed b"}}));
        const Files atItsPath = row.anotherAtItsPath ? Files{{"a.txt", "other a"}} : Files{};
        EXPECT_EQ(row.anotherAtItsPath ? SnapshotOf(listed) : Files{}, atItsPath);
    }
}

// Only the entry the list showed is renamed: a link, a folder or another
// file put under its name since the scan stays where it is, and so does the
// listed file wherever it went. The scan lists a regular file from the
// directory's own record, without looking at the file: one gone since is
// refused as well.
TEST_F(RenameCommandTest, WhatWasPutUnderAListedNameSinceIsNotRenamed)
{
    struct Row {
        const char* label;
        void (*put)(const TempDirectory& dir);
        const char8_t* message;
    };
    // Every row first moves a.txt to away.txt; the put function then places a link, a folder or a
    // new file at a.txt, or nothing. The first four are refused as not the same file, the last as
    // a rename that cannot be done.
    const Row rows[] = {
        {"a link to the file",
         [](const TempDirectory& dir) { ASSERT_EQ(symlink("away.txt", dir.Path("a.txt").c_str()), 0); },
         kMsgRenameNotTheSameFile},
        {"a link to a folder",
         [](const TempDirectory& dir) {
             dir.MakeDirectory("elsewhere");
             ASSERT_EQ(symlink("elsewhere", dir.Path("a.txt").c_str()), 0);
         },
         kMsgRenameNotTheSameFile},
        {"a folder", [](const TempDirectory& dir) { dir.MakeDirectory("a.txt"); }, kMsgRenameNotTheSameFile},
        {"another file", [](const TempDirectory& dir) { dir.Write("a.txt", "stranger"); }, kMsgRenameNotTheSameFile},
        {"nothing: the file is gone", [](const TempDirectory&) {}, kMsgCannotRename},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory dir;
        WriteFiles(dir, {"a.txt", "b.txt"});
        CMainDialog dlg;
        SeenMessage seen;
        Files after;
        RunMainWindow(dlg, [&] {
            ListDirectory(dlg, dir);
            ASSERT_EQ(rename(dir.Path("a.txt").c_str(), dir.Path("away.txt").c_str()), 0);
            row.put(dir);
            // Taken after the change and before the dialog, so it is exactly the state the refused
            // rename must leave.
            after = dir.Snapshot();
            ExpectRefusedRename(seen);
            PressKey(dlg, Qt::Key_Return);
            EXPECT_EQ(Entries(dlg), (Names{"a.txt", "b.txt"}));
        });
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(AsShown(seen.text), Utf8(row.message));
        EXPECT_EQ(dir.Snapshot(), after);
        // The listed file moved to away.txt and keeps its content, so the refusal left it where it
        // went.
        EXPECT_EQ(after.at("away.txt"), "content of a.txt");
        struct stat st {};
        // lstat does not follow links, so even a link named x.txt, dangling or not, would fail
        // this check.
        EXPECT_EQ(lstat(dir.Path("x.txt").c_str(), &st), -1) << "something was renamed to x.txt";
    }
}

TEST_F(RenameCommandTest, WithoutASelectionOnlyTheMessageShows)
{
    struct Row {
        const char* label;
        void (*start)(CMainDialog& dlg);
    };
    const Row rows[] = {
        {"Space on button 1006",
         [](CMainDialog& dlg) {
             TabTo(dlg, IDC_RENAME);
             PressKey(dlg, Qt::Key_Space);
         }},
        {"double click in the empty list", [](CMainDialog& dlg) {
             QListView* view = ListView(dlg);
             // The list is empty, so the centre of the viewport hits no row and the list has no
             // selection.
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->rect().center());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Cleared per row so that no dialog run from before can count for this row.
        scripted_modal::ClearLog();
        CMainDialog dlg;
        SeenMessage seen;
        RunMainWindow(dlg, [&] {
            // Only a message box is expected: if the rename dialog opened instead, the count of
            // rename dialogs would not be 0.
            ExpectMessageBox(seen);
            row.start(dlg);
        });
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(AsShown(seen.text), Utf8(kMsgSelectFile));
        EXPECT_EQ(AsShown(seen.caption), "sorabun");
        // The message box is owned by the main window itself.
        EXPECT_EQ(seen.owner, &dlg);
        EXPECT_EQ(RenameDialogRuns(), 0);
    }
}

// Shift counts when it is down as the dialog opens, not when it was pressed
// for a capital letter in the rename before.
TEST_F(RenameCommandTest, ShiftFillsTheTypedNameOnlyWhileHeldAtOpening)
{
    TempDirectory dir;
    WriteFiles(dir, {"a.txt", "b.txt", "c.txt"});
    CMainDialog dlg;
    // Both start as a text no field holds, so a dialog that never opened fails the checks.
    std::string typedAfterCapital = "<not opened>", typedWithShift = "<not opened>";
    std::string newNameWithShift;
    RunMainWindow(dlg, [&] {
        ListDirectory(dlg, dir);
        scripted_modal::Expect([](const ScriptedRun& run) {
            HoldShift(WindowOf(run));
            TypeShiftedText(WindowOf(run), QStringLiteral("M"));
            ReleaseShift(WindowOf(run));
            TypeText(WindowOf(run), QStringLiteral("emo"));
            ConfirmAndExpectClosed(run);
        });
        // The first dialog renames a.txt to Memo.txt; Shift was held only for the capital and
        // released before the dialog closed.
        PressKey(dlg, Qt::Key_Return);

        scripted_modal::Expect([&](const ScriptedRun& run) {
            typedAfterCapital = Shown(FindChildByControlId(run, IDC_INPUT_NAME));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        // The second dialog opens with Shift up, so its typed name stays empty, and Escape cancels
        // it.
        PressKey(dlg, Qt::Key_Return);

        // Cancelled from the list: entry 0, now Memo.txt, is selected.
        scripted_modal::Expect([&](const ScriptedRun& run) {
            typedWithShift = Shown(FindChildByControlId(run, IDC_INPUT_NAME));
            newNameWithShift = Shown(FindChildByControlId(run, IDC_NEW_NAME));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        HoldShift(WindowOf(dlg));
        // Shift is held as the dialog opens, so the typed name is filled with the whole old name,
        // Memo.txt; with the kept extension the new name becomes Memo.txt.txt, and Escape cancels
        // it.
        PressShiftedKey(WindowOf(dlg), Qt::Key_Return);
        ReleaseShift(WindowOf(dlg));
    });
    EXPECT_EQ(typedAfterCapital, "");
    EXPECT_EQ(typedWithShift, "Memo.txt");
    EXPECT_EQ(newNameWithShift, "Memo.txt.txt");
    // Only the first dialog renamed anything; the other two were cancelled.
    EXPECT_EQ(dir.Snapshot(), (Files{{"Memo.txt", "content of a.txt"},
                                     {"b.txt", "content of b.txt"},
                                     {"c.txt", "content of c.txt"}}));
}

}  // namespace
