#pragma once
// The harness of the tests that run windows: the main window run as the
// program runs it, and the checks that keep one test's modal runs out of the
// next.

#include "CDialog.h"

#include <gtest/gtest.h>

#include <functional>

// Runs main as the program does: the application's main window, run modally
// with body acting inside its loop (it is cancelled after body unless body
// ended it), and no longer the main window afterwards. DoModal's result.
int RunMainWindow(CDialog& main, const std::function<void()>& body);

// Starts each test with no run logged and Shift up; ends it checking that
// every queued script was taken and no modal run went without one.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
