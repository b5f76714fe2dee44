// Running the tools a benchmark compares as their users run them: each as
// its own process, without a shell, timed from its start to its end, with
// the peak memory of its largest process.
#pragma once

#include <spawn.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnex::bench {

// `args` as a spawn takes them: pointers into `args`, ended by a null.
std::vector<char*> ArgumentVector(const std::vector<std::string>& args);
// The spawned program's standard streams on /dev/null.
void AddQuietStreams(posix_spawn_file_actions_t& actions);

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

// A program that asks before it acts, run on a terminal of its own as a
// user runs it: timed from its start to the moment its question ends with
// `prompt`, then given `answer` and followed to its end. Peak memory as in
// TimedRun. Throws if it ends without asking.
struct PromptRun {
    double ms_to_prompt = 0;
    long max_rss_kib = 0;
};
PromptRun AnswerOnTerminal(const std::vector<std::string>& args, const std::string& prompt,
                           const std::string& answer);

// Another program writing to the disk of `file` while it lives: dd rewrites
// the same 2 GiB of `file` through the page cache and flushes it, over and
// over, so the disk stays busy without filling up. The file goes with it.
class DiskWriter {
  public:
    explicit DiskWriter(std::filesystem::path file);
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

  private:
    std::filesystem::path file_;
    int group_ = 0;  // the process group of the loop and its dd
};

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
