#pragma once
// The entries of one folder in the order of their times, oldest first: what
// TimeSort gives by the last-write time alone, and the shooting-time order
// (ShotTimeJob) with each file's shooting time where it has one. Each entry
// is looked up in the folder again; one whose file is gone drops out, and
// the names put back are the ones the lookups report.

#include "CString.h"
#include "FileFinder.h"
#include "OpenedFolder.h"
#include "ShotTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The time a file was shot, from a path that reaches it; nullopt when none.
// Called from several threads at once.
using ShotTimeReader = std::function<std::optional<FileTicks>(const std::string& nativePath)>;

// One entry as the orders see it: its name as stored and its last-write
// time, and, where read is given and the file has headers, its shooting
// time. nullopt when the folder has no such entry now.
std::optional<ShotEntry> LookUpForOrder(FileFinder& finder, const OpenedFolder& folder, const CString& name,
                                        const ShotTimeReader& read = {});

// The entries of names still in folder, oldest first by their last-write
// times, equal times in the order given: TimeSort's order.
std::vector<CString> OrderByLastWrite(const OpenedFolder& folder, const std::vector<CString>& names);
