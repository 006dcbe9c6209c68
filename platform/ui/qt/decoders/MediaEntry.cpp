// The media module's table: the shooting-time readers of platform/media and
// the decoders beside this file.

#include "FileBytes.h"
#include "HeifLoader.h"
#include "MediaFunctions.h"
#include "PdfLoader.h"
#include "PreviewFile.h"
#include "RawLoader.h"
#include "ShotTimeReader.h"
#include "VideoLoader.h"

#include <QImage>

namespace {

// Reads the start of the file through its descriptor and gives a null picture for anything IsHeif
// rejects, so a thumbnail can be asked for on any file.
QImage ThumbnailIfHeif(const PreviewFile& file, QSize box)
{
    FileBytes bytes(file.Descriptor());
    return IsHeif(bytes) ? HeifThumbnail(file, box) : QImage();
}

// The table handed out by the exported function; it lives as long as the module, so the returned
// pointer stays valid.
const MediaFunctions kFunctions = {
    .interface = kMediaInterface,
    .readShotTime = ReadShotTime,
    .readImageFileShotTexts = ReadImageFileShotTexts,
    .readVideoFacts = ReadVideoFacts,
    .loadHeif = LoadHeif,
    .heifThumbnail = ThumbnailIfHeif,
    .loadRaw = LoadRaw,
    .loadPdf = LoadPdf,
    .loadVideo = LoadVideo,
};

}  // namespace

// C linkage and default visibility let the entry be found by name in the loaded module.
extern "C" __attribute__((visibility("default"))) const MediaFunctions* SorabunMediaFunctions()
{
    return &kFunctions;
}
