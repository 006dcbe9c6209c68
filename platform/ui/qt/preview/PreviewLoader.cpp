#include "PreviewLoader.h"

#include "ExifThumbnail.h"
#include "ExifTimes.h"
#include "FileBytes.h"
#include "ImageLoader.h"
#include "IsoMediaExif.h"
#include "MediaModule.h"
#include "PreviewFile.h"
#include "PreviewTexts.h"
#include "TextHead.h"
#include "TextForms.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

#include <string>
#include <unistd.h>

namespace {

enum class Kind { Image, Heif, Raw, Pdf, Video, Text, Other };

Kind KindOf(const QMimeType& type)
{
    static const QStringList kHeif = {"image/heif", "image/heic", "image/avif", "image/heif-sequence",
                                      "image/heic-sequence"};
    const QString name = type.name();
    if (type.inherits(QStringLiteral("image/x-dcraw")))
        return Kind::Raw;
    if (kHeif.contains(name))
        return Kind::Heif;
    if (name == QLatin1String("application/pdf"))
        return Kind::Pdf;
    // Matroska's bytes cannot tell a film from music, so they read as
    // application/x-matroska; the thumbnailer says so if there is no picture.
    if (name.startsWith(QLatin1String("video/")) || name == QLatin1String("application/vnd.rn-realmedia") ||
        name == QLatin1String("application/x-matroska"))
        return Kind::Video;
    if (QImageReader::supportedMimeTypes().contains(name.toLatin1()))
        return Kind::Image;
    if (name.startsWith(QLatin1String("text/")) || type.inherits(QStringLiteral("text/plain")))
        return Kind::Text;
    return Kind::Other;
}

QString Suffix(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// The name's extension names camera RAW files better than their bytes, which
// often read as a plain TIFF; everything else goes by its bytes first.
QMimeType TypeOf(QIODevice& device, const QString& name)
{
    static const QStringList kRawSuffixes = {"cr2", "cr3", "nef", "arw", "dng", "orf", "rw2", "raf"};
    QMimeDatabase types;
    if (kRawSuffixes.contains(Suffix(name)))
        return types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const QMimeType byContent = types.mimeTypeForData(&device);
    device.seek(0);
    if (!byContent.isDefault() && byContent.name() != QLatin1String("text/plain"))
        return byContent;
    const QMimeType byName = types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (!byName.isDefault())
        return byName;
    return byContent;
}

void LoadText(QIODevice& device, std::int64_t size, PreviewResult& result)
{
    const QByteArray head = device.read(static_cast<qint64>(kTextHeadBytes));
    result.textHead = ShownTextHead(head.toStdString(), size > head.size());
}

void SetIcon(PreviewResult& result, const QMimeType& type)
{
    result.iconName = type.iconName();
    result.genericIconName = type.genericIconName();
}

QStringList FileFacts(const PreviewFile& file)
{
    if (!file.Known())
        return {};
    return {PreviewTexts::FileSize(file.Size()), PreviewTexts::LastWrite(file.LastWrite())};
}

// The EXIF walk answers for most photos without the module; exiv2, inside
// it, reads what the walk cannot follow. Loading the module for every photo
// would hold back the first picture while the libraries load.
std::optional<ExifTimeTexts> ImageShotTexts(const PreviewFile& file)
{
    FileBytes bytes(file.Descriptor());
    if (std::optional<ExifTimeTexts> texts = FindExifTimes(bytes))
        return texts;
    const MediaFunctions* media = MediaModule::Functions();
    return media ? media->readImageFileShotTexts(file.DescriptorPath()) : std::nullopt;
}

// When it was shot and how long it plays, where its headers say; read here,
// on the decoding thread, as the pixels are. A photo shows the camera's own
// clock with its offset; a video's time is UTC and shows in this machine's zone.
void AddHeaderFacts(const PreviewFile& file, Kind kind, PreviewResult& result)
{
    switch (kind) {
    case Kind::Image:
    case Kind::Heif:
    case Kind::Raw: {
        const std::optional<ExifTimeTexts> texts = ImageShotTexts(file);
        const QString shot = texts ? PreviewTexts::Shot(texts->dateTime.value_or(""), texts->offset.value_or(""))
                                   : QString();
        if (!shot.isEmpty())
            result.facts << shot;
        return;
    }
    case Kind::Video: {
        // Only the module reads a video container's header.
        const MediaFunctions* media = MediaModule::Functions();
        if (!media)
            return;
        const VideoFacts facts = media->readVideoFacts(file.DescriptorPath());
        if (facts.shot)
            result.facts << PreviewTexts::Shot(UnixSeconds(*facts.shot));
        if (facts.durationMicroseconds)
            result.facts << PreviewTexts::Duration(*facts.durationMicroseconds);
        return;
    }
    case Kind::Pdf:
    case Kind::Text:
    case Kind::Other:
        return;
    }
}

using Loader = void (*MediaFunctions::*)(const PreviewFile&, QSize, PreviewResult&);

void LoadWithModule(Loader loader, const PreviewFile& file, QSize box, PreviewResult& result)
{
    const MediaFunctions* media = MediaModule::Functions();
    if (!media) {
        result.failure = PreviewFailure::NoDecoder;
        return;
    }
    (media->*loader)(file, box, result);
}

QImage HeifThumbnailOf(const PreviewFile& file, QSize box)
{
    const MediaFunctions* media = MediaModule::Functions();
    return media ? media->heifThumbnail(file, box) : QImage();
}

}  // namespace

PreviewResult LoadPreviewOf(const PreviewFile& file, const QString& name, QSize box)
{
    PreviewResult result;
    result.facts = FileFacts(file);
    QFile device;
    if (!file.IsOpen() || !device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        result.failure = file.IsOpen() ? PreviewFailure::Unreadable : file.Failure();
        SetIcon(result, result.failure == PreviewFailure::Folder
                            ? QMimeDatabase().mimeTypeForName("inode/directory")
                            : QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension));
        return result;
    }
    const QMimeType type = TypeOf(device, name);
    SetIcon(result, type);
    const Kind kind = KindOf(type);
    switch (kind) {
    case Kind::Image:
        LoadImage(device, box, result);
        break;
    case Kind::Heif:
        LoadWithModule(&MediaFunctions::loadHeif, file, box, result);
        break;
    case Kind::Raw:
        LoadWithModule(&MediaFunctions::loadRaw, file, box, result);
        break;
    case Kind::Pdf:
        LoadWithModule(&MediaFunctions::loadPdf, file, box, result);
        break;
    case Kind::Video:
        LoadWithModule(&MediaFunctions::loadVideo, file, box, result);
        break;
    case Kind::Text:
        LoadText(device, file.Size(), result);
        break;
    case Kind::Other:
        result.failure = PreviewFailure::NotShown;
        break;
    }
    AddHeaderFacts(file, kind, result);
    return result;
}

