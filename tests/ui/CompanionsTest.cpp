// A photo's companions renamed with it: the menu item and its key, the list
// showing one entry per photo with the count beside it, one rename moving
// every file of the photo or none, undo and redo doing the same, and the
// folder handled file by file again once the mode is off.

#include "MainDialogFixture.h"

#include "Messages.h"
#include "resource.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QImage>
#include <QListView>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// A camera's RAW+JPEG shot with darktable's and Lightroom's sidecars, and a
// lone JPEG after it.
const Files kCameraFolder = {
    {"IMG_0001.CR2", "raw"},      {"IMG_0001.JPG", "jpeg"}, {"IMG_0001.CR2.xmp", "darktable"},
    {"IMG_0001.xmp", "lightroom"}, {"IMG_0002.JPG", "lone"},
};

class CompanionsTest : public MainDialogTest {
protected:
    void MakeFiles(const Files& files) const
    {
        for (const auto& [name, content] : files)
            m_folder.Write(name, content);
    }
    // Alt+V, G: the menu's way, as a person turns the mode on or off.
    void ToggleCompanions()
    {
        PressKey(dlg, Qt::Key_V, Qt::AltModifier);
        PressKey(dlg, Qt::Key_G);
    }
    bool CompanionsChecked()
    {
        QAction* action = MenuAction(ID_VIEW_COMPANIONS);
        EXPECT_NE(action, nullptr);
        return action && action->isChecked();
    }
    int Row(const std::string& entry)
    {
        const Names entries = Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == entry)
                return static_cast<int>(i);
        return -1;
    }
    // What the list reports for an entry, to a screen reader as well.
    std::string Shown(const std::string& entry)
    {
        const QAbstractItemModel* model = ListView()->model();
        return model->data(model->index(Row(entry), 0), Qt::DisplayRole).toString().toStdString();
    }
    QImage DrawnRow(const std::string& entry)
    {
        QListView* view = ListView();
        const QRect row = view->visualRect(view->model()->index(Row(entry), 0));
        return view->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Enter on the entry, typing name into the rename dialog and confirming.
    void RenameEntry(const std::string& entry, const std::string& typed)
    {
        ASSERT_GE(Row(entry), 0) << entry << " is not listed";
        dlg.m_fileList.SetCurSel(Row(entry));
        scripted_modal::Expect([typed](const ScriptedRun& run) {
            TypeText(WindowOf(run), Q(typed));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
    }
};

TEST_F(CompanionsTest, AccessKeyTogglesTheModeAndTheListFollows)
{
    MakeFiles(kCameraFolder);
    Run([&] {
        QAction* action = MenuAction(ID_VIEW_COMPANIONS);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral(u"関連ファイルも一緒に変更(&G)"));
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked()) << "off at start";

        ListFolder(m_dir);
        ASSERT_EQ(Entries().size(), kCameraFolder.size());
        ToggleCompanions();
        EXPECT_TRUE(CompanionsChecked());
        Names grouped = Entries();
        std::sort(grouped.begin(), grouped.end());
        EXPECT_EQ(grouped, (Names{"IMG_0001.CR2", "IMG_0002.JPG"}));
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2 ＋3");
        EXPECT_EQ(Shown("IMG_0002.JPG"), "IMG_0002.JPG") << "a lone file has no note";

        ToggleCompanions();
        EXPECT_FALSE(CompanionsChecked());
        Names spread = Entries();
        std::sort(spread.begin(), spread.end());
        EXPECT_EQ(spread, (Names{"IMG_0001.CR2", "IMG_0001.CR2.xmp", "IMG_0001.JPG", "IMG_0001.xmp", "IMG_0002.JPG"}));
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2");
    });
    EXPECT_EQ(NestedRuns(), 0) << "no message";
}

// The note is drawn beside the name: the same entry, not selected, looks
// different with it.
TEST_F(CompanionsTest, TheCountIsDrawnBesideTheEntry)
{
    MakeFiles({{"IMG_0001.CR2", "raw"}, {"IMG_0001.JPG", "jpeg"}, {"IMG_0001.CR2.xmp", "xmp"}, {"z.txt", "z"}});
    Run([&] {
        ListFolder(m_dir);
        dlg.m_fileList.SetCurSel(Row("z.txt"));
        const QImage plain = DrawnRow("IMG_0001.CR2");
        ToggleCompanions();
        dlg.m_fileList.SetCurSel(Row("z.txt"));
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2 ＋2");
        const QImage noted = DrawnRow("IMG_0001.CR2");
        ASSERT_EQ(noted.size(), plain.size());
        EXPECT_NE(noted, plain);
    });
}

