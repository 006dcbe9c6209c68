/*
 * Tests the rename dialog on its own, with no main window. Each test fills the dialog's members
 * the way the rename command does: old name, extension rule and text, numbering, sequence and
 * folder handle. It then runs the dialog modally through RunDialog, whose callback acts on the
 * open dialog. FieldsOf reads every control at once, so a test can show that a refused or empty
 * confirmation left the dialog exactly as it was. The tests trace how the new name is composed
 * from the number, the typed name and the extension rule after each keystroke and click, and how
 * Shift at opening or the re-enter button fills the typed name. They also check what confirming
 * moves on disk, and which refusals show one message and one line on standard error.
 */
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "ExtensionMode.h"
#include "MessageMap.h"
#include "Messages.h"
#include "TempDirectory.h"
#include "UiTest.h"
#include "WaitUntil.h"
#include "WindowTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

QString ToQ(const char8_t* text)
{
    // char8_t and char have the same size and representation, so the UTF-8 bytes are read as they
    // are.
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Everything the dialog shows, to tell that nothing moved.
struct Fields {
    std::string oldName, typed, extension, newName;
    bool numbering = false, none = false, keep = false, unify = false, extensionEnabled = false;
    // The defaulted comparison covers every member, so a single EXPECT_EQ catches any field that
    // moved.
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f)
{
    // Lets gtest print both sides of a failed Fields comparison; the three radios print as one run
    // of digits in the order none, keep, unify.
    return out << "{old " << f.oldName << ", typed " << f.typed << ", ext " << f.extension << ", new " << f.newName
               << ", numbering " << f.numbering << ", radios " << f.none << f.keep << f.unify << ", ext enabled "
               << f.extensionEnabled << "}";
}

// Reads the controls, not the members, so the result is what a person sees on the dialog.
Fields FieldsOf(CDialog& dlg)
{
    Fields f;
    f.oldName = Shown(ControlWidget(dlg, IDC_OLD_NAME));
    f.typed = Shown(ControlWidget(dlg, IDC_INPUT_NAME));
    f.extension = Shown(ControlWidget(dlg, IDC_EXTENSION));
    f.newName = Shown(ControlWidget(dlg, IDC_NEW_NAME));
    f.numbering = IsChecked(ControlWidget(dlg, IDC_AUTO_NUMBER));
    f.none = IsChecked(ControlWidget(dlg, IDC_EXT_NONE));
    f.keep = IsChecked(ControlWidget(dlg, IDC_EXT_KEEP));
    f.unify = IsChecked(ControlWidget(dlg, IDC_EXT_UNIFY));
    f.extensionEnabled = ControlWidget(dlg, IDC_EXTENSION)->isEnabled();
    return f;
}

bool IsRunning(CDialog& dlg)
{
    // A dialog whose widget is gone or hidden has finished its run.
    return WidgetOf(dlg) && WidgetOf(dlg)->isVisible();
}

bool AnyMessageBoxShown()
{
    // Looks through the whole log, so tests clear it first when earlier runs must not count.
    for (const ModalRun& run : scripted_modal::Log()) {
        if (run.kind == ModalKind::MessageBox)
            return true;
    }
    return false;
}

class RenameDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the files are then written into this fixture's folder, which
        // tests use unless they open another.
        WindowTest::SetUp();
        // Run on its own: no main window to own it.
        AfxGetApp()->m_pMainWnd = nullptr;
        dir.Write("a.txt", "alpha");
        dir.Write("b.txt", "beta");
    }

    // Filled the way the rename command fills it.
    void Fill(CRenameDialog& dlg, const char8_t* oldName, int extMode, const char8_t* extension = u8"",
              BOOL numbering = FALSE, int sequence = 1)
    {
        dlg.m_oldName = oldName;
        dlg.m_extension = extension;
        dlg.m_extMode = extMode;
        dlg.m_autoNumber = numbering;
        // The handle refers to the fixture folder; tests that rename elsewhere replace m_folder
        // after Fill.
        dlg.m_folder = FolderHandle::Open(dir.Text());
        dlg.m_sequence = sequence;
    }

    TempDirectory dir;
};

