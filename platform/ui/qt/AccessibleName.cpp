/*
 * Derives the name a screen reader announces for each control of a dialog template. Buttons and
 * group boxes use their own text and static texts use theirs. Edits and lists search the template
 * for a label in three steps: the label on the same line, then the group box that frames them,
 * then the label just before them in template order. Texts have their access-key "&" removed
 * unless the label shows "&" literally.
 */
#include "AccessibleName.h"

#include "FramingGroupBox.h"

#include <optional>

namespace {

bool IsIcon(const ControlTemplate& control)
{
    return control.kind == ControlKind::Static && (control.style & SS_TYPEMASK) == SS_ICON;
}

bool IsTextLabel(const ControlTemplate& control)
{
    return control.kind == ControlKind::Static && !IsIcon(control);
}

std::u8string TextOfLabel(const ControlTemplate& label)
{
    // An SS_NOPREFIX label shows its "&" as typed, so its text is returned unchanged.
    if (label.kind == ControlKind::Static && (label.style & SS_NOPREFIX))
        return label.text;
    return WithoutAccessKeyMark(label.text);
}

// The nearest static text to the left whose height spans the control's middle.
std::optional<std::size_t> LabelOnTheLine(const DialogTemplate& tmpl, const ControlTemplate& control)
{
    // Example: a control at y 20 with height 12 has its middle at 26. A label from y 24 with
    // height 8 covers 24 up to 31 and qualifies, because the check excludes the upper bound.
    const int middle = control.y + control.cy / 2;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& label = tmpl.controls[i];
        // Only labels whose right edge is at or left of the control's left edge can qualify.
        if (!IsTextLabel(label) || label.x + label.cx > control.x)
            continue;
        if (middle < label.y || middle >= label.y + label.cy)
            continue;
        // The candidate whose right edge lies furthest right, so nearest the control, wins. On a
        // tie the earlier label in template order stays.
        if (!found || label.x + label.cx > tmpl.controls[*found].x + tmpl.controls[*found].cx)
            found = i;
    }
    return found;
}

std::optional<std::size_t> LabelBefore(const DialogTemplate& tmpl, std::size_t index)
{
    if (index == 0)
        return std::nullopt;
    const ControlTemplate& previous = tmpl.controls[index - 1];
    // The previous control counts only if it is a text label or a group box. Icons and other
    // controls give no name.
    if (IsTextLabel(previous) || previous.kind == ControlKind::GroupBox)
        return index - 1;
    return std::nullopt;
}

std::u8string LabelOf(const DialogTemplate& tmpl, std::size_t index)
{
    const ControlTemplate& control = tmpl.controls[index];
    // The order is fixed: same line first, then the framing group box, then the template
    // predecessor.
    std::optional<std::size_t> label = LabelOnTheLine(tmpl, control);
    if (!label)
        label = FramingGroupBox(tmpl, index);
    if (!label)
        label = LabelBefore(tmpl, index);
    if (!label)
        return {};
    return TextOfLabel(tmpl.controls[*label]);
}

}  // namespace

std::u8string WithoutAccessKeyMark(const char8_t* text)
{
    std::u8string result;
    for (const char8_t* c = text; c && *c; ++c) {
        // A "&" is skipped and the character after it is kept, so "&&" yields one "&". A trailing
        // "&" is kept, and a null text gives an empty result.
        if (*c == u8'&' && c[1] != 0)
            ++c;
        result += *c;
    }
    return result;
}

std::u8string AccessibleNameOf(const DialogTemplate& tmpl, std::size_t index)
{
    if (index >= tmpl.controls.size())
        return {};
    const ControlTemplate& control = tmpl.controls[index];
    // A name set explicitly in the template overrides every derived one.
    if (control.accessibleName)
        return control.accessibleName;
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        return WithoutAccessKeyMark(control.text);
    case ControlKind::Static:
        return IsIcon(control) ? std::u8string() : TextOfLabel(control);
    case ControlKind::Edit:
    case ControlKind::ListBox:
        return LabelOf(tmpl, index);
    }
    return {};
}
