#pragma once
// How large a preview pane beside a window's controls may be, so that the
// window stays whole on the screen: as tall as the controls, a little wider
// than tall where there is room, narrower where there is not, without the
// facts line where it would leave the picture too little height, and none
// where even a narrow pane does not fit. Logical pixels throughout.

#include <QSize>

#include <optional>

struct PaneLayout {
    QSize size;
    bool facts = true;  // the lines under the picture
};

struct PaneRoom {
    QSize client;      // the controls' area
    int frameWidth;    // what the window manager's frame adds across
    int areaWidth;     // the screen's width without its panels
    int factsHeight;   // the lines under the picture
};

std::optional<PaneLayout> FitPane(const PaneRoom& room);

// The narrowest pane that still shows a picture one can tell apart.
inline constexpr int kNarrowestPane = 160;
