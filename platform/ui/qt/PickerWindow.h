#pragma once
// The real window of a file-open dialog or a folder browser. Internal to the
// framework.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

struct PickerWindow {
    // The real dialog, owned by parent (nullptr: none).
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> build;
    // What the accepted real dialog holds, as native paths.
    std::function<std::vector<std::string>(QDialog& dialog)> read;
};
