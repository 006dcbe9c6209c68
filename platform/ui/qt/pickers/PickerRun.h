#pragma once
// The modal run of a file-open dialog or a folder browser. Internal to the
// framework. The owner's focus model is suspended meanwhile and its focus
// given back before this returns.

#include "ModalRun.h"
#include "RealPicker.h"

#include <optional>
#include <string>
#include <vector>

// A picker's run: its title is both caption and text.
ModalRun PickerRunOf(ModalKind kind, const CString& title, CWnd* owner, const CString& initialPath);

// The picked native paths, or nullopt when the run was cancelled.
std::optional<std::vector<std::string>> RunPicker(ModalRun run, const RealPicker& real);
