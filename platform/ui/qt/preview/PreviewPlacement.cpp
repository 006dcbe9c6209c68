/*
 * Picks the preview frame's rectangle next to its owner. It tries the asked size to the right,
 * then to the left. Failing both, it narrows the frame to whichever side still leaves at least
 * kLeastWidth. Otherwise it drops below the owner, clipped to the work area's width. Every
 * placement first clamps the top so the frame's bottom stays within the work area.
 */
#include "PreviewPlacement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;
// Beside or below the owner, a preview narrower or shorter than this would
// show nothing useful; it is made that much smaller to stand beside it.
constexpr int kLeastWidth = 280;
constexpr int kLeastHeight = 160;

int ClampedTop(int top, int height, const QRect& workArea)
{
    // QRect::bottom() is one less than top plus height, hence the +1. For a frame taller than the
    // work area, max wins and the frame starts at the work area's top.
    return std::max(workArea.top(), std::min(top, workArea.bottom() + 1 - height));
}

}  // namespace

QRect PlaceBeside(const QRect& ownerFrame, const QRect& workArea, QSize frameSize)
{
    const int top = ClampedTop(ownerFrame.top(), frameSize.height(), workArea);
    const int right = ownerFrame.right() + 1 + kGap;
    if (right + frameSize.width() <= workArea.right() + 1)
        return {QPoint(right, top), frameSize};
    const int left = ownerFrame.left() - kGap - frameSize.width();
    if (left >= workArea.left())
        return {QPoint(left, top), frameSize};
    const int roomRight = workArea.right() + 1 - right;
    const int roomLeft = ownerFrame.left() - kGap - workArea.left();
    if (roomRight >= kLeastWidth)
        return {QPoint(right, top), QSize(roomRight, frameSize.height())};
    if (roomLeft >= kLeastWidth)
        return {QPoint(workArea.left(), top), QSize(roomLeft, frameSize.height())};
    // Example: an owner ending at y 799 gives below 808; in a work area ending at 1079, room is
    // 272, so a frame up to 272 high fits there.
    const int below = ownerFrame.bottom() + 1 + kGap;
    const int room = workArea.bottom() + 1 - below;
    const QSize size(std::min(frameSize.width(), workArea.width()),
                     room >= kLeastHeight ? std::min(frameSize.height(), room) : frameSize.height());
    const int x = std::max(workArea.left(), std::min(ownerFrame.left(), workArea.right() + 1 - size.width()));
    return {QPoint(x, below), size};
}
