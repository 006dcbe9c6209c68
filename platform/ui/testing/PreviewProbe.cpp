#include "PreviewProbe.h"

#include "LinuxPaths.h"
#include "PreviewCanvas.h"
#include "PreviewDecoder.h"
#include "PreviewFile.h"
#include "PreviewLoader.h"
#include "PreviewWindow.h"

#include <QApplication>

#include <sys/mman.h>
#include <unistd.h>

namespace {

PreviewWindow* FindWindow()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* window = qobject_cast<PreviewWindow*>(widget))
            return window;
    }
    return nullptr;
}

LoadedPreview Loaded(const PreviewResult& result)
{
    return {result.picture, result.textHead, result.reason, result.facts};
}

}  // namespace

QWidget* PreviewWindowWidget()
{
    return FindWindow();
}

PreviewState Preview()
{
    PreviewState state;
    PreviewWindow* window = FindWindow();
    if (!window)
        return state;
    state.open = window->isVisible();
    state.wantedName = window->Wanted() ? window->Wanted()->name : std::string();
    state.settled = window->ShowsWanted();
    const PreviewResult& shown = window->Canvas().Shown();
    state.picture = shown.picture;
    state.text = shown.textHead;
    state.reason = shown.reason;
    state.info = window->InfoText();
    return state;
}

int PreviewDecodesStarted()
{
    PreviewWindow* window = FindWindow();
    return window ? window->Decoder().DecodesStarted() : 0;
}

bool PreviewDecoding()
{
    PreviewWindow* window = FindWindow();
    return window && window->Decoder().Busy();
}

LoadedPreview LoadPreviewFile(const std::string& path, QSize box)
{
    const std::size_t slash = path.rfind('/');
    auto folder = std::make_shared<const FolderHandle>(
        FolderHandle::OpenNative(slash == std::string::npos ? std::string(".") : path.substr(0, std::max<std::size_t>(slash, 1))));
    return Loaded(LoadPreview({folder, slash == std::string::npos ? path : path.substr(slash + 1), box}));
}

LoadedPreview LoadPreviewBytes(const std::string& bytes, const std::string& name, QSize box)
{
    const int fd = ::memfd_create("preview", MFD_CLOEXEC);
    if (fd < 0)
        return {};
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
    explicit Impl(std::function<QImage(const std::string&)> load)
        : decoder([load](const PreviewJob& job) {
              PreviewResult result;
              result.picture = load(job.name);
              result.facts << QString::fromStdString(job.name);
              return result;
          })
    {
        QObject::connect(&decoder, &PreviewDecoder::decoded, &decoder,
                         [this](const PreviewResult& result) { shown.push_back(result.facts.value(0).toStdString()); });
    }
    PreviewDecoder decoder;
    std::vector<std::string> shown;
};

ScriptedPreviewDecoder::ScriptedPreviewDecoder(std::function<QImage(const std::string&)> load)
    : m_impl(std::make_unique<Impl>(std::move(load)))
{
}

ScriptedPreviewDecoder::~ScriptedPreviewDecoder() = default;

void ScriptedPreviewDecoder::Request(const std::string& path, const std::optional<std::string>& next)
{
    const QSize box(100, 100);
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
