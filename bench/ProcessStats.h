#pragma once
// What the kernel says about this process: its peak memory, its age and the
// processor time it has used.

// The resident set's high-water mark (VmHWM) in KiB, or -1.
long PeakResidentKiB();
// Milliseconds since the process started (its start time in /proc), or -1.
double MillisecondsSinceProcessStart();

// The resident set now (VmRSS) in KiB, or -1.
long ResidentKiB();

// Milliseconds of processor time the process has used since it started, all
// its threads together: what other work on a shared machine does not inflate.
double ProcessorMs();
// The same for the calling thread alone: what the interface thread spends,
// without what other threads of the process do meanwhile.
double ThreadProcessorMs();
