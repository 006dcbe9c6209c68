#include "PaneFit.h"

#include <algorithm>

namespace {

// A photo's own shape is 4:3 or 3:2; a pane of 4:3 shows either whole.
constexpr int kWidthPerHeightNumerator = 4;
constexpr int kWidthPerHeightDenominator = 3;
// Below this the picture is a stamp: the facts line goes first.
constexpr int kLowestPicture = 120;

}  // namespace

std::optional<PaneLayout> FitPane(const PaneRoom& room)
{
    const int height = room.client.height();
    const int wanted = height * kWidthPerHeightNumerator / kWidthPerHeightDenominator;
    const int spare = room.areaWidth - room.frameWidth - room.client.width();
    const int width = std::min(wanted, spare);
    if (width < kNarrowestPane || height <= 0)
        return std::nullopt;
    return PaneLayout{QSize(width, height), height - room.factsHeight >= kLowestPicture};
}
