// A program that keeps appending to the file while it is deleted: what it
// wrote before the cut must not be left on the raw device when the verdict
// says verified. Needs root and loop devices, so it skips elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/throwaway_names.h"
#include "core/verification.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/verified_delete.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::MountedCases;
using testing::ScratchMounts;

constexpr std::size_t kRecordSize = 3328;
const std::string kTag = "TARNEX-APPENDED-RECORD-";

// "TARNEX-APPENDED-RECORD-TT-NNNNNNNN\n" and filler: try and number.
std::string Record(int attempt, int number) {
    char head[64];
    std::snprintf(head, sizeof head, "%s%02d-%08d\n", kTag.c_str(), attempt, number);
    std::string record(head);
    record.resize(kRecordSize, '.');
    return record;
}

// The writer: appends a record every `every_ns` until killed, and
// says on `report` the number of the first record that landed after the cut
// (its end is below the end of the one before it). A byte first says it runs.
[[noreturn]] void Append(const fs::path& path, int attempt, int first, long every_ns, int report) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        ::_exit(1);
    off_t previous = -1;
    for (int number = first;; ++number) {
        const std::string record = Record(attempt, number);
        if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()))
            ::_exit(2);
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (previous < 0) {
            [[maybe_unused]] const ssize_t n = ::write(report, "s", 1);
        } else if (end < previous) {
            [[maybe_unused]] const ssize_t n = ::write(report, &number, sizeof number);
            ::_exit(0);
        }
        previous = end;
        const timespec pause{0, every_ns};
        ::clock_nanosleep(CLOCK_MONOTONIC, 0, &pause, nullptr);
    }
}

// The records of each try found on the raw image, by number.
std::map<int, std::set<int>> RecordsOnImage(const fs::path& image) {
    std::map<int, std::set<int>> found;
    std::ifstream in(image, std::ios::binary);
    const std::size_t head = kTag.size() + 12;
    std::string carry;
    std::vector<char> buffer(8 << 20);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::string chunk =
            carry + std::string(buffer.data(), static_cast<std::size_t>(in.gcount()));
        std::size_t at = 0;
        while ((at = chunk.find(kTag, at)) != std::string::npos && at + head <= chunk.size()) {
            int attempt = 0;
            int number = 0;
            if (std::sscanf(chunk.c_str() + at + kTag.size(), "%2d-%8d", &attempt, &number) == 2)
                found[attempt].insert(number);
            at += head;
        }
        const std::size_t keep = std::min(chunk.size(), head);
        carry = chunk.substr(chunk.size() - keep);
    }
    return found;
}

struct Try {
    int attempt;
    int cut_at;    // the first record written after the cut; INT_MAX when none was
    bool claimed;  // verified on the device or read back
};

TEST(AppendingWriter, NoRecordWrittenBeforeTheCutIsLeftWhereTheVerdictSaysVerified) {
    struct FileSystem {
        const char* name;
        std::vector<std::string> mkfs;
        std::uintmax_t image_mib;
    };
    const FileSystem kFileSystems[] = {
        {"ext4", {"mkfs.ext4", "-q", "-F"}, 64},
        {"xfs", {"mkfs.xfs", "-q", "-f"}, 320},
    };
    MountedCases mounted_cases;
    // Every half millisecond the pass seldom ends before the next record;
    // every 5 ms it mostly does.
    for (const FileSystem& fs_case : kFileSystems) {
        for (const long every_ns : {500'000L, 5'000'000L}) {
            SCOPED_TRACE(std::string(fs_case.name) + ", a record every " +
                         std::to_string(every_ns / 1000) + " us");
            ScratchMounts mounts;
            std::string why_not;
            const fs::path mounted =
                mounts.MountImage(fs_case.name, fs_case.image_mib, fs_case.mkfs, "", why_not);
            if (mounted.empty()) {
                mounted_cases.Skip(fs_case.name, why_not);
                continue;
            }
            std::vector<Try> tries;
            int kept_growing = 0;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (int attempt = 0; attempt < 40 && std::chrono::steady_clock::now() < until;
                 ++attempt) {
                const fs::path log = mounted / ("log" + std::to_string(attempt));
                {
                    const int fd =
                        ::open(log.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    ASSERT_GE(fd, 0);
                    for (int number = 0; number < 20; ++number) {
                        const std::string record = Record(attempt, number);
                        ASSERT_EQ(::write(fd, record.data(), record.size()),
                                  static_cast<ssize_t>(record.size()));
                    }
                    ASSERT_EQ(::fsync(fd), 0);
                    ::close(fd);
                }
                int report[2];
                ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
                const pid_t writer = ::fork();
                if (writer == 0) {
                    ::close(report[0]);
                    Append(log, attempt, 20, every_ns, report[1]);
                }
                ::close(report[1]);
                char started = 0;
                ASSERT_EQ(::read(report[0], &started, 1), 1);

                Verification verification;
                FailureFact fact = FailureFact::kSystemError;
                bool failed = false;
                try {
                    verification = testing::VerifiedDelete(log);
                } catch (const FileError& error) {
                    failed = true;
                    fact = error.fact();
                }
                ::kill(writer, SIGKILL);
                int cut_at = INT_MAX;
                if (::read(report[0], &cut_at, sizeof cut_at) != sizeof cut_at)
                    cut_at = INT_MAX;
                ::close(report[0]);
                ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);

                if (failed) {
                    // Nothing else may fail it; the file is then left whole,
                    // under the last throwaway name, with what the writer added.
                    ASSERT_EQ(fact, FailureFact::kKeptGrowing);
                    ++kept_growing;
                    const fs::path left = mounted / kLastName;
                    ASSERT_TRUE(fs::exists(left));
                    EXPECT_GE(fs::file_size(left), 20 * kRecordSize);
                    std::ifstream in(left, std::ios::binary);
                    std::string first(kRecordSize, '\0');
                    in.read(first.data(), static_cast<std::streamsize>(first.size()));
                    EXPECT_NE(first, Record(attempt, 0));  // overwritten, as far as it went
                    fs::remove(left);
                    continue;
                }
                EXPECT_FALSE(fs::exists(log));
                // What grew counts in what the verdict covers, never beyond it.
                EXPECT_LE(verification.bytes_checked, verification.bytes_total);
                const bool claimed = verification.verdict == Verdict::kVerifiedOnDevice ||
                                     verification.verdict == Verdict::kReadBack;
                tries.push_back({attempt, cut_at, claimed});
            }
            ASSERT_TRUE(mounts.UnmountAll());
            const std::map<int, std::set<int>> found =
                RecordsOnImage(mounts.dir() / (std::string(fs_case.name) + ".img"));
            int claimed = 0;
            for (const Try& t : tries) {
                int before_cut = 0;
                if (const auto it = found.find(t.attempt); it != found.end()) {
                    for (const int number : it->second)
                        before_cut += number < t.cut_at ? 1 : 0;
                }
                if (t.claimed) {
                    ++claimed;
                    EXPECT_EQ(before_cut, 0)
                        << "try " << t.attempt << ": verified, yet records left";
                }
            }
            std::printf(
                "[   NOTE   ] %s, a record every %ld us: %zu deleted (%d verified), %d refused as "
                "still growing\n",
                fs_case.name, every_ns / 1000, tries.size(), claimed, kept_growing);
            mounted_cases.Tested();
        }
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

}  // namespace
}  // namespace tarnex
