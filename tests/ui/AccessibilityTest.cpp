// What a screen reader is told: the role and name of every control of the
// main window and the rename dialog, which file a rename dialog renames, and
// a message box's text, as Qt's accessibility layer hands them to its AT-SPI
// bridge.

#include "CRenameDialog.h"
#include "CWinApp.h"
#include "ExtensionMode.h"
#include "MainDialogFixture.h"
#include "UiTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QWidget>

#include <iterator>
#include <string>
#include <vector>

namespace {

// One expected control. The label names it in a failure trace, and role and name are what Qt's
// accessibility layer must report for it. Static texts and group boxes all share IDC_STATIC, so
// they are found by their text instead of their number.
struct Row {
    const char* label;
    int id;                 // IDC_STATIC: found by its text
    const char8_t* text;    // of a static or group box
    QAccessible::Role role;
    // The name can differ from the shown text: the group box shown as "拡張子(&A)" must read
    // "拡張子(A)", with the mnemonic marker dropped.
    const char8_t* name;
};

// Searches every descendant of the dialog's widget, not only its direct children, so labels inside
// group boxes are found too. The first widget whose text matches wins; no match gives nullptr,
// which ExpectAccessible's assertion reports.
QWidget* StaticWithText(CDialog& dialog, const char8_t* text)
{
    const QString wanted = Q(Utf8(text));
    for (QWidget* child : WidgetOf(dialog)->findChildren<QWidget*>()) {
        if (TextOfControl(child) == wanted)
            return child;
    }
    return nullptr;
}

// The controls of a window: the client's children and the children of its
// group boxes, which hold the controls they frame.
qsizetype ControlsIn(QWidget* client)
{
    qsizetype count = 0;
    for (QWidget* child : client->findChildren<QWidget*>()) {
        // A group box nested in another one counts, because its parent is a group box, and so do
        // the controls it frames. Parts that a control builds inside itself have that control as
        // their parent and are not counted.
        if (child->parentWidget() == client || qobject_cast<QGroupBox*>(child->parentWidget()))
            ++count;
    }
    return count;
}

void ExpectAccessible(CDialog& dialog, const Row& row)
{
    SCOPED_TRACE(row.label);
    // Rows marked IDC_STATIC are looked up by their text, all others by control number.
    QWidget* widget = row.id == IDC_STATIC ? StaticWithText(dialog, row.text) : ControlWidget(dialog, row.id);
    // ASSERT_NE returns from this function only, so a missing control fails its own row while the
    // caller's loop goes on to the next row.
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    // Names compare as UTF-8 bytes: Utf8 turns the char8_t literal into a std::string with the
    // same bytes that toStdString gives.
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), Utf8(row.name));
}

// In template order; every control of the window has its row.
const Row kMainWindow[] = {
    {"select files", IDC_SELECT_FILES, nullptr, QAccessible::Button, u8"ファイルを選択して追加"},
    {"numbering", IDC_AUTO_NUMBER, nullptr, QAccessible::CheckBox, u8"自動連番"},
    {"extension, framed by its group box", IDC_EXTENSION, nullptr, QAccessible::EditableText, u8"拡張子(A)"},
    {"file list: nothing on screen labels it, the template names it", IDC_FILE_LIST, nullptr, QAccessible::List,
     u8"ファイルリスト"},
    {"rename", IDC_RENAME, nullptr, QAccessible::Button, u8"ファイル名変更(R)"},
    {"finish", IDCANCEL, nullptr, QAccessible::Button, u8"変更終了(X)"},
    {"directory, its label before it on its line", IDC_DIRECTORY, nullptr, QAccessible::EditableText,
     u8"現在のディレクトリ"},
    {"add all", IDC_ADD_ALL_FILES, nullptr, QAccessible::Button, u8"ディレクトリ中の全ファイルを追加"},
    {"title", IDC_STATIC, u8"ファイル名変更ユーティリティー  Sorabun !", QAccessible::StaticText,
     u8"ファイル名変更ユーティリティー  Sorabun !"},
    {"adding files", IDC_STATIC, u8"ファイルの追加", QAccessible::Grouping, u8"ファイルの追加"},
    {"options", IDC_STATIC, u8"ファイル名変更オプション", QAccessible::Grouping, u8"ファイル名変更オプション"},
    {"clear", IDC_CLEAR_LIST, nullptr, QAccessible::Button, u8"クリアー"},
    {"clear label", IDC_STATIC, u8"ファイルリストのクリアー", QAccessible::StaticText, u8"ファイルリストのクリアー"},
    {"directory label", IDC_STATIC, u8"現在のディレクトリ", QAccessible::StaticText, u8"現在のディレクトリ"},
    {"browse", IDC_BROWSE, nullptr, QAccessible::Button, u8"参照"},
    {"extension group", IDC_STATIC, u8"拡張子(&A)", QAccessible::Grouping, u8"拡張子(A)"},
    {"keep", IDC_EXT_KEEP, nullptr, QAccessible::RadioButton, u8"変更しない"},
    {"unify", IDC_EXT_UNIFY, nullptr, QAccessible::RadioButton, u8"統一"},
    {"none", IDC_EXT_NONE, nullptr, QAccessible::RadioButton, u8"なし"},
    {"time sort", IDC_TIME_SORT, nullptr, QAccessible::Button, u8"TimeSort"},
};