PreviewResult LoadQuickPreviewOf(const PreviewFile& file, QSize box)
{
    PreviewResult result;
    if (!file.IsOpen())
        return result;
    FileBytes bytes(file.Descriptor());
    if (const std::optional<ExifThumbnail> thumbnail = FindExifThumbnail(bytes)) {
        const std::size_t size = static_cast<std::size_t>(thumbnail->jpeg.end - thumbnail->jpeg.begin);
        QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (::pread(file.Descriptor(), data.data(), size, static_cast<off_t>(thumbnail->jpeg.begin)) ==
            static_cast<ssize_t>(size))
            result.picture = ReadImageData(data, box, thumbnail->orientation, nullptr);
    } else if (StartsAsIsoMedia(bytes.Read(0, 8))) {
        // Only an ISO media file may be a HEIF: nothing else loads the module.
        result.picture = HeifThumbnailOf(file, box);
    }
    result.preliminary = result.HasPicture();
    return result;
}

PreviewResult LoadQuickPreview(const PreviewJob& job)
{
    const OpenedFolder folder = job.KnowsFolder() ? job.folder->Reopen() : OpenedFolder();
    const PreviewFile file(PreviewJob::PathIn(folder, job.name));
    return LoadQuickPreviewOf(file, job.box);
}

PreviewResult LoadPreview(const PreviewJob& job)
{
    // A folder no longer at its path opens as nothing: the file is gone.
    const OpenedFolder folder = job.KnowsFolder() ? job.folder->Reopen() : OpenedFolder();
    const PreviewFile file(PreviewJob::PathIn(folder, job.name));
    return LoadPreviewOf(file, QString::fromStdString(DisplayUtf8(job.name, job.lean)), job.box);
}
