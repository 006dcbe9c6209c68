#pragma once
// What the window system under the program does by itself.

#include <functional>

class QWidget;

// Activates window once its modal loop runs, where nothing else would
// (offscreen, a bare X server).
void ActivateOnceRunning(QWidget& window);

// True where something re-activates a window when a window it owns closes (a
// window manager on X11, the compositor on Wayland); false offscreen and on a
// bare X server, where the framework activates the window itself.
bool WindowSystemReactivates();

// Runs show for a window of fixed size. On X11 the window manager reads the
// window's size hints as those of a window of fixed size: Qt gives a window
// on a scaled screen a resize increment of the scale in device pixels, and
// jwm shows a fixed-size window with an increment over the whole screen once
// it is larger than half the screen each way (at 200% the main window covered
// a 2560 x 1600 screen, its title bar off the top).
void ShowFixedSizeWindow(QWidget& window, const std::function<void()>& show);
