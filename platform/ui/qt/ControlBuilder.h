#pragma once
// The widgets of a dialog, built from its templates. Internal to the framework.

#include "DialogUnits.h"
#include "ResourceTypes.h"

#include <functional>

class CDialog;
class QMenuBar;
class QWidget;

// The control's widget in client, at its place in dialog units, sending its
// notifications to dialog. A group box runs onAccessKey for its access key.
QWidget* BuildControl(CDialog& dialog, const ControlTemplate& control, QWidget* client, BaseUnits units,
                      std::function<void()> onAccessKey);

// The menu bar of menu menuId in window, its items sending their commands to
// dialog; nullptr when the resources hold no such menu.
QMenuBar* BuildMenuBar(CDialog& dialog, int menuId, QWidget* window);
