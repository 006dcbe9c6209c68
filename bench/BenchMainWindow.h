#pragma once
// The main window as the window benchmarks drive it: run as the program runs
// it, the folder typed into its field with real key events.

#include <functional>
#include <string>

class CMainDialog;
class QWindow;
struct ScriptedRun;

// Runs a main window as the application's, with body acting inside its modal
// loop; the window is closed after body.
void RunMainWindow(const std::function<void(CMainDialog& dlg, const ScriptedRun& run)>& body);

// From the first control to the directory field (five Tabs, as a person
// goes), the directory typed there, and one Tab more to the scan button.
void TypeDirectoryAndGoToScan(QWindow* window, const std::string& directory);

// The directory typed and scanned with Space, the listed folder drawn: the
// window as a benchmark of what follows a listing finds it.
void ListFolder(const ScriptedRun& run, const std::string& directory);
