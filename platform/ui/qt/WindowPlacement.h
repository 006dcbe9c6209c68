#pragma once
// Where a dialog opens. Internal to the framework.

class QScreen;
class QWidget;

// A dialog opens on its owner's screen; the main window on the primary one.
QScreen* ScreenFor(const QWidget* owner);

// Centres window over its owner's frame, or on the work area without one,
// and moves it into the work area where it would reach past it (its title
// bar first).
void CentreOver(QWidget& window, const QWidget* owner);
