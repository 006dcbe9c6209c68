// Folders and files dropped from a file manager onto the main window, and
// the folder or files the command line names: taken as the folder browser or
// the file picker would take them, or refused whole with a message.

#include "MainDialogFixture.h"

#include "CWinApp.h"
#include "Messages.h"
#include "WaitUntil.h"
#include "resource.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct DragResult {
    bool shownTaken = false;    // the cursor during the drag
    std::string besidePointer;  // the tip shown during the drag, UTF-8
};

// A file manager's drag over control with text/uri-list, released there,
// delivered to the window as the window system delivers it: Qt finds the
// control under the pointer. A drag shown taken ends in a drop, one shown
// refused in a leave, as the drag source decides. The drop's handler runs
// once the drop is answered, as with a real drag. beforeRelease runs while
// the pointer is still over the window.
DragResult DragAndDrop(QWidget* control, const std::string& uriList,
                       const std::function<void()>& beforeRelease = [] {})
{
    DragResult result;
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    if (!window) {
        ADD_FAILURE() << "the dialog has no window";
        return result;
    }
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uriList));
    data.setText(QStringLiteral("dragged text"));
    const QPoint at = control->mapTo(top, control->rect().center());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at + QPoint(1, 0), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    result.shownTaken = move.isAccepted() && move.dropAction() != Qt::IgnoreAction;
    if (QToolTip::isVisible())
        result.besidePointer = QToolTip::text().toStdString();
    EXPECT_NE(move.dropAction(), Qt::MoveAction) << "a move may let the file manager delete the files";
    beforeRelease();
    if (result.shownTaken) {
        QDropEvent drop(QPointF(at + QPoint(1, 0)), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
    }
    QCoreApplication::processEvents();
    return result;
}

// The tip fades out on a timer of its own.
bool TipGoneSoon()
{
    return WaitUntil([] { return !QToolTip::isVisible(); }, std::chrono::seconds(2));
}

std::string FileUrl(const std::string& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded().toStdString();
}

class DropTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        for (const char* folder : {"a", "b", "写真"})
            MakeDirectory(folder);
        for (const char* file : {"a/x.jpg", "a/y.jpg", "b/z.jpg", "写真/夏.jpg"})
            MakeFile(file);
    }

    // The state every row starts from: folder a listed, entry 1 selected, the
    // focus in the directory field.
    void ListFolderA()
    {
        ReplaceText(IDC_DIRECTORY, Q(Path("a")));
        Click(IDC_ADD_ALL_FILES);
        dlg.m_fileList.SetCurSel(1);
        TabTo(IDC_DIRECTORY);
    }

    std::string Url(const std::string& name) const { return FileUrl(Path(name)) + "\r\n"; }
    std::string FieldText() { return TextOf(IDC_DIRECTORY).toStdString(); }
};

struct Row {
    const char* label;
    std::string uriList;  // names inside the test folder become file URLs
    int onto;             // the control the drop lands on
    const char8_t* message;
    std::vector<std::string> entries;
    std::string field;    // inside the test folder
    const char* madeAfterListing = nullptr;  // a file of folder a the list does not show yet
};

TEST_F(DropTest, TakenOrRefusedWhole)
{
    const std::string kept = "a";
    const std::vector<std::string> listedA = {"x.jpg", "y.jpg"};
    Run([&] {
        const Row rows[] = {
            {"one folder", Url("b"), IDC_FILE_LIST, nullptr, {"z.jpg"}, "b"},
            {"one folder onto the directory field, not its text", Url("b"), IDC_DIRECTORY, nullptr, {"z.jpg"}, "b"},
            {"a Japanese folder, percent-encoded", Url("写真"), IDC_FILE_LIST, nullptr, {"夏.jpg"}, "写真"},
            {"files of the listed folder merge", Url("a/new.jpg") + Url("a/x.jpg"), IDC_RENAME, nullptr,
             {"new.jpg", "x.jpg", "y.jpg"}, "a", "a/new.jpg"},
            {"files of another folder replace the list", Url("b/z.jpg"), IDC_FILE_LIST, nullptr, {"z.jpg"}, "b"},
            {"files of two folders", Url("a/x.jpg") + Url("b/z.jpg"), IDC_FILE_LIST, kMsgFilesOfSeveralFolders,
             listedA, kept},
            {"a folder and a file", Url("b") + Url("a/x.jpg"), IDC_FILE_LIST, kMsgFilesAndFolders, listedA, kept},
            {"two folders", Url("b") + Url("写真"), IDC_FILE_LIST, kMsgSeveralFolders, listedA, kept},
            {"a remote file", "sftp://host/home/u/z.jpg\r\n", IDC_FILE_LIST, kMsgNotLocal, listedA, kept},
            {"a local file and a web address", Url("b/z.jpg") + "https://example.org/a.jpg\r\n", IDC_FILE_LIST,
             kMsgNotLocal, listedA, kept},
            {"a file gone since the drag began", Url("b/gone.jpg"), IDC_FILE_LIST, kMsgGivenNotFound, listedA, kept},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            ListFolderA();
            if (row.madeAfterListing)
                MakeFile(row.madeAfterListing);
            const DragResult result = DragAndDrop(Control(row.onto), row.uriList);
            EXPECT_EQ(result.shownTaken, row.message == nullptr) << "the pointer tells before the release";
            EXPECT_EQ(result.besidePointer, row.message ? Utf8(row.message) : std::string());
            EXPECT_TRUE(TipGoneSoon()) << "the tip goes with the drag";
            EXPECT_EQ(Entries(), row.entries);
            EXPECT_EQ(FieldText(), Path(row.field));
            EXPECT_EQ(dlg.m_directory.Bytes(), Path(row.field));
            if (row.message) {
                EXPECT_EQ(FocusedControl(dlg), IDC_DIRECTORY) << "the focus stays where it was";
                EXPECT_EQ(dlg.m_fileList.GetCurSel(), 1);
                continue;
            }
            EXPECT_EQ(FocusedControl(dlg), IDC_FILE_LIST);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), 0);
            EXPECT_EQ(ViewSelection(), 0);
            if (row.madeAfterListing)
                std::remove(Path(row.madeAfterListing).c_str());
        }
    });
}

