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
#include <QRect>
#include <QRegion>
#include <QScrollBar>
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

// One key per character, as a keyboard or an input method sends them: a
// character beyond the 16-bit range comes as its two halves together.
void TypeCharacters(QWindow* window, const QString& text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text.mid(at, length), Qt::NoModifier);
        at += length;
    }
}

// Where every row stands and how far the list scrolls, as the view has it.
struct Geometry {
    std::vector<QRect> rows;
    int verticalRange = 0;
    int horizontalRange = 0;

    bool operator==(const Geometry&) const = default;
};

// A renamed row is redrawn without laying the rows out again, first and last
// rows too: every row takes the last row's size, so only a new size of the
// last row moves the rows. Whatever the row and its new name, the rows stand
// where a full layout puts them.
TEST_F(FileListWalkTest, ARenamedRowLeavesTheRowsWhereALayoutPutsThem)
{
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i)
        MakeFile(Numbered(i));
    struct Case {
        const char* label;
        int row;
        std::string typed;
    };
    const Case cases[] = {
        {"the first row", 0, "a"},
        {"a row between", kCount / 2, "renamed"},
        {"the last row, as tall", kCount - 1, "z"},
        {"the last row, taller", kCount - 1, "\xF0\x9F\x98\x80\xF0\x9F\x8C\x8F"},
        {"the last row, wider than the list", kCount - 1, std::string(120, 'w')},
        {"the last row, back to a short name", kCount - 1, "y"},
        {"the first row, wider than the list", 0, std::string(120, 'v')},
    };
    Run([&] {
        ListFolder(m_dir);
        const auto geometry = [this] {
            Geometry now;
            for (int row = 0; row < kCount; ++row)
                now.rows.push_back(View()->visualRect(Row(row)));
            now.verticalRange = View()->verticalScrollBar()->maximum();
            now.horizontalRange = View()->horizontalScrollBar()->maximum();
            return now;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            dlg.m_fileList.SetCurSel(c.row);
            QCoreApplication::processEvents();
            scripted_modal::Expect([&c](const ScriptedRun& run) {
                TypeCharacters(WindowOf(run), Q(c.typed));
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(dlg, Qt::Key_Return);
            QCoreApplication::processEvents();
            ASSERT_EQ(View()->model()->data(Row(c.row)).toString(), Q(c.typed + ".txt"));

            const Geometry kept = geometry();
            View()->doItemsLayout();
            EXPECT_TRUE(kept == geometry()) << "row 0 at " << kept.rows[0].height() << " high, laid out "
                                             << geometry().rows[0].height();
        }
    });
}

// Undo and redo of the first and the last entry, the rows a list view lays
// every row out for when their text changes, redraw those rows alone.
TEST_F(FileListWalkTest, UndoAndRedoAtEitherEndRedrawOnlyTheirRows)
{
    constexpr int kCount = 5;  // all in sight, so nothing scrolls
    for (int i = 0; i < kCount; ++i)
        MakeFile(Numbered(i));
    struct Case {
        const char* label;
        int row;
        int after;  // selected after the rename
        const char* typed;
    };
    const Case cases[] = {
        {"the first entry", 0, 1, "first"},
        {"the last entry", kCount - 1, 0, "last"},
    };
    Run([&] {
        ListFolder(m_dir);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            ASSERT_TRUE(InSight(c.row));
            dlg.m_fileList.SetCurSel(c.row);
            QCoreApplication::processEvents();
            scripted_modal::Expect([&c](const ScriptedRun& run) {
                TypeText(WindowOf(run), c.typed);
                PressKey(WindowOf(run), Qt::Key_Return);
            });
            PressKey(dlg, Qt::Key_Return);
            QCoreApplication::processEvents();
            ASSERT_EQ(ViewSelection(), c.after);
            const QRegion rows = QRegion(View()->visualRect(Row(c.row))) + View()->visualRect(Row(c.after));

            for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y}) {
                PaintedRegion painted(View()->viewport());
                PressKey(dlg, key, Qt::ControlModifier);
                QCoreApplication::processEvents();
                EXPECT_EQ(painted.Region(), rows) << (key == Qt::Key_Z ? "undo" : "redo");
            }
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
