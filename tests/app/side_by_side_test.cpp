// Two long files of one directory deleted side by side by the worker: the
// next one's pass runs under the first throwaway name while the one before
// it, still under the last, is flushed, checked and erased.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/delete_list.h"
#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/worker_main.h"
#include "app/worker_protocol.h"
#include "core/file_services.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

ino_t InodeAt(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// What the directory held while both files were under way, written by the
// worker's process for the test's.
struct Seen {
    ino_t last = 0;
    ino_t first = 0;
};

// Runs the worker over `paths` in a process of its own, held where the
// first file's pass is on the disk until the second one's pass begins, and
// there notes the directory. With `die` the process ends at that moment as
// a kill would end it; otherwise the run goes on. Returns its exit status.
int RunHeldWorker(const std::vector<std::string>& paths, const fs::path& dir,
                  const fs::path& seen_file, bool die) {
    FileServices& files = PosixFileServices();
    std::string requests;
    for (const DeleteJob& job : LookedAtFiles(files, paths, 0)) {
        requests += PathRequest(job) + '\n';
    }
    requests += std::string(worker_request::kRun) + '\n';
    int in[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::write(in[1], requests.data(), requests.size()),
              static_cast<ssize_t>(requests.size()));
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open((dir.string() + ".events").c_str(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        std::mutex mutex;
        std::condition_variable begun;
        bool second_begun = false;
        const PauseHook pause = [&](std::string_view step, std::size_t entry) {
            std::unique_lock lock(mutex);
            if (step == "flushed" && entry == 0) {
                begun.wait_for(lock, std::chrono::seconds(60), [&] { return second_begun; });
            } else if (step == "pass begins" && entry == 1) {
                std::ofstream(seen_file)
                    << InodeAt(dir / kLastName) << ' ' << InodeAt(dir / kFirstName) << '\n';
                if (die) {
                    ::_exit(9);
                }
                second_begun = true;
                begun.notify_all();
            }
        };
        ::_exit(RunWorker(in[0], out, pause));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(in[0]);
    ::close(in[1]);
    std::remove((dir.string() + ".events").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Seen ReadSeen(const fs::path& file) {
    Seen seen;
    std::ifstream(file) >> seen.last >> seen.first;
    return seen;
}

// Each throwaway name holds one of the two files, and however the run ends,
// nothing is left once the records a kill leaves, one for each, are finished.
TEST(SideBySideTest, TwoFilesOfOneDirectoryHoldOneNameEachAndAKillLeavesBothFinishable) {
    for (const bool die : {false, true}) {
        SCOPED_TRACE(die ? "killed while both are under way" : "run to its end");
        const fs::path root = fs::temp_directory_path() /
                              ("tarnex-beside-" + std::to_string(::getpid()) + (die ? "-k" : "-r"));
        fs::remove_all(root);
        const fs::path dir = root / "files";
        fs::create_directories(dir);
        const std::vector<std::string> paths = {dir / "one", dir / "two"};
        for (const std::string& path : paths) {
            std::ofstream(path) << std::string(8u << 20, 'x');
        }
        const ino_t one = InodeAt(paths[0]);
        const ino_t two = InodeAt(paths[1]);
        const fs::path seen_file = root / "seen";

        const int status = RunHeldWorker(paths, dir, seen_file, die);

        EXPECT_EQ(status, die ? 9 : 0);
        const Seen seen = ReadSeen(seen_file);
        EXPECT_EQ(seen.last, one);
        EXPECT_EQ(seen.first, two);
        EXPECT_FALSE(fs::exists(paths[0]) || fs::exists(paths[1]));
        RunServices& services = UserRunServices();
        const std::vector<JournalRecord> records = InterruptedIn(services, dir.string());
        ASSERT_EQ(records.size(), die ? 2u : 0u);
        if (die) {
            EXPECT_EQ(InodeAt(dir / kLastName), one);
            EXPECT_EQ(InodeAt(dir / kFirstName), two);
            for (const JournalRecord& record : records) {
                EXPECT_EQ(FinishInterruptedDelete(services, record.id), FinishOutcome::kFinished)
                    << record.name;
            }
        }
        EXPECT_TRUE(fs::is_empty(dir));
        EXPECT_TRUE(InterruptedIn(services, dir.string()).empty());
        fs::remove_all(root);
    }
}

}  // namespace
}  // namespace tarnex