// What was taken while hovering is looked at again on release: a file
// removed in between is refused with the message, and nothing is added.
TEST_F(DropTest, FileGoneBeforeTheReleaseIsRefusedWithAMessage)
{
    Run([&] {
        ListFolderA();
        SeenMessage seen;
        ExpectMessageBox(seen);
        testing::internal::CaptureStderr();
        const DragResult result =
            DragAndDrop(Control(IDC_FILE_LIST), Url("b/z.jpg"), [&] { std::remove(Path("b/z.jpg").c_str()); });
        // The path and the cause, as the command line prints them.
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("sorabun: " + Path("b/z.jpg") + ": No such file or directory\n"), std::string::npos)
            << errors;
        EXPECT_TRUE(result.shownTaken);
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(seen.text.Bytes(), Utf8(kMsgGivenNotFound));
        EXPECT_EQ(seen.owner, &dlg);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"x.jpg", "y.jpg"}));
        EXPECT_EQ(FieldText(), Path("a"));
        EXPECT_EQ(FocusedControl(dlg), IDC_DIRECTORY) << "the focus goes back where it was";
    });
}

// Enter after a drop renames the first file: the list has the focus and
// entry 0 is selected even when the list had the focus already (a scan from
// the menu would select nothing then).
TEST_F(DropTest, EnterAfterADropRenamesTheFirstFile)
{
    Run([&] {
        ListFolderA();
        TabTo(IDC_FILE_LIST);
        PressKey(dlg, Qt::Key_Down);
        ASSERT_EQ(dlg.m_fileList.GetCurSel(), 1);
        DragAndDrop(Control(IDC_FILE_LIST), Url("b/z.jpg"));
        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral("first"));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"first.jpg"}));
        EXPECT_TRUE(m_folder.Exists("b/first.jpg"));
    });
}

// While the rename dialog runs, the main window refuses drags: the cursor
// says so, and a drop that comes anyway changes nothing, after the dialog
// either.
TEST_F(DropTest, RefusedWhileTheRenameDialogIsOpen)
{
    Run([&] {
        ListFolderA();
        TabTo(IDC_FILE_LIST);
        DragResult during;
        scripted_modal::Expect([&](const ScriptedRun& run) {
            during = DragAndDrop(Control(IDC_FILE_LIST), Url("b"));
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        PressKey(dlg, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(during.shownTaken);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"x.jpg", "y.jpg"}));
        EXPECT_EQ(FieldText(), Path("a"));
        EXPECT_EQ(NestedRuns(), 1) << "the rename dialog only, no message";
    });
}

// A drag of plain text is no drop of files: the directory field takes it as
// text, as before.
TEST_F(DropTest, PlainTextStaysTheFieldsOwn)
{
    Run([&] {
        QWidget* field = Control(IDC_DIRECTORY);
        QMimeData data;
        data.setText(QStringLiteral("typed"));
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QCoreApplication::processEvents();
        EXPECT_EQ(FieldText(), "typed");
        EXPECT_EQ(dlg.m_fileList.GetCount(), 0);
    });
}

// The command line's folder or files, once the window is up: the same as a
// drop, a refusal included.
TEST_F(DropTest, CommandLineOpensOnceTheWindowIsUp)
{
    const struct {
        const char* label;
        std::vector<std::string> paths;
        const char8_t* message;
        std::vector<std::string> entries;
    } rows[] = {
        {"a folder", {"a"}, nullptr, {"x.jpg", "y.jpg"}},
        {"two files", {"a/y.jpg", "a/x.jpg"}, nullptr, {"x.jpg", "y.jpg"}},
        {"two folders", {"a", "b"}, kMsgSeveralFolders, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        CMainDialog main;
        std::vector<GivenPath> given;
        for (const std::string& path : row.paths)
            given.push_back({Path(path), true});
        main.m_startPlan = PlanOpening(given);
        // The window's run takes the first script; the message box, which
        // the command opens before that script acts, the second (that script
        // may act while the box is up).
        SeenMessage seen;
        AfxGetApp()->m_pMainWnd = &main;
        scripted_modal::Expect([&](const ScriptedRun&) {
            std::vector<std::string> entries;
            CString text;
            for (int i = 0; i < main.m_fileList.GetCount(); ++i) {
                main.m_fileList.GetText(i, text);
                entries.push_back(text.Bytes());
            }
            EXPECT_EQ(entries, row.entries);
            if (!row.message) {
                EXPECT_EQ(main.m_directory.Bytes(), Path("a"));
                EXPECT_EQ(FocusedControl(main), IDC_FILE_LIST);
                EXPECT_EQ(main.m_fileList.GetCurSel(), 0);
            }
            main.EndDialog(IDCANCEL);
        });
        if (row.message)
            ExpectMessageBox(seen);
        main.DoModal();
        AfxGetApp()->m_pMainWnd = nullptr;
        EXPECT_EQ(seen.seen, row.message != nullptr);
        if (row.message) {
            EXPECT_EQ(seen.text.Bytes(), Utf8(row.message));
        }
    }
}

}  // namespace
