// Names as the windows show them: legacy encodings read, nothing that draws
// nothing or moves other characters left unseen, every name left to right,
// and no byte lost on the way through a field or into a new name.

#include "CMainDialog.h"
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "Encoded.h"
#include "ExtensionMode.h"
#include "Messages.h"
#include "TempDirectory.h"
#include "TextForms.h"
#include "UiTest.h"
#include "VisibleMarks.h"
#include "WindowTest.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>

#include <map>
#include <string>
#include <vector>

namespace {

std::string Bytes(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

bool AnyMessageBoxShown()
{
    for (const ModalRun& run : scripted_modal::Log()) {
        if (run.kind == ModalKind::MessageBox)
            return true;
    }
    return false;
}

// A shown text holds no character that draws nothing or moves others, but
// the left-to-right marks set after right-to-left letters.
bool HoldsNothingUnseen(const QString& shown)
{
    for (const char32_t codePoint : shown.toUcs4()) {
        if (codePoint != 0x200E && NeedsVisibleMark(codePoint))
            return false;
    }
    return true;
}

// The strings of the Big List of Naughty Strings that Linux can hold as one
// name: not empty, no "/" or NUL, not "." or "..", at most 255 bytes.
std::vector<std::string> NaughtyNames()
{
    QFile file(QStringLiteral(NAUGHTY_STRINGS_JSON));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::string> names;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QByteArray utf8 = value.toString().toUtf8();
        const std::string name(utf8.constData(), static_cast<size_t>(utf8.size()));
        if (name.empty() || name == "." || name == ".." || name.size() > 255)
            continue;
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
            continue;
        names.push_back(name);
    }
    return names;
}

class NamesShownTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    void Fill(CRenameDialog& dlg, const std::string& oldName, int extMode)
    {
        dlg.m_oldName = CString::FromBytes(oldName);
        dlg.m_extMode = extMode;
        dlg.m_folder = FolderHandle::Open(dir.Text());
    }

    TempDirectory dir;
};

enum class How { ReenterButton, ShiftAtOpening };

// Re-entered, a name gives what the old-name field shows: an undecodable
// byte comes back as U+FFFD, which stands for bytes that are lost if the
// file is moved to it, so confirming is refused and nothing is touched;
// a legacy name comes back decoded, as its writer meant it, and becomes UTF-8.
TEST_F(NamesShownTest, ReenteredNamesNeverLoseBytes)
{
    struct Row {
        const char* label;
        std::string oldName;
        int extMode;
        std::string newName;  // empty: refused
    };
    const Row rows[] = {
        {"an undecodable byte", "caf\x81.txt", EXT_NONE, ""},
        {"an undecodable byte, extension kept", "caf\x81.txt", EXT_KEEP, ""},
        {"EUC-JP 東京.txt", "\xC5\xEC\xB5\xFE.txt", EXT_NONE, Bytes(u8"東京.txt")},
        {"EUC-JP kana ソフト.txt, not ･ｽ･ﾕ･ﾈ", Encoded(u8"ソフト.txt", "EUC-JP"), EXT_NONE, Bytes(u8"ソフト.txt")},
        {"Latin-1 Français.txt, not Fran軋is", Encoded(u8"Français.txt", "CP1252"), EXT_NONE, Bytes(u8"Français.txt")},
        {"Shift_JIS ソ.写真, extension kept", "\x83\x5C.\x8E\xCA\x90\x5E", EXT_KEEP, Bytes(u8"ソ.写真.写真")},
    };
    for (const How how : {How::ReenterButton, How::ShiftAtOpening}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.label) + (how == How::ReenterButton ? ", by the button" : ", by Shift"));
            scripted_modal::ClearLog();
            TempDirectory here;
            here.Write(row.oldName, "content");
            CRenameDialog dlg;
            Fill(dlg, row.oldName, row.extMode);
            dlg.m_folder = FolderHandle::Open(here.Text());
            if (how == How::ShiftAtOpening)
                HoldShift();
            SeenMessage seen;
            const int result = RunDialog(dlg, [&] {
                ReleaseShift(WindowOf(dlg));
                if (how == How::ReenterButton)
                    Click(ControlWidget(dlg, IDC_REENTER_OLD_NAME));
                EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), DisplayUtf8(row.oldName));
                if (row.newName.empty())
                    ExpectMessageBox(seen);
                Click(ControlWidget(dlg, IDOK));
            });
            ReleaseShift();
            if (row.newName.empty()) {
                EXPECT_EQ(result, IDCANCEL);
                EXPECT_TRUE(seen.seen);
                EXPECT_EQ(AsShown(seen.text), Utf8(kMsgCannotRename));
                EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{row.oldName, "content"}}));
                continue;
            }
            EXPECT_EQ(result, IDOK);
            EXPECT_FALSE(AnyMessageBoxShown());
            EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{row.newName, "content"}}));
        }
    }
}

