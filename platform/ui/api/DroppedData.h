#pragma once
// What a drop onto a window carried: the list of URLs a file manager hands
// over (text/uri-list), exactly as sent. A window takes drops once it has
// called DragAcceptFiles; its ON_WM_DROPFILES handler gets them. While the
// drag is still over the window, its ON_WM_DROPQUERY handler, if it has one,
// says whether it would take them, so that the pointer can tell the person
// before they let go.

#include <string>

struct DroppedData {
    std::string uriList;
};
using HDROP = const DroppedData*;

// The answer to a drag over the window: refused ones carry the line that
// says why, shown beside the pointer; UTF-8.
struct DropVerdict {
    bool taken = true;
    std::string refusal;
};
