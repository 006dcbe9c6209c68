/*
 * Builds a picker's run description and runs it modally through the shared modal loop, which
 * supplies the window and reads the paths. The owner is resolved to its owning dialog, and that
 * dialog's window parents the picker.
 */
#include "PickerRun.h"

#include "CWnd.h"
#include "DialogState.h"
#include "DialogWindow.h"
#include "FrameworkAccess.h"
#include "ModalChildren.h"
#include "ModalLoop.h"

#include <QDialog>

ModalRun PickerRunOf(ModalKind kind, const CString& title, CWnd* owner, const CString& initialPath)
{
    ModalRun run;
    run.kind = kind;
    run.caption = title;
    run.text = title;
    run.owner = owner;
    run.initialPath = initialPath;
    return run;
}

std::optional<std::vector<std::string>> RunPicker(ModalRun run, const RealPicker& real)
{
    // The run's owner is replaced by the owning dialog, so the loop sees the same owner that
    // parents the window.
    CDialog* owner = run.owner ? FrameworkAccess::OwningDialog(*run.owner) : nullptr;
    QWidget* parent = owner ? StateOf(*owner).window : nullptr;
    run.owner = owner;

    ModalLoop& loop = TheModalLoop();
    std::unique_ptr<QDialog> window = loop.PickerWindowFor(run, real, parent);
    BeginModalChild(owner);
    const int result = loop.Run(*window, run, QDialog::Rejected);
    std::vector<std::string> paths;
    if (result == QDialog::Accepted)
        paths = loop.PickedPaths(*window, real);
    // Paths are read while the window still exists. The window is destroyed before EndModalChild
    // closes the BeginModalChild pairing.
    window.reset();
    EndModalChild(owner);

    if (result != QDialog::Accepted)
        return std::nullopt;
    return paths;
}
