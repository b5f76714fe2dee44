#include "tests/core/test_user.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/core/scratch_mounts.h"

namespace tarnex::testing {
namespace {

// useradd and userdel fail while another holds the lock on the password
// file: tried again a few times, a moment apart, before giving up.
constexpr int kTries = 20;
constexpr auto kBetweenTries = std::chrono::milliseconds(100);

}  // namespace

TestUser::TestUser(const std::string& tag) {
    if (::geteuid() != 0) {
        why_not_ = "needs root to add a user for the test";
        return;
    }
    static int made_here = 0;
    for (int attempt = 0; attempt < kTries && !made_; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kBetweenTries);
        // Names are at most 32 characters: "tarnex" and a short tag leave room.
        name_ = "tarnex" + tag + std::to_string(::getpid()) + "n" + std::to_string(made_here++);
        made_ = RunQuietly({"useradd", "--no-create-home", "--shell", "/usr/sbin/nologin", name_});
    }
    if (!made_)
        why_not_ = "cannot add a user for the test (useradd " + name_ + " failed)";
}

TestUser::~TestUser() {
    if (!made_)
        return;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kBetweenTries);
        if (RunQuietly({"userdel", name_}))
            return;
    }
    std::fprintf(stderr, "[  LEAK    ] userdel %s failed: the user is left behind\n",
                 name_.c_str());
}

}  // namespace tarnex::testing