// The rename dialog's extension group reads "拡張子(X)" where the main window's reads "拡張子(A)", so
// each window's names are checked against their own template.
const Row kRenameDialog[] = {
    {"typed name", IDC_INPUT_NAME, nullptr, QAccessible::EditableText, u8"入力ファイル名"},
    {"change", IDOK, nullptr, QAccessible::Button, u8"変更！(R)"},
    {"never mind", IDCANCEL, nullptr, QAccessible::Button, u8"やめとく(E)"},
    {"re-enter", IDC_REENTER_OLD_NAME, nullptr, QAccessible::Button, u8"古いファイル名を再入力(A)"},
    {"old name", IDC_OLD_NAME, nullptr, QAccessible::EditableText, u8"古いファイル名"},
    {"new name", IDC_NEW_NAME, nullptr, QAccessible::EditableText, u8"新しいファイル名"},
    {"none", IDC_EXT_NONE, nullptr, QAccessible::RadioButton, u8"なし"},
    {"keep", IDC_EXT_KEEP, nullptr, QAccessible::RadioButton, u8"変更しない"},
    {"unify", IDC_EXT_UNIFY, nullptr, QAccessible::RadioButton, u8"統一"},
    {"extension, framed by its group box", IDC_EXTENSION, nullptr, QAccessible::EditableText, u8"拡張子(X)"},
    {"numbering", IDC_AUTO_NUMBER, nullptr, QAccessible::CheckBox, u8"自動連番"},
    {"instructions", IDC_STATIC, u8"ファイル名を変更します。新しいファイル名を入力してＯＫボタンを押してください。",
     QAccessible::StaticText, u8"ファイル名を変更します。新しいファイル名を入力してＯＫボタンを押してください。"},
    {"old name label", IDC_STATIC, u8"古いファイル名", QAccessible::StaticText, u8"古いファイル名"},
    {"typed name label", IDC_STATIC, u8"入力ファイル名", QAccessible::StaticText, u8"入力ファイル名"},
    {"new name label", IDC_STATIC, u8"新しいファイル名", QAccessible::StaticText, u8"新しいファイル名"},
    {"extension group", IDC_STATIC, u8"拡張子(&X)", QAccessible::Grouping, u8"拡張子(X)"},
};

// One control paired with the accessible name of the group box expected to be its accessible
// parent; that name is written without the & marker.
struct Held {
    const char* label;
    int id;
    const char8_t* group;  // nullptr: the window's client holds it
};

