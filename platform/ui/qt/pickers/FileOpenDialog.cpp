// The file-open dialog of the API: Qt's file dialog set up for several
// files, and the choice checked and written as the program reads it.

#include "FileOpenDialog.h"

#include "FileOpenWindow.h"
#include "LinuxPaths.h"
#include "OpenFileResult.h"
#include "PathMapping.h"
#include "PickerRun.h"
#include "QtFileDialog.h"
#include "TextForms.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

unsigned lastError = 0;

std::unique_ptr<QDialog> BuildDialog(QWidget* parent, const OpenFileRequest& request)
{
    // Wide enough that the name, size and date columns are read whole.
    auto dialog = std::make_unique<FileOpenWindow>(parent);
    SetUpQtFileDialog(*dialog, request.title, 760, 480);
    if (auto* details = dialog->findChild<QTreeView*>())
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's mode for several files refuses a typed name of a file that does
    // not exist; its mode that takes one selects only one file in its views.
    // The second, with the views' selection widened, does both.
    dialog->setFileMode(QFileDialog::AnyFile);
    for (const char* view : {"listView", "treeView"}) {
        if (auto* items = dialog->findChild<QAbstractItemView*>(view))
            items->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // Where the text names no folder, Qt's own choice stands.
    const CString& start = request.initialDir.IsEmpty() ? CString("/") : request.initialDir;
    if (const std::optional<QString> folder = ExistingFolder(start))
        dialog->setDirectory(*folder);
    return dialog;
}

// Folders among the chosen entries are left out: Qt's dialog opens a folder
// rather than choosing it.
std::vector<std::string> ChosenFiles(QDialog& window)
{
    std::vector<std::string> paths;
    for (const QString& file : static_cast<QFileDialog&>(window).selectedFiles()) {
        if (!QFileInfo(file).isDir())
            paths.push_back(NativeBytes(file));
    }
    return paths;
}

struct Choice {
    CString directory;
    std::vector<CString> names;
};

// The choice names one folder: the first path's; a path typed into another
// one is left out.
Choice ChoiceOf(const std::vector<std::string>& paths)
{
    Choice choice;
    const std::string directory = ParentOf(paths.front());
    choice.directory = CString::FromBytes(directory);
    for (const std::string& path : paths) {
        if (ParentOf(path) == directory)
            choice.names.push_back(CString::FromBytes(NameOf(path)));
    }
    return choice;
}

// A "\" in a Linux name would read as a separator once the name is in the
// program's texts, leading to another file: a folder holding one cannot be
// the directory, and the one file of a single choice, whose full path is
// split at its last separator, cannot hold one either.
bool CannotBeChosen(const std::vector<std::string>& paths, const Choice& choice)
{
    if (CannotBeAFileName(paths.front()) || HoldsBackslash(choice.directory))
        return true;
    return choice.names.size() == 1 && HoldsBackslash(choice.names.front());
}

}  // namespace

int GetOpenFileName(const OpenFileRequest& request, std::string& result)
{
    lastError = 0;
    const ModalRun run = PickerRunOf(ModalKind::FileOpen, request.title, request.owner, request.initialDir);
    const RealPicker real{
        [&request](QWidget* parent) { return BuildDialog(parent, request); },
        ChosenFiles,
    };
    const std::optional<std::vector<std::string>> picked = RunPicker(run, real);
    if (!picked || picked->empty())
        return 0;
    const Choice choice = ChoiceOf(*picked);
    if (CannotBeChosen(*picked, choice)) {
        lastError = FNERR_INVALIDFILENAME;
        return 0;
    }
    const std::string chosen = BuildOpenFileResult(choice.directory, choice.names);
    // The limit was a buffer of code-page bytes: the same choices of Japanese
    // names fit as before, although their UTF-8 is longer.
    if (Cp932FormLength(chosen) > request.maxFile) {
        lastError = FNERR_BUFFERTOOSMALL;
        return 0;
    }
    result = chosen;
    return 1;
}

unsigned CommDlgExtendedError()
{
    return lastError;
}
