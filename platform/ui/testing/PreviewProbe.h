#pragma once
// For tests and benchmarks: what the preview panes show, their decoder's
// count, and the loader on its own, as the program runs them.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// The preview as it stands.
struct PreviewState {
    bool open = false;
    std::string wantedName;  // the entry it shows or is decoding; empty when blank
    bool settled = false;    // what it shows is that file's sharp picture, text or reason
    bool preliminary = false;  // the file's own smaller picture stands in
    QImage picture;          // in device pixels, as decoded
    QString text;
    QString reason;
    QString info;            // the lines under the picture
};

PreviewState Preview();

// The pane inside window, or nullptr where it shows none.
QWidget* PreviewPaneOf(const QWidget* window);
// What one pane shows now: blank (an empty area) or a picture, as drawn.
struct PaneState {
    bool blank = true;
    QImage picture;
    QString info;            // the lines under the picture, whole
    bool factsShown = false;
    QString accessibleName;  // of the picture area
};
PaneState PaneShows(const QWidget* pane);
// Decodes started since the window was made, ahead of need included.
int PreviewDecodesStarted();
// Whether a decode runs or waits, ahead of need included.
bool PreviewDecoding();

// What the preview shows of the file at path, with its picture at most box.
struct LoadedPreview {
    QImage picture;
    QString text;
    QString reason;
    QStringList facts;
    bool preliminary = false;
};
LoadedPreview LoadPreviewFile(const std::string& path, QSize box);
// The file's own smaller picture alone, as shown before the sharp one.
LoadedPreview LoadQuickPreviewFile(const std::string& path, QSize box);
// The same from bytes only, named name: the path from a file's bytes to what
// is shown, as the fuzz target drives it.
LoadedPreview LoadPreviewBytes(const std::string& bytes, const std::string& name, QSize box);

// The preview's decoder with load functions of the caller's: each sharp
// decode returns what load gives for the path, each quick one what quick
// gives (a null picture: the file has no smaller one).
class ScriptedPreviewDecoder {
public:
    using Load = std::function<QImage(const std::string& path)>;
    explicit ScriptedPreviewDecoder(Load load, Load quick = {});
    ~ScriptedPreviewDecoder();

    // Asks for the file named path, and for next ahead of need.
    void Request(const std::string& path, const std::optional<std::string>& next = std::nullopt);
    // The paths whose pictures were handed over to be shown, in order; a
    // quick one as "path (quick)".
    const std::vector<std::string>& Shown() const;
    int Started() const;
    bool Busy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
