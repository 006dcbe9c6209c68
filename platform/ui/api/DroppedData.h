#pragma once
// What a drop onto a window carried: the list of URLs a file manager hands
// over (text/uri-list), exactly as sent. A window takes drops once it has
// called DragAcceptFiles; its ON_WM_DROPFILES handler gets them.

#include <string>

struct DroppedData {
    std::string uriList;
};
using HDROP = const DroppedData*;
