// The threads that share the check's work, each in a descriptor table of its
// own: a file the caller opens in its share must be in no other thread's
// table, where it would stay open (and a lease taken on it held) until that
// thread ended.
#include "core/shared_work.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <thread>

namespace tarnex {
namespace {

TEST(ShareWork, OnlyThreadsSharingTheTableSeeTheCallersFiles) {
    constexpr std::size_t kThreads = 4;
    struct Case {
        WorkDescriptors descriptors;
        int helpers_seeing;
    };
    for (const Case& c :
         {Case{WorkDescriptors::kShared, int(kThreads) - 1}, Case{WorkDescriptors::kOwnTable, 0}}) {
        SCOPED_TRACE(c.helpers_seeing);
        const std::thread::id caller = std::this_thread::get_id();
        std::barrier opened(kThreads);
        int fd = -1;
        ino_t inode = 0;
        std::atomic<int> seeing{0};
        ShareWork(
            kThreads,
            [&] {
                if (std::this_thread::get_id() == caller) {
                    fd = ::memfd_create("tarnex-shared-work-test", MFD_CLOEXEC);
                    struct stat status {};
                    if (fd >= 0 && ::fstat(fd, &status) == 0) {
                        inode = status.st_ino;
                    }
                    opened.arrive_and_wait();
                    return;
                }
                opened.arrive_and_wait();
                struct stat status {};
                if (::fstat(fd, &status) == 0 && status.st_ino == inode) {
                    ++seeing;
                }
            },
            c.descriptors);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(seeing.load(), c.helpers_seeing);
        ::close(fd);
    }
}

}  // namespace
}  // namespace tarnex
