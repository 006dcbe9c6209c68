/*
 * Drives a RenameHistory through scripted rows of renames, undos and redos, then checks which step
 * Undo and Redo would take next. Record adds a rename, Undone and Redone report that a step was
 * taken back or replayed, and NextUndo and NextRedo return the step each would act on, or null.
 * Each row starts from a fresh, empty history.
 */
#include "RenameHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Act { Rename, Undo, Redo };

struct Step {
    Act act;
    const char* name;  // Rename: the new name, renamed from "old-" + name
};

struct Row {
    const char* label;
    std::vector<Step> steps;
    const char* nextUndo;  // new name of the step Undo would take back, or nullptr
    // New name of the step Redo would replay, or nullptr.
    const char* nextRedo;
};

// A folder as a text and a file as a number here; the program keeps both by
// device and inode.
using History = RenameHistory<CString, int>;

// Maps null to "(none)" so that a missing step and a named one compare in one EXPECT_EQ and print
// readably.
std::string NewNameOf(const History::Step* step)
{
    return step ? step->newName.Bytes() : std::string("(none)");
}

TEST(RenameHistory, UndoAndRedoWalkTheStepsAndANewRenameClearsRedo)
{
    // Worked trace for "two undone": after renames a and b, two undos leave nothing to undo, and
    // Redo replays a before b, the reverse of the order in which they were undone.
    const Row rows[] = {
        {"nothing yet", {}, nullptr, nullptr},
        {"one rename", {{Act::Rename, "a"}}, "a", nullptr},
        {"undone", {{Act::Rename, "a"}, {Act::Undo, ""}}, nullptr, "a"},
        {"undone and redone", {{Act::Rename, "a"}, {Act::Undo, ""}, {Act::Redo, ""}}, "a", nullptr},
        {"last first", {{Act::Rename, "a"}, {Act::Rename, "b"}, {Act::Undo, ""}}, "a", "b"},
        {"two undone, redo gives the earlier one first",
         {{Act::Rename, "a"}, {Act::Rename, "b"}, {Act::Undo, ""}, {Act::Undo, ""}}, nullptr, "a"},
        {"new rename clears redo",
         {{Act::Rename, "a"}, {Act::Rename, "b"}, {Act::Undo, ""}, {Act::Rename, "c"}}, "c", nullptr},
        {"new rename after undoing all",
         {{Act::Rename, "a"}, {Act::Undo, ""}, {Act::Rename, "c"}, {Act::Undo, ""}}, nullptr, "c"},
        {"undo past the start changes nothing",
         {{Act::Rename, "a"}, {Act::Undo, ""}, {Act::Undo, ""}, {Act::Redo, ""}}, "a", nullptr},
        {"redo past the end changes nothing",
         {{Act::Rename, "a"}, {Act::Redo, ""}, {Act::Undo, ""}}, nullptr, "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        History history;
        for (const Step& step : row.steps) {
            switch (step.act) {
            case Act::Rename:
                // Each rename goes from "old-" plus its name to its name in folder "/d". The
                // numeric fields stay 0 because no row depends on them.
                history.Record({CString("/d"), 0, CString((std::string("old-") + step.name).c_str()),
                                CString(step.name), 0});
                break;
            case Act::Undo:
                history.Undone();
                break;
            case Act::Redo:
                history.Redone();
                break;
            }
        }
        EXPECT_EQ(NewNameOf(history.NextUndo()), row.nextUndo ? row.nextUndo : "(none)");
        EXPECT_EQ(NewNameOf(history.NextRedo()), row.nextRedo ? row.nextRedo : "(none)");
    }
}

}  // namespace
