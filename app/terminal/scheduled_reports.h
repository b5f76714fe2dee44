// The reports of the timer's runs: one new file a run in their directory,
// named by the run's start, and those older than 90 days destroyed.
#pragma once

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>

namespace tarnex {

// Destroys the reports of runs that started more than 90 days before `now`,
// each failure said on `err`. Only names a run gives and regular files:
// whatever else the user keeps there stays.
void RemoveOldReports(const std::string& directory, std::time_t now, std::ostream& err);

// A new file for the report of a run started at `start`, never one that was
// there: a second run in the same second gets a name of its own. `path` is
// set to it; on failure null, and `error` is errno.
std::FILE* OpenScheduledReport(const std::string& directory, std::time_t start, std::string& path,
                               int& error);

}  // namespace tarnex
