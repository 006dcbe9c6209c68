/*
 * Finds the group box that frames a control: among the template's group boxes whose rectangle
 * holds all of the control's, it returns the one with the least area, or none.
 */
#include "FramingGroupBox.h"

namespace {

bool Frames(const ControlTemplate& box, const ControlTemplate& control)
{
    return box.x <= control.x && box.y <= control.y && control.x + control.cx <= box.x + box.cx &&
           control.y + control.cy <= box.y + box.cy;
}

}  // namespace

std::optional<std::size_t> FramingGroupBox(const DialogTemplate& tmpl, std::size_t index)
{
    if (index >= tmpl.controls.size())
        return std::nullopt;
    const ControlTemplate& control = tmpl.controls[index];
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& box = tmpl.controls[i];
        if (i == index || box.kind != ControlKind::GroupBox || !Frames(box, control))
            continue;
        // The smaller area wins, so a box nested inside a larger one frames the controls it holds.
        // A tie keeps the earlier box.
        if (!found || box.cx * box.cy < tmpl.controls[*found].cx * tmpl.controls[*found].cy)
            found = i;
    }
    return found;
}
