#pragma once
// What tessaline-render checks of the rings a command line asks for, before
// any picture is decoded, and each ring's picture count once the disc's slit
// or turntable rate is known.
#include "cli/DiscRequest.h"

// Why the rings cannot be made as asked (a group without inputs, rings with
// scans or another toy, a count given twice), in one line; empty when they can.
QString RingsRequestProblem(const DiscOptions& options);

// Each ring's count where the command line settles it: on a turntable the
// rate's count (plus --drift) for a ring given no --frames; with --slits, the
// slit count plus --drift. A ring inside the first that drifts against slits
// counted from the first ring waits for it (SettleDriftAfterFirstRing).
QString SettleRingCounts(DiscOptions& options);
// The slits are the first ring's count: the inner rings' --drift counts from them,
// and a ring given neither --frames nor --drift takes their count and stands in place.
QString SettleDriftAfterFirstRing(DiscOptions& options, int slits);
