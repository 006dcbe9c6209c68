#pragma once
// Which group box of a template frames a control. Internal to the framework.

#include "ResourceTypes.h"

#include <cstddef>
#include <optional>

// The smallest group box, other than the control itself, whose rectangle
// holds the whole of control index; none when no group box does.
std::optional<std::size_t> FramingGroupBox(const DialogTemplate& tmpl, std::size_t index);
