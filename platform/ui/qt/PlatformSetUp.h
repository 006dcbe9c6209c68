#pragma once
// The window system as the program has it. Internal to the framework.

#include "CString.h"

class QApplication;

// The program's name as its executable gives it: "/usr/bin/sorabun" ->
// "sorabun"; "x/sorabun.exe" -> "sorabun". What the application object is
// called when it has no name of its own.
CString ProgramNameFrom(const char* argv0);

// Loads Qt's Japanese texts and sets the toolkit's own windows in the
// dialogs' font. Modal windows run for real until another loop is set.
// Knows nothing of the application object, which is set up after it.
void SetUpPlatform(QApplication& app);
