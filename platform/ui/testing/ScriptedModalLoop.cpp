/*
 * Runs each modal window under the next queued test script instead of a person. The queue, the log
 * of runs and the count of unscripted runs sit in one static store shared by Run and the
 * scripted_modal functions. Run logs the run, takes a script and queues it to act once the
 * window's own modal loop is running. File dialogs are replaced by a bare OK/Cancel window whose
 * pick the script fills and PickedPaths returns.
 */
#include "ScriptedModalLoop.h"

#include "QtText.h"
#include "WindowSystem.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <deque>

namespace {

struct Scripts {
    std::deque<scripted_modal::Script> queued;
    std::vector<ModalRun> log;
    int unscripted = 0;
};

Scripts& TheScripts()
{
    // A function-local static, made on first use.
    static Scripts scripts;
    return scripts;
}

}  // namespace

namespace scripted_modal {

void Expect(Script script) { TheScripts().queued.push_back(std::move(script)); }

int PendingScripts() { return static_cast<int>(TheScripts().queued.size()); }

void DropScripts() { TheScripts().queued.clear(); }

const std::vector<ModalRun>& Log() { return TheScripts().log; }

void ClearLog()
{
    // Resets the unscripted count as well, but leaves queued scripts in place; DropScripts is what
    // clears those.
    TheScripts().log.clear();
    TheScripts().unscripted = 0;
}

int UnscriptedRuns() { return TheScripts().unscripted; }

}  // namespace scripted_modal

int ScriptedModalLoop::Run(QDialog& window, const ModalRun& run, int cancelCode)
{
    Scripts& scripts = TheScripts();
    scripts.log.push_back(run);
    scripted_modal::Script script;
    if (!scripts.queued.empty()) {
        script = std::move(scripts.queued.front());
        scripts.queued.pop_front();
    } else {
        ++scripts.unscripted;
        std::fprintf(stderr, "modal run without a script (caption \"%s\"); cancelled\n", run.caption.GetString());
    }
    ScriptedRun scripted;
    static_cast<ModalRun&>(scripted) = run;
    scripted.window = &window;
    // Only file-open and folder-browser runs get the pick, which PickerWindowFor resets for each
    // picker window.
    scripted.pick = run.kind == ModalKind::FileOpen || run.kind == ModalKind::FolderBrowser ? &m_pick : nullptr;

    ActivateOnceRunning(window);
    // Because the call is queued, the script acts only after exec has started the window's modal
    // loop; with no script, the window is ended with cancelCode.
    QMetaObject::invokeMethod(
        &window,
        [&window, scripted, script, cancelCode] {
            if (!script) {
                window.done(cancelCode);
                return;
            }
            script(scripted);
        },
        Qt::QueuedConnection);
    return window.exec();
}

std::unique_ptr<QDialog> ScriptedModalLoop::PickerWindowFor(const ModalRun& run, const RealPicker&,
                                                            QWidget* parent)
{
    m_pick = ModalPick();
    auto window = std::make_unique<QDialog>(parent);
    window->setWindowTitle(ToQString(run.caption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, window.get());
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, window.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window.get(), &QDialog::reject);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(buttons);
    return window;
}

std::vector<std::string> ScriptedModalLoop::PickedPaths(QDialog&, const RealPicker&)
{
    return m_pick.paths;
}
