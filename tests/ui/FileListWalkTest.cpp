// The list as the walk through a large folder uses it: a rename redraws one
// row and moves the selection once, and typed letters find entries by the
// list's own keys.

#include "MainDialogFixture.h"
#include "WaitUntil.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FileListWalkTest : public MainDialogTest {
protected:
    QListView* View() { return ListView(); }

    QModelIndex Row(int row) { return View()->model()->index(row, 0); }

    bool InSight(int row)
    {
        return View()->viewport()->rect().contains(View()->visualRect(Row(row)));
    }

};

std::string Numbered(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "f%05d.txt", number);
    return name;
}

// What the view's rows area draws while it is watched.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* viewport) : m_viewport(viewport) { viewport->installEventFilter(this); }
    ~PaintedRegion() override { m_viewport->removeEventFilter(this); }
    PaintedRegion(const PaintedRegion&) = delete;
    PaintedRegion& operator=(const PaintedRegion&) = delete;

    const QRegion& Region() const { return m_region; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* m_viewport;
    QRegion m_region;
};

TEST_F(FileListWalkTest, ARenameRedrawsOneRowAndMovesTheSelectionOnce)
{
    constexpr int kCount = 10'000;
    for (int i = 0; i < kCount; ++i)
        MakeFile(Numbered(i));

    struct Case {
        const char* label;
        int row;
        QAbstractItemView::ScrollHint placed;  // where the renamed row stands in the view
        int next;
        bool scrolls;
    };
    const Case cases[] = {
        {"the next row in sight: no scrolling", 5000, QAbstractItemView::PositionAtCenter, 5001, false},
        {"the next row below the view: scrolled into sight", 7000, QAbstractItemView::PositionAtBottom, 7001, true},
        {"the last row: back to the top", kCount - 1, QAbstractItemView::PositionAtBottom, 0, true},
    };
    Run([&] {
        ListFolder(m_dir);
        ASSERT_EQ(dlg.m_fileList.GetCount(), kCount);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            dlg.m_fileList.SetCurSel(c.row);
            QCoreApplication::processEvents();
            View()->scrollTo(Row(c.row), c.placed);
            ASSERT_TRUE(InSight(c.row));
            ASSERT_EQ(InSight(c.next), !c.scrolls);

            const std::string typed = "renamed" + std::to_string(c.row);
            ListViewSignals seen(View());
            scripted_modal::Expect([typed](const ScriptedRun& run) {
                TypeText(WindowOf(run), Q(typed));
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(dlg, Qt::Key_Return);
            QCoreApplication::processEvents();

            CString text;
            dlg.m_fileList.GetText(c.row, text);
            EXPECT_EQ(text.Bytes(), typed + ".txt");
            EXPECT_EQ(dlg.m_fileList.GetCount(), kCount);
            EXPECT_EQ(ViewSelection(), c.next);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), c.next);
            EXPECT_TRUE(InSight(c.next));
            EXPECT_TRUE(std::filesystem::exists(Path(typed + ".txt")));

            ASSERT_EQ(seen.dataChanged.count(), 1);
            EXPECT_EQ(seen.dataChanged.at(0).at(0).value<QModelIndex>().row(), c.row);
            EXPECT_EQ(seen.dataChanged.at(0).at(1).value<QModelIndex>().row(), c.row);
            EXPECT_EQ(seen.Structural(), 0);
            // The focus coming back to the list selects entry 0 before the
            // command selects the next one; the view shows only the last.
            EXPECT_EQ(seen.selectionChanged.count(), 1);
            EXPECT_EQ(seen.currentChanged.count(), 1);
            EXPECT_EQ(seen.scrolled.count(), c.scrolls ? 1 : 0);
        }
    });
}

