#pragma once
// Modal runs decided by a test instead of a person: each run takes the next
// queued script, which acts inside the run's window (real key and mouse
// events) and ends it. A run with no script queued is a fault of the test: it
// is reported and cancelled, never left waiting. The file dialogs, which no
// test can drive, run as a plain stand-in window whose pick the script fills.

#include "ModalRun.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// What a person picks in a file dialog: native paths ("/" separators), as the
// real dialog reports them. The script fills it, then confirms (Enter) or
// cancels (Escape) the stand-in window.
struct ModalPick {
    std::vector<std::string> paths;
};

// A run as its script sees it; window and pick live as long as the run.
struct ScriptedRun : ModalRun {
    QWidget* window = nullptr;  // shown, in its modal loop
    ModalPick* pick = nullptr;  // file dialogs
};

namespace scripted_modal {

// Acts in the next modal run, called once the window is shown, inside its
// modal loop. Scripts are taken in the order they were queued.
using Script = std::function<void(const ScriptedRun&)>;
void Expect(Script script);
int PendingScripts();
// Forgets the queued scripts, so that one a failed test left behind cannot
// act in the runs of the next test.
void DropScripts();
// Every run so far, as it opened; their windows are gone.
const std::vector<ModalRun>& Log();
void ClearLog();
// Runs that found no script (each was cancelled).
int UnscriptedRuns();

}  // namespace scripted_modal