TEST_F(RenameDialogTest, OpensWithTheCallersValuesAndTheFocusInTheTypedName)
{
    struct Row {
        const char* label;
        int extMode;
        BOOL numbering;
        int checkedRadio;  // 0: none checked
        bool extensionEnabled;
        const char8_t* newName;
    };
    // With sequence 3, numbering gives the prefix "03 ". Keep takes ".txt" from a.txt, unify takes
    // ".doc" from the extension text, and none adds nothing. The value 7 checks no radio and, with
    // numbering off, gives an empty new name; the extension field is enabled only under unify.
    const Row rows[] = {
        {"none", EXT_NONE, TRUE, IDC_EXT_NONE, false, u8"03 "},
        {"unify", EXT_UNIFY, TRUE, IDC_EXT_UNIFY, true, u8"03 .doc"},
        {"keep", EXT_KEEP, TRUE, IDC_EXT_KEEP, false, u8"03 .txt"},
        {"keep, not numbered", EXT_KEEP, FALSE, IDC_EXT_KEEP, false, u8".txt"},
        {"a value that is no rule", 7, FALSE, 0, false, u8""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        scripted_modal::ClearLog();
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", row.extMode, u8"doc", row.numbering, 3);
        RunDialog(dlg, [&] {
            const Fields f = FieldsOf(dlg);
            EXPECT_EQ(f.oldName, "a.txt");
            EXPECT_EQ(f.typed, "");
            EXPECT_EQ(f.extension, "doc");
            EXPECT_EQ(f.newName, Utf8(row.newName));
            EXPECT_EQ(f.numbering, row.numbering == TRUE);
            EXPECT_EQ(f.none, row.checkedRadio == IDC_EXT_NONE);
            EXPECT_EQ(f.keep, row.checkedRadio == IDC_EXT_KEEP);
            EXPECT_EQ(f.unify, row.checkedRadio == IDC_EXT_UNIFY);
            EXPECT_EQ(f.extensionEnabled, row.extensionEnabled);
            EXPECT_EQ(FocusedControl(dlg), IDC_INPUT_NAME);
        });
        // The log was cleared before this row, so its first entry is this dialog's run, whose
        // caption is checked.
        ASSERT_FALSE(scripted_modal::Log().empty());
        EXPECT_EQ(AsShown(scripted_modal::Log().front().caption), Utf8(u8"リネームするぞっ！"));
    }
}

TEST_F(RenameDialogTest, TypingComposesTheNewNameAfterEveryCharacter)
{
    struct Row {
        const char* label;
        const char8_t* oldName;
        int extMode;
        const char8_t* extension;
        BOOL numbering;
        int sequence;
        const char8_t* typed;
        const char8_t* before;  // what stands before the typed name
        const char8_t* after;   // and after it
    };
    const Row rows[] = {
        {"Japanese, kept extension, numbered", u8"IMG_0001.JPG", EXT_KEEP, u8"", TRUE, 7, u8"夏休み", u8"07 ", u8".JPG"},
        {"unified extension", u8"report.txt", EXT_UNIFY, u8"doc", FALSE, 1, u8"memo", u8"", u8".doc"},
        {"half-width kana, separators, spaces and dots shown as typed", u8"a.txt", EXT_NONE, u8"", FALSE, 1,
         u8"ｶﾅ\\/ .", u8"", u8""},
        {"kept extension doubled by a typed one", u8"a.txt", EXT_KEEP, u8"", TRUE, 100, u8"b.txt", u8"100 ",
         u8".txt"},
        {"the wave dash input methods type, and a heart", u8"ライブ♡.jpg", EXT_KEEP, u8"", TRUE, 2, u8"夏〜♡",
         u8"02 ", u8".jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CRenameDialog dlg;
        Fill(dlg, row.oldName, row.extMode, row.extension, row.numbering, row.sequence);
        const QString typed = ToQ(row.typed);
        const QString before = ToQ(row.before);
        const QString after = ToQ(row.after);
        RunDialog(dlg, [&] {
            // Each character is typed on its own, and after each the new name must read prefix,
            // the typed characters so far, then suffix. For example, sequence 100 gives "100 "
            // with no digit dropped.
            for (int n = 1; n <= typed.size(); ++n) {
                TypeText(dlg, typed.mid(n - 1, 1));
                EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), (before + typed.left(n) + after).toStdString())
                    << "after " << n << " characters";
            }
            // Backspace erases the last character typed, so the expected typed part is the whole
            // text with one character chopped off.
            PressKey(dlg, Qt::Key_Backspace);
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), (before + typed.chopped(1) + after).toStdString())
                << "after erasing one";
        });
    }
}

