#pragma once
// Emptying or closing a list of a million names hands its blocks to a thread
// that frees them (ReleaseAside). Internal to the framework.

// Keeps that thread from slowing the interface thread down: every block of
// the size handed aside comes straight from the system, so freeing it takes
// no lock the interface thread's allocations wait for (a block from the
// shared heap is given back under the heap's lock); its pages go back a
// megabyte at a time, so the system's lock on the process's memory is never
// held for long; and the thread runs only when no other thread wants the
// processor.
void SetUpLargeBlockRelease();
