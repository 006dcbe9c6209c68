#pragma once
// A camera RAW file made in the test, since none may be shipped: a
// little-endian DNG whose raw image is a small Bayer mosaic and whose preview
// is the JPEG given, stored where cameras store it.

#include <string>

enum class DngPreviewPlace {
    FirstIfd,      // IFD0 is the preview (NewSubFileType 1), the raw image a SubIFD
    SubIfd,        // IFD0 is the raw image, the preview a SubIFD
    Interchange,   // IFD0 is the raw image; IFD1 names the preview by
                   // JPEGInterchangeFormat, as an EXIF thumbnail is named
};

// jpeg must be a baseline JPEG of width x height pixels, stored unturned;
// orientation is EXIF's, written to IFD0.
std::string MinimalDng(const std::string& jpeg, int width, int height, int orientation, DngPreviewPlace place);
