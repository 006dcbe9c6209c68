/*
 * Lets tests and benchmarks read the preview as the running program holds it, and drive its loader
 * and decoder directly. The live probes find the application's PreviewFollower and read its wanted
 * entry, shown result, decoder counts and first pane; a single pane is read through its canvas and
 * info. The load probes split a path into a folder handle and a name, or put bytes into an
 * anonymous memory file. They then call the loader on the calling thread and convert its result
 * with Loaded. ScriptedPreviewDecoder wraps a real PreviewDecoder around a test's load functions
 * and records each result the decoder hands over.
 */
#include "PreviewProbe.h"

#include "LinuxPaths.h"
#include "PreviewCanvas.h"
#include "PreviewDecoder.h"
#include "PreviewFile.h"
#include "PreviewLoader.h"
#include "PreviewFollower.h"
#include "PreviewPane.h"
#include "PreviewTexts.h"

#include <QApplication>
#include <QLabel>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The follower is looked for only among the application's direct children; with no application or
// no follower, each probe answers as if no preview were open.
PreviewFollower* FindFollower()
{
    return qApp ? qApp->findChild<PreviewFollower*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The failure becomes the text the preview shows for it, so tests compare the words a person would
// read.
LoadedPreview Loaded(const PreviewResult& result)
{
    return {result.picture, result.textHead, PreviewTexts::Reason(result.failure), result.facts, result.preliminary};
}

// The slash is kept when it is the first character: "/a/b.png" opens "/a", "/x" opens "/", and a
// bare name opens ".".
std::shared_ptr<const FolderHandle> FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return std::make_shared<const FolderHandle>(FolderHandle::OpenNative(
        slash == std::string::npos ? std::string(".") : path.substr(0, std::max<std::size_t>(slash, 1))));
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PreviewState Preview()
{
    PreviewState state;
    PreviewFollower* follower = FindFollower();
    if (!follower)
        return state;
    state.open = true;
    state.wantedName = follower->Wanted() ? follower->Wanted()->name : std::string();
    state.settled = follower->ShowsWanted();
    const PreviewResult& shown = follower->Shown();
    state.preliminary = shown.preliminary;
    state.picture = shown.picture;
    state.text = shown.textHead;
    state.reason = PreviewTexts::Reason(shown.failure);
    const std::vector<PreviewPane*> panes = follower->Panes();
    // Only the first pane's lines are reported; with no pane, info stays empty.
    state.info = panes.empty() ? QString() : panes.front()->InfoText();
    return state;
}

QWidget* PreviewPaneOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    return window->findChild<PreviewPane*>(QString(), Qt::FindDirectChildrenOnly);
}

PaneState PaneShows(const QWidget* pane)
{
    PaneState state;
    const auto* shown = qobject_cast<const PreviewPane*>(pane);
    if (!shown)
        return state;
    state.blank = shown->Canvas().IsBlank();
    state.picture = shown->Canvas().Shown().picture;
    state.info = shown->InfoText();
    // The first QLabel found anywhere under the pane is taken as its facts line.
    const QLabel* facts = shown->findChild<QLabel*>();
    state.factsShown = facts && facts->isVisible();
    state.accessibleName = shown->Canvas().accessibleName();
    return state;
}

int PreviewDecodesStarted()
{
    PreviewFollower* follower = FindFollower();
    return follower ? follower->Decoder().DecodesStarted() : 0;
}

bool PreviewDecoding()
{
    PreviewFollower* follower = FindFollower();
    return follower && follower->Decoder().Busy();
}

LoadedPreview LoadPreviewFile(const std::string& path, QSize box)
{
    return Loaded(LoadPreview({FolderOf(path), NameOf(path), box}));
}

LoadedPreview LoadQuickPreviewFile(const std::string& path, QSize box)
{
    return Loaded(LoadQuickPreview({FolderOf(path), NameOf(path), box}));
}

LoadedPreview LoadPreviewBytes(const std::string& bytes, const std::string& name, QSize box)
{
    // The bytes go into an anonymous memory file, so nothing is left on disk; on failure an empty
    // result comes back.
    const int fd = ::memfd_create("preview", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    // A failed or zero-length write stops the loop, and whatever was written by then is what gets
    // loaded.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // The bytes stand under their name in a folder of their own.
    const std::string folder = DescriptorPath(fd);
    const LoadedPreview loaded = Loaded(LoadPreviewOf(PreviewFile(folder), QString::fromStdString(name), box));
    ::close(fd);
    return loaded;
}

struct ScriptedPreviewDecoder::Impl {
    Impl(Load load, Load quick)
        : decoder([load, quick](const PreviewJob& job, PreviewDecoder::Pass pass) {
              PreviewResult result;
              const bool isQuick = pass == PreviewDecoder::Pass::Quick;
              // A quick pass without a quick load gives an empty result.
              if (isQuick && !quick)
                  return result;
              result.picture = isQuick ? quick(job.name) : load(job.name);
              result.preliminary = isQuick;
              result.facts << QString::fromStdString(job.name + (isQuick ? " (quick)" : ""));
              return result;
          })
    {
        // Each result is recorded by its first fact, which is the name the decode function put
        // there, e.g. "a.png (quick)". A result without facts records an empty string.
        QObject::connect(&decoder, &PreviewDecoder::decoded, &decoder, [this](const PreviewJob&, const PreviewResult& result) {
            shown.push_back(result.facts.value(0).toStdString());
        });
    }
    PreviewDecoder decoder;
    std::vector<std::string> shown;
};

ScriptedPreviewDecoder::ScriptedPreviewDecoder(Load load, Load quick)
    : m_impl(std::make_unique<Impl>(std::move(load), std::move(quick)))
{
}

ScriptedPreviewDecoder::~ScriptedPreviewDecoder() = default;

void ScriptedPreviewDecoder::Request(const std::string& path, const std::optional<std::string>& next)
{
    const QSize box(100, 100);
    // Jobs carry no folder, because the scripted loads see only the name; every job, next
    // included, asks for a 100 by 100 box.
    m_impl->decoder.Request({nullptr, path, box},
                            next ? std::optional<PreviewJob>(PreviewJob{nullptr, *next, box}) : std::nullopt);
}

const std::vector<std::string>& ScriptedPreviewDecoder::Shown() const
{
    return m_impl->shown;
}

int ScriptedPreviewDecoder::Started() const
{
    return m_impl->decoder.DecodesStarted();
}

bool ScriptedPreviewDecoder::Busy() const
{
    return m_impl->decoder.Busy();
}
