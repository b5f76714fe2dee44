// Running the tools a benchmark compares as their users run them: each as
// its own process, without a shell, timed from its start to its end, with
// the peak memory of its largest process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnex::bench {

struct ProcessRun {
    double ms = 0;
    // The largest resident set of the process and the children it waited
    // for (a worker counts), in KiB.
    long max_rss_kib = 0;
    int exit_status = 0;
    int signal = 0;  // what ended it, where a signal did
};

// Output and messages discarded; throws unless it exits 0, or, with
// `may_fail`, unless it ends at all (dd filling a disk ends with 1, a tool
// that crashes with a signal).
ProcessRun TimedRun(const std::vector<std::string>& args, bool may_fail = false);

// Whether `tool` is an executable somewhere on PATH.
bool OnPath(const std::string& tool);

double Median(std::vector<double> values);

// `bytes` of real (non-zero) data, flushed and dropped from the page cache,
// so every tool starts from the same disk state with nothing cached.
void MakeFile(const std::filesystem::path& path, std::uint64_t bytes);

// The machine's load average over the last minute, printed beside the
// figures: a shared machine's timings mean little without it.
double LoadAverage();

}  // namespace tarnex::bench