// Undo and redo in the list change an entry with no dialog closing over the
// window, so what the view draws is theirs alone: the changed row and the row
// the selection leaves, not every row laid out again.
TEST_F(FileListWalkTest, UndoAndRedoRedrawOnlyTheRowsTheyChange)
{
    constexpr int kCount = 10'000;
    constexpr int kRow = 5000;
    for (int i = 0; i < kCount; ++i)
        MakeFile(Numbered(i));

    struct Step {
        const char* label;
        Qt::Key key;
        std::string text;
        int selected;
    };
    const Step steps[] = {
        {"undo", Qt::Key_Z, Numbered(kRow), kRow},
        {"redo", Qt::Key_Y, "renamed.txt", kRow + 1},
    };
    Run([&] {
        ListFolder(m_dir);
        dlg.m_fileList.SetCurSel(kRow);
        QCoreApplication::processEvents();
        View()->scrollTo(Row(kRow), QAbstractItemView::PositionAtCenter);
        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), "renamed");
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(ViewSelection(), kRow + 1);
        const QRegion rows = QRegion(View()->visualRect(Row(kRow))) + View()->visualRect(Row(kRow + 1));

        for (const Step& step : steps) {
            SCOPED_TRACE(step.label);
            ListViewSignals seen(View());
            PaintedRegion painted(View()->viewport());
            PressKey(dlg, step.key, Qt::ControlModifier);
            QCoreApplication::processEvents();

            EXPECT_EQ(View()->model()->data(Row(kRow)).toString(), Q(step.text));
            EXPECT_EQ(ViewSelection(), step.selected);
            EXPECT_EQ(seen.dataChanged.count(), 1);
            EXPECT_EQ(seen.Structural(), 0);
            EXPECT_EQ(seen.scrolled.count(), 0);
            EXPECT_EQ(painted.Region(), rows);
        }
    });
}

TEST_F(FileListWalkTest, TypedLettersFindTheNextEntryByTheListsKeys)
{
    // In the list's order: apple.txt, Banana.txt, berry.txt, cherry.txt,
    // そら.txt, ソート.txt in Shift_JIS bytes, ソフト.txt in UTF-8.
    const std::vector<std::string> names = {"apple.txt", "Banana.txt", "berry.txt", "cherry.txt",
                                            "\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88.txt",
                                            "\x83\x5C\x81\x5B\x83\x67.txt", "\xE3\x81\x9D\xE3\x82\x89.txt"};
    for (const std::string& name : names)
        MakeFile(name);

    struct Row {
        const char* label;
        int from;
        std::vector<QString> runs;  // each run typed quickly, a pause between runs
        int expected;
    };
    const Row rows[] = {
        {"a match ahead", 0, {"c"}, 3},
        {"a match behind, wrapping round", 3, {"a"}, 0},
        {"no match leaves the selection", 1, {"x"}, 1},
        {"capitals fold", 0, {"B"}, 1},
        {"from the entry after the selected one", 1, {"b"}, 2},
        {"the only match is the selected entry", 0, {"a"}, 0},
        {"a Japanese first character finds a Shift_JIS name", 0, {QString::fromUtf8("ソ")}, 5},
        {"and the same character in a UTF-8 name", 5, {QString::fromUtf8("ソ")}, 6},
        {"katakana does not find hiragana", 3, {QString::fromUtf8("ソ")}, 5},
        {"hiragana", 0, {QString::fromUtf8("そ")}, 4},
        {"a run of letters goes on from the selected entry", 0, {"be"}, 2},
        {"a run that matches the entry it reached stays", 0, {"ba"}, 1},
        {"a run finds nothing: the selection stays", 0, {"bz"}, 1},
        {"a run of Japanese characters", 0, {QString::fromUtf8("ソフ")}, 6},
        {"a repeated letter steps through its entries", 0, {"bb"}, 2},
        {"after a pause a letter starts again", 0, {"b", "e"}, 1},
    };
    const int interval = QApplication::keyboardInputInterval();
    Run([&] {
        ListFolder(m_dir);
        ASSERT_EQ(dlg.m_fileList.GetCount(), static_cast<int>(names.size()));
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            dlg.m_fileList.SetCurSel(row.from);
            QCoreApplication::processEvents();
            for (const QString& run : row.runs) {
                // The first letter after a pause longer than the interval
                // starts a run; the rest follow within it.
                QApplication::setKeyboardInputInterval(1);
                QElapsedTimer pause;
                pause.start();
                ASSERT_TRUE(WaitUntil([&pause] { return pause.elapsed() > 1; }));
                TypeText(dlg, run.left(1));
                QApplication::setKeyboardInputInterval(60'000);
                TypeText(dlg, run.mid(1));
            }
            EXPECT_EQ(ViewSelection(), row.expected);
            EXPECT_EQ(dlg.m_fileList.GetCurSel(), row.expected);
            EXPECT_TRUE(InSight(row.expected));
        }
    });
    QApplication::setKeyboardInputInterval(interval);
}

}  // namespace
