#pragma once
// For programs that drive the windows themselves (the tests and benchmarks):
// the window system and an application object named "sorabun", as the
// program has them, on the offscreen platform unless QT_QPA_PLATFORM asks for
// another, with every modal run scripted (ScriptedModalLoop). The caller's
// application object (a CWinApp) must already exist. Idempotent.

void AfxInitScriptedPlatform();
