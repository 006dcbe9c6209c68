#pragma once
// Worker threads let go while still busy, such as a decode or a shooting
// time's read waiting for a slow card: nothing waits for them. While one is
// still running when the program's last window has gone, the process ends
// without the toolkit's teardown, and without the static destructors of the
// libraries it reads with, which a worker still uses once its read returns.

// A worker was let go in the middle of its work.
void WorkerLeftRunning();
// A worker that was let go has finished.
void LeftWorkerEnded();
bool WorkersLeftRunning();