// The control's accessible parent is the group box that frames it on screen,
// and the control lies inside that frame.
void ExpectHeld(CDialog& dialog, const Held& row)
{
    SCOPED_TRACE(row.label);
    QWidget* widget = ControlWidget(dialog, row.id);
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    QAccessibleInterface* parent = accessible->parent();
    ASSERT_NE(parent, nullptr);
    if (!row.group) {
        // Outside any group, the parent only has to be something other than a group box; its name
        // is not checked.
        EXPECT_NE(parent->role(), QAccessible::Grouping);
        return;
    }
    EXPECT_EQ(parent->role(), QAccessible::Grouping);
    EXPECT_EQ(parent->text(QAccessible::Name).toStdString(), Utf8(row.group));
    // A result of -1 means the control points up to the group, but the group does not list it
    // among its children, so a walk down the tree from the group would never reach it.
    EXPECT_GE(parent->indexOfChild(accessible), 0) << "the group does not list the control among its children";
    // Compares screen rectangles, so a control tied to the group in the tree but placed outside
    // its frame fails here.
    EXPECT_TRUE(parent->rect().contains(accessible->rect())) << "the control lies outside its group on screen";
}

// The extension controls name "拡張子(A)", the inner group, and not the options group around it; the
// test checks that nesting separately.
const Held kMainWindowGroups[] = {
    {"directory", IDC_DIRECTORY, u8"ファイルの追加"},
    {"browse", IDC_BROWSE, u8"ファイルの追加"},
    {"add all", IDC_ADD_ALL_FILES, u8"ファイルの追加"},
    {"select files", IDC_SELECT_FILES, u8"ファイルの追加"},
    {"clear", IDC_CLEAR_LIST, u8"ファイルの追加"},
    {"numbering", IDC_AUTO_NUMBER, u8"ファイル名変更オプション"},
    {"time sort", IDC_TIME_SORT, u8"ファイル名変更オプション"},
    {"none, in the group inside the options", IDC_EXT_NONE, u8"拡張子(A)"},
    {"keep", IDC_EXT_KEEP, u8"拡張子(A)"},
    {"unify", IDC_EXT_UNIFY, u8"拡張子(A)"},
    {"extension", IDC_EXTENSION, u8"拡張子(A)"},
    {"file list, in no group", IDC_FILE_LIST, nullptr},
    {"rename, in no group", IDC_RENAME, nullptr},
};

const Held kRenameDialogGroups[] = {
    {"none", IDC_EXT_NONE, u8"拡張子(X)"},
    {"keep", IDC_EXT_KEEP, u8"拡張子(X)"},
    {"unify", IDC_EXT_UNIFY, u8"拡張子(X)"},
    {"extension", IDC_EXTENSION, u8"拡張子(X)"},
    {"numbering, left of the group", IDC_AUTO_NUMBER, nullptr},
    {"typed name", IDC_INPUT_NAME, nullptr},
};

}  // namespace

TEST_F(MainDialogTest, GroupBoxesHoldTheControlsTheyFrame)
{
    Run([&] {
        for (const Held& row : kMainWindowGroups)
            ExpectHeld(dlg, row);
        // The extension group box is found by its shown text, marker included, because
        // StaticWithText compares shown text; its accessible parent must be the options group.
        QAccessibleInterface* options = QAccessible::queryAccessibleInterface(
            StaticWithText(dlg, u8"拡張子(&A)"))->parent();
        EXPECT_EQ(options->text(QAccessible::Name).toStdString(), Utf8(u8"ファイル名変更オプション"))
            << "the extension group stands inside the options group";
    });
}

TEST(RenameDialogAccessibility, GroupBoxesHoldTheControlsTheyFrame)
{
    // This test has no fixture, so it clears the main window itself before the rename dialog runs.
    AfxGetApp()->m_pMainWnd = nullptr;
    CRenameDialog dlg;
    dlg.m_extMode = EXT_KEEP;
    dlg.m_sequence = 1;
    // The body never ends the dialog, so RunDialog cancels it once the checks are done.
    RunDialog(dlg, [&] {
        for (const Held& row : kRenameDialogGroups)
            ExpectHeld(dlg, row);
    });
}

TEST_F(MainDialogTest, EveryControlHasItsRoleAndName)
{
    Run([&] {
        // The window's client is taken as the parent widget of the rename button.
        QWidget* client = Control(IDC_RENAME)->parentWidget();
        // Counting the controls catches one added to the window without a row, which the row
        // checks alone would miss. std::ssize gives the 20 rows as a signed count, to compare with
        // qsizetype.
        EXPECT_EQ(ControlsIn(client), std::ssize(kMainWindow)) << "a control of the window has no row";
        for (const Row& row : kMainWindow)
            ExpectAccessible(dlg, row);
    });
}

