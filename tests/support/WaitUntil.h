#pragma once
// How a test waits: for a condition, with a deadline, never for a fixed
// time. A fixed sleep is too long on a quiet machine and too short on a
// loaded one; tests/check-fixed-waits.sh fails on any other wait in a test.

#include <chrono>
#include <functional>

// Checks condition again and again until it holds, or until deadline has
// passed; whether it held. Between checks a test binary that runs windows
// handles their events (see SetWorkBetweenChecks), so timers fire and
// queued calls arrive meanwhile.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds deadline = std::chrono::seconds(5));

// What WaitUntil does between two checks besides letting a moment pass; set
// once by the main of the test binaries that run windows.
void SetWorkBetweenChecks(std::function<void()> work);