// "変更しない" keeps the extension of a Shift_JIS or EUC-JP name in UTF-8, as
// the typed name is: the new name is UTF-8 throughout, shown and moved to.
TEST_F(NamesShownTest, AKeptLegacyExtensionEntersInUtf8)
{
    struct Row {
        const char* label;
        std::string oldName;
        const char8_t* typed;
        const char8_t* newName;
    };
    const Row rows[] = {
        {"Shift_JIS ソ.写真", "\x83\x5C.\x8E\xCA\x90\x5E", u8"夏", u8"夏.写真"},
        {"Shift_JIS ソフト.写真", "\x83\x5C\x83\x74\x83\x67.\x8E\xCA\x90\x5E", u8"日本", u8"日本.写真"},
        {"Shift_JIS ア.表, trail byte 0x5C", "\x83\x41.\x95\x5C", u8"夏", u8"夏.表"},
        {"EUC-JP 東京.写真", "\xC5\xEC\xB5\xFE.\xBC\xCC\xBF\xBF", u8"夏", u8"夏.写真"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        scripted_modal::ClearLog();
        TempDirectory here;
        here.Write(row.oldName, "content");
        CRenameDialog dlg;
        Fill(dlg, row.oldName, EXT_KEEP);
        dlg.m_folder = FolderHandle::Open(here.Text());
        const int result = RunDialog(dlg, [&] {
            TypeText(dlg, QString::fromUtf8(reinterpret_cast<const char*>(row.typed)));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), Bytes(row.newName));
            PressKey(dlg, Qt::Key_Return);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(AnyMessageBoxShown());
        EXPECT_EQ(dlg.m_newName.Bytes(), Bytes(row.newName));
        EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{Bytes(row.newName), "content"}}));
    }
}

// The fields hold the characters themselves, the marks being only drawn:
// the typed name's field shows what was typed, and each field gives its
// member back byte for byte.
TEST_F(NamesShownTest, FieldsHoldTheCharactersTheMarksAreDrawn)
{
    const std::string oldName = Bytes(u8"photo\u202Egpj.exe");
    dir.Write(oldName, "content");
    CRenameDialog dlg;
    Fill(dlg, oldName, EXT_NONE);
    const int result = RunDialog(dlg, [&] {
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_OLD_NAME)), oldName);
        TypeText(dlg, QStringLiteral("a\u200Bb"));
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), Bytes(u8"a\u200Bb"));
        EXPECT_EQ(Shown(ControlWidget(dlg, IDC_NEW_NAME)), Bytes(u8"a\u200Bb"));
        PressKey(dlg, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_oldName.Bytes(), oldName);
    EXPECT_EQ(dlg.m_newName.Bytes(), Bytes(u8"a\u200Bb"));
    EXPECT_EQ(dir.Snapshot(), (std::map<std::string, std::string>{{Bytes(u8"a\u200Bb"), "content"}}));
}

// Names that would pass for one another, each pair drawn in the list and in
// the three name fields: the pixels must differ.
struct Twins {
    const char* label;
    std::string one;
    std::string other;
};

std::vector<Twins> TwinNames()
{
    return {
        {"が composed and decomposed", Bytes(u8"が.txt"), Bytes(u8"か\u3099.txt")},
        {"ソフト in UTF-8 and in Shift_JIS", Bytes(u8"ソフト.txt"), Encoded(u8"ソフト.txt", "CP932")},
        {"a trailing space", "end", "end "},
        {"three spaces and four", "   ", "    "},
        {"a right-to-left override", Bytes(u8"photo\u202Egpj.exe"), "photoexe.jpg"},
        {"a zero-width space", "ab.txt", Bytes(u8"a\u200Bb.txt")},
    };
}

