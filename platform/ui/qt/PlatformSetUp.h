#pragma once
// The window system as the program has it. Internal to the framework.

class CWinApp;
class QApplication;

// Names the application object after the executable when it has no name of
// its own, loads Qt's Japanese texts, sets the toolkit's own windows in the
// dialogs' font and has large blocks freed aside (SetUpLargeBlockRelease).
// Modal windows run for real until another loop is set.
void SetUpPlatform(QApplication& app, CWinApp* application, const char* argv0);
