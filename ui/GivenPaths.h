#pragma once
// Paths handed to the main window from outside it, by a drop or on the
// command line: what they open, and the message that refuses them.

#include "DroppedData.h"
#include "OpenPlan.h"

class CWnd;

// What a drop's URL list opens (see PlanOpening).
OpenPlan PlanDrop(const DroppedData& data);

// The message that refuses a plan; nullptr for a plan that is taken, or for
// nothing given, which has nothing to refuse.
const char8_t* RefusalOf(OpenAction action);

// Tells why a plan is refused, in the window; a path that cannot be looked
// up also leaves the line the command line prints for it on standard error.
void ReportRefusal(CWnd& window, const OpenPlan& plan);