QImage Drawn(QWidget* widget, const QRect& area)
{
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(NamesShownTest, TwinsAreDrawnApartInTheFields)
{
    CRenameDialog dlg;
    Fill(dlg, "a.txt", EXT_KEEP);
    RunDialog(dlg, [&] {
        struct Field {
            int id;
            CString CRenameDialog::*member;
        };
        const Field fields[] = {{IDC_OLD_NAME, &CRenameDialog::m_oldName},
                                {IDC_INPUT_NAME, &CRenameDialog::m_inputName},
                                {IDC_NEW_NAME, &CRenameDialog::m_newName}};
        for (const Twins& twins : TwinNames()) {
            for (const Field& field : fields) {
                SCOPED_TRACE(std::string(twins.label) + ", field " + std::to_string(field.id));
                QWidget* widget = ControlWidget(dlg, field.id);
                dlg.*field.member = CString::FromBytes(twins.one);
                dlg.UpdateData(FALSE);
                const QImage one = Drawn(widget, widget->rect());
                dlg.*field.member = CString::FromBytes(twins.other);
                dlg.UpdateData(FALSE);
                const QImage other = Drawn(widget, widget->rect());
                EXPECT_NE(one, other);
                dlg.UpdateData(TRUE);
                EXPECT_EQ((dlg.*field.member).Bytes(), twins.other);
            }
        }
        dlg.m_inputName = CString("x");
        dlg.UpdateData(FALSE);
    });
}

// 入力ファイル名 draws a marked name itself: what an input method is still
// composing shows at the caret without entering the text, and what it
// commits goes in at the caret, among the characters as they are.
TEST_F(NamesShownTest, AnInputMethodComposesInAMarkedField)
{
    CRenameDialog dlg;
    Fill(dlg, "a.txt", EXT_NONE);
    RunDialog(dlg, [&] {
        dlg.m_inputName = CString("a\tb ");
        dlg.UpdateData(FALSE);
        auto* field = qobject_cast<QLineEdit*>(ControlWidget(dlg, IDC_INPUT_NAME));
        ASSERT_NE(field, nullptr);
        TabTo(dlg, IDC_INPUT_NAME);
        PressKey(dlg, Qt::Key_Home);
        PressKey(dlg, Qt::Key_Right);
        const QImage before = Drawn(field, field->rect());

        QInputMethodEvent composing(QStringLiteral("か"), {});
        QCoreApplication::sendEvent(field, &composing);
        EXPECT_EQ(field->text(), QStringLiteral("a\tb "));
        EXPECT_NE(Drawn(field, field->rect()), before);

        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("か"));
        QCoreApplication::sendEvent(field, &committed);
        EXPECT_EQ(field->text(), QStringLiteral("aか\tb "));
        EXPECT_EQ(field->cursorPosition(), 2);
        dlg.UpdateData(TRUE);
        EXPECT_EQ(dlg.m_inputName.Bytes(), Bytes(u8"aか\tb "));
        dlg.m_inputName = CString("x");
        dlg.UpdateData(FALSE);
    });
}

TEST_F(NamesShownTest, TwinsAreDrawnApartInTheList)
{
    CMainDialog main;
    RunMainWindow(main, [&] {
        auto* view = qobject_cast<QListView*>(ControlWidget(main, IDC_FILE_LIST));
        ASSERT_NE(view, nullptr);
        for (const Twins& twins : TwinNames()) {
            SCOPED_TRACE(twins.label);
            main.m_fileList.ResetContent();
            main.m_fileList.InsertString(-1, CString::FromBytes(twins.one));
            main.m_fileList.InsertString(-1, CString::FromBytes(twins.other));
            ASSERT_EQ(main.m_fileList.GetCount(), 2);
            view->doItemsLayout();
            ASSERT_EQ(view->model()->rowCount(), 2);
            const QRect first = view->visualRect(view->model()->index(0, 0));
            const QRect second = view->visualRect(view->model()->index(1, 0));
            ASSERT_EQ(first.size(), second.size());
            EXPECT_NE(Drawn(view->viewport(), first), Drawn(view->viewport(), second));
        }
    });
}

