#pragma once
// What a screen reader calls each control of a template.

#include "ResourceTypes.h"

#include <cstddef>
#include <string>

// A button, check box, radio button or group box: its text without the "&"
// that marks its access key ("ファイル名変更(&R)" -> "ファイル名変更(R)").
// A static text: its text. An edit or a list: its label, the static text that
// stands before it on its line (to its left, its height across the control's
// middle); else the group box that frames it; else the static text or group
// box just before it in template order. Empty when there is none, and for an
// icon. A name the template gives for assistive technology comes first.
std::u8string AccessibleNameOf(const DialogTemplate& tmpl, std::size_t index);

// "&" marks the next character as the access key; "&&" is a literal "&".
std::u8string WithoutAccessKeyMark(const char8_t* text);