TEST(RenameDialogAccessibility, EveryControlHasItsRoleAndName)
{
    AfxGetApp()->m_pMainWnd = nullptr;
    CRenameDialog dlg;
    dlg.m_extMode = EXT_KEEP;
    dlg.m_sequence = 1;
    RunDialog(dlg, [&] {
        for (const Row& row : kRenameDialog)
            ExpectAccessible(dlg, row);
    });
}

TEST_F(MainDialogTest, AMessageBoxIsAnAlertThatReadsOutItsText)
{
    std::string name, description;
    // Results are kept here and checked after Run. Role starts as NoRole, so a box with no
    // accessible interface fails the role check instead of passing silently.
    QAccessible::Role role = QAccessible::NoRole;
    Run([&] {
        // Queued before MessageBox, which returns only once the box has ended.
        scripted_modal::Expect([&](const ScriptedRun& run) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(run.window);
            if (accessible) {
                role = accessible->role();
                name = accessible->text(QAccessible::Name).toStdString();
                description = accessible->text(QAccessible::Description).toStdString();
            }
            // Enter ends the box even when no interface was found, so the test never stays stuck
            // in its modal loop.
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        dlg.MessageBox(CString(u8"そのファイル名はできないなぁ。"));
    });
    EXPECT_EQ(role, QAccessible::AlertMessage);
    // The expected name is the application's name as shown, which is the box's caption.
    EXPECT_EQ(name, AsShown(AfxGetApp()->m_pszAppName));
    EXPECT_EQ(description, Utf8(u8"そのファイル名はできないなぁ。"));
}

namespace {

// A window with no accessible interface gives an empty description, which fails the comparison
// instead of crashing.
std::string DescriptionOf(QWidget* window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    return accessible ? accessible->text(QAccessible::Description).toStdString() : std::string();
}

}  // namespace

// The dialog tells which file it renames as it opens: the old name as the
// field shows it, marks and all, so that a name cannot pass for another by
// ear either. The walk's dialogs share one window; each tells its own file.
TEST_F(MainDialogTest, TheRenameDialogTellsWhichFileItRenames)
{
    struct Row {
        const char* label;
        const char8_t* file;
        const char8_t* described;
    };
    const Row rows[] = {
        {"a plain name", u8"a.txt", u8"a.txt"},
        {"a name that reorders itself, marked", u8"photo\u202Egpj.exe", u8"photo⟨U+202E⟩gpj.exe"},
    };
    // Both files exist before Run, so the folder holds both of them when it is listed.
    for (const Row& row : rows)
        MakeFile(Utf8(row.file));
    std::vector<std::string> described;
    Run([&] {
        // Types the test's folder into the directory field, then Space on the add-all button lists
        // every file in it.
        TabTo(IDC_DIRECTORY);
        TypeText(dlg, Q(m_dir));
        TabTo(IDC_ADD_ALL_FILES);
        PressKey(dlg, Qt::Key_Space);
        // Entry i is reached with i presses of Down from entry 0: none for the first round, one
        // for the second. Enter then opens the rename dialog for that entry.
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            // Each script is queued just before its Enter, so each rename dialog that opens takes
            // its own script.
            scripted_modal::Expect([&](const ScriptedRun& run) {
                described.push_back(DescriptionOf(run.window));
                // Escape closes the dialog without renaming anything, so both files keep their
                // names for the next round.
                PressKey(WindowOf(run), Qt::Key_Escape);
            });
            // Escape leaves the focus rule to select entry 0 again.
            for (std::size_t down = 0; down < i; ++down)
                PressKey(dlg, Qt::Key_Down);
            PressKey(dlg, Qt::Key_Return);
        }
    });
    // ASSERT stops the test here, before indexing, when a rename dialog did not open.
    ASSERT_EQ(described.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(described[i], Utf8(rows[i].described));
    }
}