// One Enter renames every file of the photo, each keeping its own suffix;
// the extension rule applies to the primary alone.
TEST_F(CompanionsTest, OneRenameMovesTheWholePhoto)
{
    struct Row {
        const char* label;
        int rule;
        const char* extension;
        Files after;
        const char* entry;
    };
    const Row rows[] = {
        {"keep", IDC_EXT_KEEP, "",
         {{"夏.CR2", "raw"}, {"夏.JPG", "jpeg"}, {"夏.CR2.xmp", "darktable"}, {"夏.xmp", "lightroom"},
          {"IMG_0002.JPG", "lone"}},
         "夏.CR2"},
        {"none", IDC_EXT_NONE, "",
         {{"夏", "raw"}, {"夏.JPG", "jpeg"}, {"夏.CR2.xmp", "darktable"}, {"夏.xmp", "lightroom"},
          {"IMG_0002.JPG", "lone"}},
         "夏"},
        {"unify", IDC_EXT_UNIFY, "dng",
         {{"夏.dng", "raw"}, {"夏.JPG", "jpeg"}, {"夏.CR2.xmp", "darktable"}, {"夏.xmp", "lightroom"},
          {"IMG_0002.JPG", "lone"}},
         "夏.dng"},
    };
    MakeFiles(kCameraFolder);
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            Click(row.rule);
            if (*row.extension)
                ReplaceText(IDC_EXTENSION, Q(row.extension));
            // Ctrl+Z in the extension field would be the field's own.
            dlg.m_fileList.SetFocus();
            RenameEntry("IMG_0001.CR2", "夏");
            EXPECT_EQ(m_folder.Snapshot(), row.after);
            EXPECT_EQ(Shown(row.entry), std::string(row.entry) + " ＋3") << "the entry shows the primary's new name";
            EXPECT_EQ(Entries().size(), 2u);
            // Back for the next rule.
            PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(m_folder.Snapshot(), kCameraFolder);
        }
    });
    EXPECT_EQ(NestedRuns(), 3) << "three rename dialogs, no message";
}

// Numbering counts entries: the photo takes one number, the next entry the next.
TEST_F(CompanionsTest, APhotoTakesOneNumber)
{
    MakeFiles({{"a.CR2", "raw"}, {"a.JPG", "jpeg"}, {"b.JPG", "b"}});
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        ASSERT_EQ(Entries().size(), 2u);
        Click(IDC_AUTO_NUMBER);
        const std::string first = Entries()[0] == "a.CR2" ? "a.CR2" : "b.JPG";
        RenameEntry(first, "x");
        RenameEntry(first == "a.CR2" ? "b.JPG" : "a.CR2", "x");
    });
    const Files expected = {{"01 x.CR2", "raw"}, {"01 x.JPG", "jpeg"}, {"02 x.JPG", "b"}};
    const Files swapped = {{"02 x.CR2", "raw"}, {"02 x.JPG", "jpeg"}, {"01 x.JPG", "b"}};
    const Files onDisk = m_folder.Snapshot();
    EXPECT_TRUE(onDisk == expected || onDisk == swapped) << "numbers by entry, in the list's order";
}

TEST_F(CompanionsTest, UndoAndRedoMoveTheWholePhoto)
{
    MakeFiles(kCameraFolder);
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        RenameEntry("IMG_0001.CR2", "夏");
        const Files renamed = {{"夏.CR2", "raw"},      {"夏.JPG", "jpeg"},     {"夏.CR2.xmp", "darktable"},
                               {"夏.xmp", "lightroom"}, {"IMG_0002.JPG", "lone"}};
        ASSERT_EQ(m_folder.Snapshot(), renamed);
        EXPECT_EQ(Shown("夏.CR2"), "夏.CR2 ＋3");

        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_folder.Snapshot(), kCameraFolder);
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2 ＋3");
        EXPECT_EQ(ViewSelection(), Row("IMG_0001.CR2")) << "Enter renames it again";

        PressKey(dlg, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(m_folder.Snapshot(), renamed);
        EXPECT_EQ(Shown("夏.CR2"), "夏.CR2 ＋3");

        // The photo renamed again goes on from its new names, not the camera's.
        RenameEntry("夏.CR2", "秋の海");
        EXPECT_EQ(m_folder.Snapshot(), (Files{{"秋の海.CR2", "raw"},
                                   {"秋の海.JPG", "jpeg"},
                                   {"秋の海.CR2.xmp", "darktable"},
                                   {"秋の海.xmp", "lightroom"},
                                   {"IMG_0002.JPG", "lone"}}));
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_folder.Snapshot(), kCameraFolder);

        // With the mode off, the entries that were companions follow too.
        ToggleCompanions();
        PressKey(dlg, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(m_folder.Snapshot(), renamed);
        Names entries = Entries();
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (Names{"IMG_0002.JPG", "夏.CR2", "夏.CR2.xmp", "夏.JPG", "夏.xmp"}));
    });
    EXPECT_EQ(NestedRuns(), 2) << "two rename dialogs, no message";
}