TEST_F(RenameDialogTest, RadiosSetTheRuleAndTheExtensionFieldKeepsItsText)
{
    struct Step {
        const char* label;
        int radio;                  // clicked first, 0 for none
        const char8_t* typedExtension;  // then typed into 1002, or nullptr
        const char8_t* newName;
        bool extensionEnabled;
    };
    // The steps run in order on one dialog, each starting where the last left off. The kept
    // extension text "doc" survives the keep and none steps and comes back with unify; an empty
    // text under unify adds no dot.
    const Step steps[] = {
        {"unify with no text yet: no dot", IDC_EXT_UNIFY, nullptr, u8"memo", true},
        {"extension typed", 0, u8"doc", u8"memo.doc", true},
        {"keep: disabled, text unused", IDC_EXT_KEEP, nullptr, u8"memo.txt", false},
        {"none", IDC_EXT_NONE, nullptr, u8"memo", false},
        {"unify again uses the kept text", IDC_EXT_UNIFY, nullptr, u8"memo.doc", true},
        {"the checked radio once more", IDC_EXT_UNIFY, nullptr, u8"memo.doc", true},
    };
    CRenameDialog dlg;
    Fill(dlg, u8"report.txt", EXT_KEEP);
    RunDialog(dlg, [&] {
        TypeText(dlg, QStringLiteral("memo"));
        // Fill opened the dialog with the keep rule, so keep is the checked radio until a step
        // clicks another.
        int checked = IDC_EXT_KEEP;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.label);
            if (step.radio != 0) {
                Click(ControlWidget(dlg, step.radio));
                checked = step.radio;
            }
            if (step.typedExtension) {
                Click(ControlWidget(dlg, IDC_EXTENSION));
                const QString ext = ToQ(step.typedExtension);
                for (int n = 1; n <= ext.size(); ++n) {
                    TypeText(dlg, ext.mid(n - 1, 1));
                    // Under unify every character typed into the extension field recomposes at
                    // once, giving "memo.d", "memo.do" and "memo.doc".
                    EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), "memo." + ext.left(n).toStdString());
                }
            }
            const Fields f = FieldsOf(dlg);
            EXPECT_EQ(f.newName, Utf8(step.newName));
            EXPECT_EQ(f.extensionEnabled, step.extensionEnabled);
            EXPECT_EQ(f.none, checked == IDC_EXT_NONE);
            EXPECT_EQ(f.keep, checked == IDC_EXT_KEEP);
            EXPECT_EQ(f.unify, checked == IDC_EXT_UNIFY);
            EXPECT_EQ(f.typed, "memo");
        }
        // The keep and none steps disabled the field without clearing the text typed earlier.
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_EXTENSION)), "doc");
    });
}

TEST_F(RenameDialogTest, NumberingCheckBoxRecomposesOnClickAndSpace)
{
    struct Row {
        const char* label;
        bool bySpace;
    };
    const Row rows[] = {{"mouse click", false}, {"Space with the focus on it", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", EXT_KEEP, u8"", FALSE, 5);
        RunDialog(dlg, [&] {
            TypeText(dlg, QStringLiteral("b"));
            // The first toggle checks the box and sequence 5 prefixes "05 "; the second unchecks
            // it and the prefix goes.
            const char* expected[] = {"05 b.txt", "b.txt"};
            for (const char* name : expected) {
                if (row.bySpace) {
                    TabTo(dlg, IDC_AUTO_NUMBER);
                    PressKey(dlg, Qt::Key_Space);
                } else {
                    Click(ControlWidget(dlg, IDC_AUTO_NUMBER));
                }
                EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), name);
            }
        });
    }
}

TEST_F(RenameDialogTest, ReenterButtonReplacesTheTypedNameWithTheWholeOldName)
{
    CRenameDialog dlg;
    Fill(dlg, u8"写真.jpg", EXT_KEEP, u8"", TRUE, 2);
    RunDialog(dlg, [&] {
        TypeText(dlg, QStringLiteral("xyz"));
        Click(ControlWidget(dlg, IDC_REENTER_OLD_NAME));
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), Utf8(u8"写真.jpg"));
        // The whole old name, extension included, is re-entered, so under the keep rule ".jpg"
        // appears twice, after the prefix "02 " from sequence 2.
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), Utf8(u8"02 写真.jpg.jpg"));
    });
}

// Offscreen the key state is what the last key event carried; HoldShift and
// ReleaseShift send Shift's own events as a keyboard does.
TEST_F(RenameDialogTest, ShiftAtOpeningFillsTheTypedNameOnlyWhileHeld)
{
    struct Row {
        const char* label;
        bool heldAtOpening;
        int extMode;
        const char8_t* extension;
        const char8_t* typed;
        const char8_t* newName;
    };
    const Row rows[] = {
        {"held, keep: the extension twice", true, EXT_KEEP, u8"", u8"photo.jpg", u8"photo.jpg.jpg"},
        {"held, none: the old name", true, EXT_NONE, u8"", u8"photo.jpg", u8"photo.jpg"},
        {"held, unify", true, EXT_UNIFY, u8"doc", u8"photo.jpg", u8"photo.jpg.doc"},
        {"pressed and released before opening", false, EXT_KEEP, u8"", u8"", u8".jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CRenameDialog dlg;
        Fill(dlg, u8"photo.jpg", row.extMode, row.extension);
        // Shift goes down before the dialog opens; in the last row it is released again first, so
        // the dialog opens with it up.
        HoldShift();
        if (!row.heldAtOpening)
            ReleaseShift();
        RunDialog(dlg, [&] {
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), Utf8(row.typed));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), Utf8(row.newName));
        });
        // Released after every row, so the next row starts with Shift up; the last row releases it
        // twice.
        ReleaseShift();
    }
}

