#pragma once
// What the paths of the command line open, decided before any window.

#include "OpenPlan.h"

#include <string>
#include <string_view>
#include <vector>

// paths as given, each read against the current directory cwd. An empty
// path names nothing, as a missing one: it is no way to say cwd.
OpenPlan PlanCommandLine(std::string_view cwd, const std::vector<std::string>& paths);
