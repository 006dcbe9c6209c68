#pragma once
// Worker threads let go while still busy, such as a decode waiting for a
// read from a slow card: nothing waits for them. While one is still running
// when the program's last window has gone, the process ends without the
// toolkit's teardown, which would take away what the worker still uses once
// its read returns. Internal to the framework.

// A worker was let go in the middle of its work.
void WorkerLeftRunning();
// A worker that was let go has finished.
void LeftWorkerEnded();
bool WorkersLeftRunning();