TEST_F(RenameDialogTest, ConfirmingMovesTheFileInItsDirectory)
{
    struct Row {
        const char* label;
        const char8_t* oldName;
        int extMode;
        BOOL numbering;
        int sequence;
        const char8_t* typed;
        const char8_t* newName;
    };
    // Each row confirms with Return. Spaces alone count as a name, so "   " becomes "   .JPG".
    // Moving a file to the name it already has succeeds with no message.
    const Row rows[] = {
        {"Japanese, numbered", u8"IMG_0001.JPG", EXT_KEEP, TRUE, 7, u8"夏休み", u8"07 夏休み.JPG"},
        {"spaces only are a name", u8"IMG_0001.JPG", EXT_KEEP, FALSE, 1, u8"   ", u8"   .JPG"},
        {"the same name again", u8"IMG_0001.JPG", EXT_KEEP, FALSE, 1, u8"IMG_0001", u8"IMG_0001.JPG"},
        {"a Japanese old name", u8"表.xls", EXT_NONE, FALSE, 1, u8"資料.xls", u8"資料.xls"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write(Utf8(row.oldName), "content");
        here.Write("other.txt", "other");
        CRenameDialog dlg;
        Fill(dlg, row.oldName, row.extMode, u8"", row.numbering, row.sequence);
        // Replaces the fixture folder set by Fill with this row's own folder, which holds the
        // row's file.
        dlg.m_folder = FolderHandle::Open(here.Text());
        const int result = RunDialog(dlg, [&] {
            TypeText(dlg, ToQ(row.typed));
            PressKey(dlg, Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_newName.Bytes(), Utf8(row.newName));
        const std::map<std::string, std::string> expected{{Utf8(row.newName), "content"}, {"other.txt", "other"}};
        EXPECT_EQ(here.Snapshot(), expected);
        EXPECT_FALSE(AnyMessageBoxShown());
    }
}

// A name from an old archive, in Shift_JIS bytes: the old-name field shows it
// decoded and gives its bytes back, so the file is found; re-entered (by the
// button or Shift) it is the name as seen, and confirming gives the file that
// name in UTF-8.
TEST_F(RenameDialogTest, AShiftJisNameKeepsItsBytesUntilRetyped)
{
    const std::string legacy = "\x83\x5C\x83\x74\x83\x67.txt";  // ソフト.txt
    enum class How { Typed, ReenterButton, ShiftAtOpening };
    struct Row {
        const char* label;
        How how;
        int extMode;
        const char8_t* newName;
    };
    const Row rows[] = {
        {"a new name typed", How::Typed, EXT_KEEP, u8"x.txt"},
        {"the old name re-entered by the button", How::ReenterButton, EXT_NONE, u8"ソフト.txt"},
        {"the old name re-entered by Shift at opening", How::ShiftAtOpening, EXT_NONE, u8"ソフト.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write(legacy, "content");
        CRenameDialog dlg;
        // Fill takes UTF-8 text, so the old name is then set from the raw bytes, which the field
        // must decode for display and hand back unchanged.
        Fill(dlg, u8"", row.extMode);
        dlg.m_oldName = CString::FromBytes(legacy);
        dlg.m_folder = FolderHandle::Open(here.Text());
        if (row.how == How::ShiftAtOpening)
            HoldShift();
        const int result = RunDialog(dlg, [&] {
            // Shift is released once the dialog is open, through the dialog's window, so the
            // dialog sees the key state change only after opening.
            ReleaseShift(WindowOf(dlg));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_OLD_NAME)), Utf8(u8"ソフト.txt"));
            if (row.how == How::Typed)
                TypeText(dlg, QStringLiteral("x"));
            if (row.how == How::ReenterButton)
                Click(ControlWidget(dlg, IDC_REENTER_OLD_NAME));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), Utf8(row.newName));
            Click(ControlWidget(dlg, IDOK));
        });
        ReleaseShift();
        EXPECT_EQ(result, IDOK);
        // The old name still holds the original bytes, which are what found the file on disk.
        EXPECT_EQ(dlg.m_oldName.Bytes(), legacy);
        EXPECT_EQ(dlg.m_newName.Bytes(), Utf8(row.newName));
        // The file now has the new name in UTF-8 and keeps its content, with no other file left in
        // the folder.
        EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{Utf8(row.newName), "content"}}));
        EXPECT_FALSE(AnyMessageBoxShown());
    }
}

