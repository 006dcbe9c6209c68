#pragma once
// For tests and benchmarks: what the preview window shows, its decoder's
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
    bool settled = false;    // what it shows is that file's
    QImage picture;          // in device pixels
    QString text;
    QString reason;
    QString info;            // the lines under the picture
};

// The preview window of the program, or nullptr when it has never opened.
QWidget* PreviewWindowWidget();
PreviewState Preview();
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
};
LoadedPreview LoadPreviewFile(const std::string& path, QSize box);
// The same from bytes only, named name: the path from a file's bytes to what
// is shown, as the fuzz target drives it.
LoadedPreview LoadPreviewBytes(const std::string& bytes, const std::string& name, QSize box);

// The preview's decoder with a load function of the caller's: each decode
// returns what load gives for the path.
class ScriptedPreviewDecoder {
public:
    explicit ScriptedPreviewDecoder(std::function<QImage(const std::string& path)> load);
    ~ScriptedPreviewDecoder();

    // Asks for the file named path, and for next ahead of need.
    void Request(const std::string& path, const std::optional<std::string>& next = std::nullopt);
    // The paths whose pictures were handed over to be shown, in order.
    const std::vector<std::string>& Shown() const;
    int Started() const;
    bool Busy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
