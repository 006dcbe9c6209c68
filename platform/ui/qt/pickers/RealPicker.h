#pragma once
// How a picker's real dialog is built and how its choice is read, handed to
// the modal loop, which may run a stand-in instead. Not itself a window.
// Internal to the framework.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

struct RealPicker {
    // The real dialog, owned by parent (nullptr: none).
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> build;
    // What the accepted real dialog holds, as native paths.
    std::function<std::vector<std::string>(QDialog& dialog)> read;
};