TEST_F(RenameDialogTest, ConfirmingWithAnEmptyTypedNameDoesNothing)
{
    struct Row {
        const char* label;
        const char8_t* typedThenErased;
        bool byButton;
    };
    const Row rows[] = {
        {"Enter at once", u8"", false},
        {"typed, erased, then button 1", u8"ab", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        scripted_modal::ClearLog();
        const auto before = dir.Snapshot();
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", EXT_KEEP);
        const int result = RunDialog(dlg, [&] {
            // Typing and then erasing the same number of characters leaves the typed name empty
            // again, as in the row with nothing typed.
            TypeText(dlg, ToQ(row.typedThenErased));
            for (int i = 0; i < ToQ(row.typedThenErased).size(); ++i)
                PressKey(dlg, Qt::Key_Backspace);
            // Read just before confirming, so the check after it shows that the confirmation
            // changed no field.
            const Fields shown = FieldsOf(dlg);
            if (row.byButton)
                Click(ControlWidget(dlg, IDOK));
            else
                PressKey(dlg, Qt::Key_Return);
            EXPECT_TRUE(IsRunning(dlg));
            EXPECT_EQ(FieldsOf(dlg), shown);
        });
        // The empty confirmation did not end the run with IDOK.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(AnyMessageBoxShown());
        EXPECT_EQ(dir.Snapshot(), before);
    }
}

TEST_F(RenameDialogTest, EveryRefusedMoveShowsOneMessageAndKeepsTheDialogAsItWas)
{
    struct Row {
        const char* label;
        std::string directorySuffix;
        const char8_t* oldName;
        QString typed;
        std::string cause;  // how the line on standard error ends
    };
    // Each row is one kind of refusal, and the cause tells which check failed. The "/nowhere"
    // suffix opens a folder handle on a directory that does not exist. The 300-character name is
    // over the length a file name may have, and a slash or backslash in the typed name points into
    // a directory that does not exist.
    const Row rows[] = {
        {"the new name is taken", "", u8"a.txt", QStringLiteral("b"), ": the new name is taken (File exists)"},
        {"the old file is gone", "", u8"gone.txt", QStringLiteral("x"),
         ": the file or its folder is gone (No such file or directory)"},
        // Why the folder was not found when it was looked up, not what a
        // descriptor of no folder would answer.
        {"no folder held: its directory is missing", "/nowhere", u8"a.txt", QStringLiteral("x"),
         "/nowhere/a.txt\" to \"x.txt\": the file system refused (No such file or directory)"},
        {"a slash into a missing directory", "", u8"a.txt", QStringLiteral("sub/x"),
         ": the file or its folder is gone (No such file or directory)"},
        {"a backslash into a missing directory", "", u8"a.txt", QStringLiteral("sub\\x"),
         ": a name holds \"\\\" or NUL, which no path can carry"},
        {"longer than a file name may be", "", u8"a.txt", QString(300, QLatin1Char('x')),
         ": the file system refused (File name too long)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto before = dir.Snapshot();
        CRenameDialog dlg;
        Fill(dlg, row.oldName, EXT_KEEP, u8"doc");
        // The suffix is appended to the fixture folder's path before opening, so most rows open
        // the fixture folder itself.
        dlg.m_folder = FolderHandle::Open(dir.Text() + CString(row.directorySuffix.c_str()));
        SeenMessage seen;
        std::string errors;
        const int result = RunDialog(dlg, [&] {
            TypeText(dlg, row.typed);
            const Fields shown = FieldsOf(dlg);
            ExpectMessageBox(seen);
            // Standard error is captured around the Return alone, so only the lines this refusal
            // printed are checked.
            testing::internal::CaptureStderr();
            PressKey(dlg, Qt::Key_Return);
            errors = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(seen.seen);
            EXPECT_TRUE(IsRunning(dlg));
            EXPECT_EQ(FieldsOf(dlg), shown);
            EXPECT_EQ(dir.Snapshot(), before);
        });
        EXPECT_EQ(result, IDCANCEL);
        // One line, for a person's report, with the cause the message cannot
        // give (the toolkit may add lines of its own offscreen).
        std::vector<std::string> lines;
        std::istringstream stream(errors);
        for (std::string line; std::getline(stream, line);) {
            // Only lines with the cannot-rename prefix are kept, so lines the toolkit prints are
            // ignored.
            if (line.starts_with("sorabun: cannot rename \""))
                lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(errors);
        EXPECT_TRUE(lines[0].ends_with(row.cause)) << lines[0];
        EXPECT_EQ(AsShown(seen.text), Utf8(kMsgCannotRename));
        EXPECT_EQ(AsShown(seen.caption), "sorabun");
        // The message box is owned by the dialog, since no main window is set.
        EXPECT_EQ(seen.owner, &dlg);
        EXPECT_EQ(dir.Snapshot(), before);
    }
}

TEST_F(RenameDialogTest, AfterTheMessageAnotherNameCanBeTried)
{
    CRenameDialog dlg;
    Fill(dlg, u8"a.txt", EXT_KEEP);
    SeenMessage seen;
    const int result = RunDialog(dlg, [&] {
        TypeText(dlg, QStringLiteral("b"));
        ExpectMessageBox(seen);
        // b.txt exists, so the first try is refused with a message; the dialog stays open with "b"
        // still typed.
        PressKey(dlg, Qt::Key_Return);
        // Backspace erases "b" and "c" is typed, so the second Return moves a.txt to c.txt,
        // leaving b.txt as it was.
        PressKey(dlg, Qt::Key_Backspace);
        TypeText(dlg, QStringLiteral("c"));
        PressKey(dlg, Qt::Key_Return);
    });
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(result, IDOK);
    const std::map<std::string, std::string> expected{{"b.txt", "beta"}, {"c.txt", "alpha"}};
    EXPECT_EQ(dir.Snapshot(), expected);
}

TEST_F(RenameDialogTest, CancelTouchesNothingWhateverTheFieldsHold)
{
    struct Row {
        const char* label;
        void (*cancel)(CDialog& dlg);
    };
    const Row rows[] = {
        {"Escape", [](CDialog& dlg) { PressKey(dlg, Qt::Key_Escape); }},
        {"button 2", [](CDialog& dlg) { Click(ControlWidget(dlg, IDCANCEL)); }},
        {"close box", [](CDialog& dlg) { WidgetOf(dlg)->close(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const auto before = dir.Snapshot();
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", EXT_KEEP);
        bool stillRunning = true;
        // Every field is changed before cancelling, so nothing a person set up in the dialog
        // reaches the disk once it is cancelled.
        const int result = RunDialog(dlg, [&] {
            TypeText(dlg, QStringLiteral("new"));
            Click(ControlWidget(dlg, IDC_AUTO_NUMBER));
            Click(ControlWidget(dlg, IDC_EXT_UNIFY));
            Click(ControlWidget(dlg, IDC_EXTENSION));
            TypeText(dlg, QStringLiteral("doc"));
            row.cancel(dlg);
            // Read inside the callback, right after the cancel, to show that the dialog ended
            // there.
            stillRunning = IsRunning(dlg);
        });
        EXPECT_FALSE(stillRunning);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dir.Snapshot(), before);
    }
}

// Each marked letter acts without being typed into a field. A button's key
// clicks it a moment later: wait for the click. The group box is the last
// control, so its key moves the focus on to the first, the typed name.
TEST_F(RenameDialogTest, AccessKeysActWithoutTypingTheirLetter)
{
    struct Row {
        const char* label;
        int focusFirst;
        Qt::Key key;
        int button;      // clicked by the key; 0: none
        int focusAfter;  // 0: not checked
        int result;
        const char8_t* typedAfter;
        std::map<std::string, std::string> files;
    };
    // Rows that only cancel, re-enter the old name or move the focus leave both files as they
    // were.
    const std::map<std::string, std::string> untouched{{"a.txt", "alpha"}, {"b.txt", "beta"}};
    const Row rows[] = {
        {"R on 変更！: renamed", IDC_INPUT_NAME, Qt::Key_R, IDOK, 0, IDOK, u8"new",
         {{"new.txt", "alpha"}, {"b.txt", "beta"}}},
        {"E on やめとく: cancelled", IDC_INPUT_NAME, Qt::Key_E, IDCANCEL, 0, IDCANCEL, u8"new", untouched},
        {"A on 古いファイル名を再入力: the old name typed", IDC_INPUT_NAME, Qt::Key_A, IDC_REENTER_OLD_NAME, 0,
         IDCANCEL, u8"a.txt", untouched},
        {"X on the group box 拡張子: to the typed name", IDC_AUTO_NUMBER, Qt::Key_X, 0, IDC_INPUT_NAME, IDCANCEL,
         u8"new", untouched},
    };
    const int buttons[] = {IDOK, IDCANCEL, IDC_REENTER_OLD_NAME};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write("a.txt", "alpha");
        here.Write("b.txt", "beta");
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", EXT_KEEP);
        dlg.m_folder = FolderHandle::Open(here.Text());
        std::map<int, std::unique_ptr<QSignalSpy>> spies;
        std::string typedAfter;
        int focusAfter = 0;
        const int result = RunDialog(dlg, [&] {
            // The spies are made inside the callback, while the dialog and its buttons exist, and
            // stay in the map so their counts can still be read after the dialog has closed.
            for (int id : buttons)
                spies[id] = std::make_unique<QSignalSpy>(qobject_cast<QPushButton*>(ControlWidget(dlg, id)),
                                                         &QPushButton::clicked);
            TypeText(dlg, QStringLiteral("new"));
            TabTo(dlg, row.focusFirst);
            ASSERT_EQ(FocusedControl(dlg), row.focusFirst);
            // Alt with the marked letter is the access key; the focus starts in a field, so a
            // letter that got typed would show in the typed name.
            PressKey(dlg, row.key, Qt::AltModifier);
            if (row.button != 0) {
                // The key clicks its button a moment later, so the test waits until the spy sees
                // the click.
                EXPECT_TRUE(WaitUntil([&] { return spies[row.button]->count() > 0; }));
            }
            typedAfter = Shown(ControlWidget(dlg, IDC_INPUT_NAME));
            focusAfter = FocusedControl(dlg);
        });
        for (int id : buttons)
            EXPECT_EQ(spies[id]->count(), id == row.button ? 1 : 0) << "button " << id;
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(typedAfter, Utf8(row.typedAfter));
        if (row.focusAfter != 0) {
            EXPECT_EQ(focusAfter, row.focusAfter);
        }
        EXPECT_EQ(here.Snapshot(), row.files);
    }
}

// Composing the new name writes the members back to every control, but a
// control whose text is the member's is left alone: the caret in the field
// being typed in stays where it is.
TEST_F(RenameDialogTest, ComposingKeepsTheCaretOfTheFieldBeingTypedIn)
{
    struct Row {
        const char* label;
        int field;
        int extMode;
        QString typed;  // into the field, then the caret goes back two characters
        const char* afterInsert;
        const char* newName;
    };
    // The field gets four characters, the caret moves back two, and X and Y go in there. For
    // "abcd" that gives "abXYcd", with the caret at 3 after X and at 4 after Y, and the composed
    // name follows the field.
    const Row rows[] = {
        {"the typed name", IDC_INPUT_NAME, EXT_KEEP, QStringLiteral("abcd"), "abXYcd", "abXYcd.txt"},
        {"the extension text", IDC_EXTENSION, EXT_UNIFY, QStringLiteral("docx"), "doXYcx", "memo.doXYcx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", row.extMode);
        RunDialog(dlg, [&] {
            if (row.field != IDC_INPUT_NAME) {
                // For the extension row the typed name "memo" comes first, so the composed name
                // has a base before the extension.
                TypeText(dlg, QStringLiteral("memo"));
                TabTo(dlg, row.field);
            }
            auto* edit = qobject_cast<QLineEdit*>(ControlWidget(dlg, row.field));
            ASSERT_NE(edit, nullptr);
            TypeText(dlg, row.typed);
            PressKey(dlg, Qt::Key_Left);
            PressKey(dlg, Qt::Key_Left);
            TypeText(dlg, QStringLiteral("X"));
            EXPECT_EQ(edit->cursorPosition(), 3);
            TypeText(dlg, QStringLiteral("Y"));
            EXPECT_EQ(edit->cursorPosition(), 4);
            EXPECT_EQ(Shown(edit), row.afterInsert);
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), row.newName);
        });
    }
}

// Counts the runs of the handler the three name fields notify.
class CountingRenameDialog : public CRenameDialog {
public:
    const MessageMap* GetMessageMap() const override
    {
        // Built once on first use; it chains to the base map and routes the three name-field
        // notifications to the counter.
        static const MessageMap map{
            CRenameDialog::GetMessageMap(),
            {
                ON_EN_CHANGE(IDC_INPUT_NAME, &CountingRenameDialog::CountNameFieldChanged),
                ON_BN_CLICKED(IDC_AUTO_NUMBER, &CountingRenameDialog::CountNameFieldChanged),
                ON_EN_CHANGE(IDC_EXTENSION, &CountingRenameDialog::CountNameFieldChanged),
            }};
        return &map;
    }

    // Counts the runs of the handler since the dialog was made; tests compare it before and after
    // each step.
    int nameFieldChangedRuns = 0;

private:
    void CountNameFieldChanged()
    {
        // Counts, then calls the base handler, so the dialog still composes the new name as it
        // would without the count.
        ++nameFieldChangedRuns;
        OnNameFieldChanged();
    }
};

// UpdateData writes the typed name (re-enter) and the extension text
// (opening); those writes reach no handler. Only the person's changes do.
TEST_F(RenameDialogTest, OnlyThePersonsChangesRunTheNameFieldHandler)
{
    struct Step {
        const char* label;
        std::function<void(CDialog&)> act;
        int runs;
    };
    // Each step records how many handler runs it caused: typing, erasing, the check box and typing
    // into the extension each cause one. The re-enter button writes the field without a
    // notification, and the radios are not routed to this handler.
    const Step steps[] = {
        {"a character typed", [](CDialog& d) { TypeText(d, QStringLiteral("x")); }, 1},
        {"the re-enter button", [](CDialog& d) { Click(ControlWidget(d, IDC_REENTER_OLD_NAME)); }, 0},
        {"a character erased",
         [](CDialog& d) {
             Click(ControlWidget(d, IDC_INPUT_NAME));
             PressKey(d, Qt::Key_End);
             PressKey(d, Qt::Key_Backspace);
         },
         1},
        {"the check box", [](CDialog& d) { Click(ControlWidget(d, IDC_AUTO_NUMBER)); }, 1},
        {"a radio", [](CDialog& d) { Click(ControlWidget(d, IDC_EXT_NONE)); }, 0},
        {"another radio", [](CDialog& d) { Click(ControlWidget(d, IDC_EXT_UNIFY)); }, 0},
        {"a character typed into the extension",
         [](CDialog& d) {
             Click(ControlWidget(d, IDC_EXTENSION));
             PressKey(d, Qt::Key_End);
             TypeText(d, QStringLiteral("x"));
         },
         1},
    };
    CountingRenameDialog dlg;
    // Opening writes the extension text and, with Shift held, the typed name.
    Fill(dlg, u8"a.txt", EXT_UNIFY, u8"doc", FALSE, 4);
    // Shift is down as the dialog opens, so opening fills the typed name with "a.txt" as well as
    // writing the extension text.
    HoldShift();
    RunDialog(dlg, [&] {
        ReleaseShift(WindowOf(dlg));
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), "a.txt") << "Shift was seen at opening";
        EXPECT_EQ(dlg.nameFieldChangedRuns, 0) << "opening";
        for (const Step& step : steps) {
            SCOPED_TRACE(step.label);
            const int before = dlg.nameFieldChangedRuns;
            step.act(dlg);
            EXPECT_EQ(dlg.nameFieldChangedRuns - before, step.runs);
        }
        // Worked through: sequence 4 with numbering checked gives "04 "; "a.txt" re-entered and
        // one character erased gives "a.tx"; unify with "doc" and the x typed gives ".docx".
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), "04 a.tx.docx");
    });
}

