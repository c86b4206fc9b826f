#pragma once
// This process's own peak resident memory (VmHWM), in KiB, or -1 where
// /proc does not say: unlike getrusage, it does not carry over what the
// parent held before the exec.
long long PeakResidentKiB();
