#include "PdfLoader.h"

#include "PreviewFile.h"
#include "PreviewTexts.h"

#include <poppler-qt6.h>

#include <algorithm>

namespace {

// A page drawn at 96 dots per inch is the page at 100%.
constexpr double kFullSizeDpi = 96.0;

// poppler's complaints about a damaged file would go to a terminal the
// program does not have; the preview says the file is unreadable instead.
void Quiet(const QString&, const QVariant&) {}

}  // namespace

void LoadPdf(const PreviewFile& file, QSize box, PreviewResult& result)
{
    Poppler::setDebugErrorFunction(Quiet, QVariant());
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(QString::fromStdString(file.DescriptorPath()));
    if (!document) {
        result.failure = PreviewFailure::BrokenPdf;
        return;
    }
    if (document->isLocked()) {
        result.failure = PreviewFailure::LockedPdf;
        return;
    }
    result.facts << PreviewTexts::Pages(document->numPages());
    std::unique_ptr<Poppler::Page> page = document->numPages() > 0 ? document->page(0) : nullptr;
    const QSizeF points = page ? page->pageSizeF() : QSizeF();
    if (!page || points.isEmpty()) {
        result.failure = PreviewFailure::BrokenPdf;
        return;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const double fit = std::min(box.width() / points.width(), box.height() / points.height()) * 72.0;
    const double dpi = std::clamp(fit, 1.0, kFullSizeDpi);
    result.picture = page->renderToImage(dpi, dpi);
    if (result.picture.isNull())
        result.failure = PreviewFailure::BrokenPdf;
}