// Confirming composes the new name once more: a change that raised no
// notification, so the new-name field still shows the name before it, decides
// the name moved to.
TEST_F(RenameDialogTest, ConfirmingMovesToTheNameComposedAtThatMoment)
{
    struct Row {
        const char* label;
        int extMode;
        const char8_t* extension;
        BOOL numbering;
        std::function<void(CRenameDialog&)> change;
        const char* shown;  // before and after the change
        const char* movedTo;
    };
    // Each change bypasses the notifications, so the new-name field still shows the old
    // composition when Return is pressed; the file must nevertheless move to the name the changed
    // state composes. For example, m_sequence set to 12 with numbering on moves the file to "12
    // abc.txt", not "03 abc.txt".
    const Row rows[] = {
        {"the rule, through the member", EXT_KEEP, u8"", FALSE, [](CRenameDialog& d) { d.m_extMode = EXT_NONE; },
         "abc.txt", "abc"},
        {"the position, through the member", EXT_KEEP, u8"", TRUE, [](CRenameDialog& d) { d.m_sequence = 12; },
         "03 abc.txt", "12 abc.txt"},
        {"the check box, by a check message", EXT_KEEP, u8"", FALSE,
         [](CRenameDialog& d) { d.m_autoNumberButton.SetCheck(BST_CHECKED); }, "abc.txt", "03 abc.txt"},
        {"the extension text, written straight into its field", EXT_UNIFY, u8"doc", FALSE,
         [](CRenameDialog& d) {
             auto* edit = qobject_cast<QLineEdit*>(ControlWidget(d, IDC_EXTENSION));
             // The blocker suppresses the field's signals while the text is set, so no change
             // notification reaches the dialog.
             const QSignalBlocker quiet(edit);
             edit->setText(QStringLiteral("md"));
         },
         "abc.doc", "abc.md"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempDirectory here;
        here.Write("a.txt", "alpha");
        CRenameDialog dlg;
        Fill(dlg, u8"a.txt", row.extMode, row.extension, row.numbering, 3);
        dlg.m_folder = FolderHandle::Open(here.Text());
        const int result = RunDialog(dlg, [&] {
            TypeText(dlg, QStringLiteral("abc"));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), row.shown);
            row.change(dlg);
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), row.shown) << "no notification";
            // Return confirms, which composes the name again from the current state before the
            // move.
            PressKey(dlg, Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_newName.Bytes(), row.movedTo);
        // Only the moved file remains, under the name composed when Return was pressed.
        EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{row.movedTo, "alpha"}}));
    }
}

}  // namespace