// One companion's new name taken refuses the whole photo with the message a
// single file's refusal shows; nothing moves, the dialog stays for another
// try. Undo refuses the same way once an old name is taken meanwhile.
TEST_F(CompanionsTest, ATakenNameOfOneFileRefusesThePhoto)
{
    Files folder = kCameraFolder;
    folder["夏.xmp"] = "someone else's";
    MakeFiles(folder);
    SeenMessage seen;
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        dlg.m_fileList.SetCurSel(Row("IMG_0001.CR2"));
        bool stayedOpen = false;
        scripted_modal::Expect([&](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral(u"夏"));
            ExpectMessageBox(seen);
            PressKey(WindowOf(run), Qt::Key_Return);
            stayedOpen = run.window->isVisible();
            PressKey(WindowOf(run), Qt::Key_Escape);
        });
        PressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(stayedOpen) << "the rename dialog closed on a refusal";
        EXPECT_EQ(m_folder.Snapshot(), folder);
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2 ＋3");
    });
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(AsShown(seen.text), Utf8(kMsgCannotRename));
}

TEST_F(CompanionsTest, UndoRefusedWhenAnOldNameIsTakenMovesNothing)
{
    MakeFiles(kCameraFolder);
    SeenMessage seen;
    Files after;
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        RenameEntry("IMG_0001.CR2", "夏");
        m_folder.Write("IMG_0001.CR2.xmp", "new sidecar");
        after = m_folder.Snapshot();
        ExpectMessageBox(seen);
        PressKey(dlg, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m_folder.Snapshot(), after);
        EXPECT_EQ(Shown("夏.CR2"), "夏.CR2 ＋3");
        EXPECT_TRUE(MenuAction(ID_EDIT_UNDO)->isEnabled()) << "the step stays for another try";
    });
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(AsShown(seen.text), Utf8(kMsgUndoNameTaken));
}

// Files picked into the listed folder join their photos: a companion picked
// again is no entry of its own.
TEST_F(CompanionsTest, PickedFilesJoinTheirPhotos)
{
    MakeFiles(kCameraFolder);
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        scripted_modal::Expect([&](const ScriptedRun& run) {
            ASSERT_NE(run.pick, nullptr);
            run.pick->paths = {Path("IMG_0001.JPG"), Path("IMG_0002.JPG")};
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        Click(IDC_SELECT_FILES);
        Names entries = Entries();
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (Names{"IMG_0001.CR2", "IMG_0002.JPG"}));
        EXPECT_EQ(Shown("IMG_0001.CR2"), "IMG_0001.CR2 ＋3");
    });
}

// The time sort and the shooting-time order go by each photo's primary; the
// photos keep their files.
TEST_F(CompanionsTest, OrdersGoByThePrimary)
{
    // The companions' times run against their primaries'.
    const std::map<std::string, std::int64_t> seconds = {
        {"a.CR2", 300}, {"a.JPG", 100}, {"b.CR2", 200}, {"b.JPG", 400}};
    dlg.m_readShotTime = [seconds](const std::string& path) -> std::optional<FileTicks> {
        const auto found = seconds.find(std::filesystem::path(path).filename().string());
        if (found == seconds.end())
            return std::nullopt;
        return static_cast<FileTicks>(13'300'000'000LL + found->second) * 10'000'000;
    };
    struct Row {
        const char* label;
        std::function<void()> order;
    };
    const Row rows[] = {
        {"last write", [&] { Click(IDC_TIME_SORT); }},
        {"shooting time", [&] { MenuAction(ID_VIEW_SHOT_TIME_SORT)->trigger(); }},
    };
    for (const auto& [name, time] : seconds) {
        m_folder.Write(name, name);
        const timespec stamp{static_cast<time_t>(1'700'000'000 + time), 0};
        const timespec stamps[2] = {stamp, stamp};
        ASSERT_EQ(utimensat(AT_FDCWD, Path(name).c_str(), stamps, 0), 0) << name;
    }
    Run([&] {
        ListFolder(m_dir);
        ToggleCompanions();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            row.order();
            EXPECT_EQ(Entries(), (Names{"b.CR2", "a.CR2"}));
            EXPECT_EQ(Shown("a.CR2"), "a.CR2 ＋1");
            EXPECT_EQ(Shown("b.CR2"), "b.CR2 ＋1");
        }
    });
}

// Off, the folder is walked file by file as ever: the RAW alone is renamed.
TEST_F(CompanionsTest, OffEveryFileIsRenamedOnItsOwn)
{
    MakeFiles(kCameraFolder);
    Run([&] {
        ListFolder(m_dir);
        RenameEntry("IMG_0001.CR2", "夏");
        Files expected = kCameraFolder;
        expected.erase("IMG_0001.CR2");
        expected["夏.CR2"] = "raw";
        EXPECT_EQ(m_folder.Snapshot(), expected);
        EXPECT_EQ(Shown("夏.CR2"), "夏.CR2");
        EXPECT_EQ(Entries().size(), kCameraFolder.size());
    });
}

}  // namespace