// The first column with a dark pixel in the field's drawing.
int FirstInkColumn(QWidget* field)
{
    const QImage image = field->grab().toImage();
    const int frame = 4;
    for (int x = frame; x < image.width() - frame; ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

// A Hebrew or Arabic name would turn a field right to left and right-aligned.
TEST_F(NamesShownTest, FieldsStayLeftToRightAndLeftAligned)
{
    CRenameDialog dlg;
    Fill(dlg, Bytes(u8"שלום.txt"), EXT_KEEP);
    RunDialog(dlg, [&] {
        TypeText(dlg, QStringLiteral("\u0645\u0631\u062D\u0628\u0627"));
        for (const int id : {IDC_OLD_NAME, IDC_INPUT_NAME, IDC_NEW_NAME}) {
            SCOPED_TRACE(id);
            QWidget* field = ControlWidget(dlg, id);
            const int ink = FirstInkColumn(field);
            EXPECT_GE(ink, 0);
            EXPECT_LT(ink, field->width() / 4);
        }
    });
}

// A name that begins with a byte-order mark was read back from the old-name
// field without it, so the move looked for another file; re-entered, it lost
// the mark in the typed name too.
TEST_F(NamesShownTest, ANameBeginningWithAByteOrderMarkIsRenamed)
{
    struct Row {
        const char* label;
        bool reenter;
        std::string newName;
    };
    const Row rows[] = {
        {"a name typed", false, "x.txt"},
        {"the old name re-entered", true, Bytes(u8"\uFEFFabc.txt.txt")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        scripted_modal::ClearLog();
        TempDirectory here;
        const std::string oldName = Bytes(u8"\uFEFFabc.txt");
        here.Write(oldName, "content");
        CRenameDialog dlg;
        Fill(dlg, oldName, EXT_KEEP);
        dlg.m_folder = FolderHandle::Open(here.Text());
        const int result = RunDialog(dlg, [&] {
            if (row.reenter)
                Click(ControlWidget(dlg, IDC_REENTER_OLD_NAME));
            else
                TypeText(dlg, QStringLiteral("x"));
            Click(ControlWidget(dlg, IDOK));
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(AnyMessageBoxShown());
        EXPECT_EQ(here.Snapshot(), (std::map<std::string, std::string>{{row.newName, "content"}}));
    }
}

// Every naughty string Linux can hold as a name, through both kinds of field
// and back, and as a row of the list.
TEST_F(NamesShownTest, EveryNaughtyStringSurvivesTheFieldsAndShowsInTheList)
{
    std::vector<std::string> names = NaughtyNames();
    ASSERT_FALSE(names.empty()) << NAUGHTY_STRINGS_JSON;
    // And the names that passed for others.
    for (const char8_t* name : {u8"photo\u202Egpj.exe", u8"a\u200Bb.txt", u8"\u2067abc\u2069.txt", u8"a\tb.txt",
                                u8"a\nb.txt", u8"a\uFFFDb.txt", u8"x\u2028evil.txt", u8"a\u0085b.txt",
                                u8"\uFEFFabc.txt", u8"שלום 2.txt"})
        names.push_back(Bytes(name));
    CRenameDialog dlg;
    Fill(dlg, "a.txt", EXT_KEEP);
    RunDialog(dlg, [&] {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            dlg.m_oldName = CString::FromBytes(name);
            dlg.m_inputName = CString::FromBytes(name);
            dlg.UpdateData(FALSE);
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_OLD_NAME)), DisplayUtf8(name));
            EXPECT_EQ(Shown(ControlWidget(dlg, IDC_INPUT_NAME)), DisplayUtf8(name));
            dlg.UpdateData(TRUE);
            EXPECT_EQ(dlg.m_oldName.Bytes(), name);
            EXPECT_EQ(dlg.m_inputName.Bytes(), name);
        }
    });

    CMainDialog main;
    RunMainWindow(main, [&] {
        for (const std::string& name : names)
            main.m_fileList.AddString(CString::FromBytes(name));
        ASSERT_EQ(main.m_fileList.GetCount(), static_cast<int>(names.size()));
        auto* view = qobject_cast<QListView*>(ControlWidget(main, IDC_FILE_LIST));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->model()->rowCount(), static_cast<int>(names.size()));
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            CString entry;
            main.m_fileList.GetText(row, entry);
            SCOPED_TRACE(entry.Bytes());
            const QString shown = view->model()->data(view->model()->index(row, 0)).toString();
            EXPECT_EQ(shown.toStdString(), MarkedDisplayUtf8(entry.Bytes()));
            EXPECT_TRUE(HoldsNothingUnseen(shown));
        }
    });
}

}  // namespace
