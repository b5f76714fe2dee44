#include "tests/core/test_user.h"

#include <unistd.h>

#include <cstdio>

#include "tests/core/scratch_mounts.h"

namespace tarnex::testing {

TestUser::TestUser(const std::string& tag) {
    if (::geteuid() != 0) {
        why_not_ = "needs root to add a user for the test";
        return;
    }
    // useradd itself waits while another holds the password file; another
    // try is for a name a killed run left behind.
    static int made_here = 0;
    for (int attempt = 0; attempt < 5 && !made_; ++attempt) {
        // Names are at most 32 characters: "tarnex" and a short tag leave room.
        name_ = "tarnex" + tag + std::to_string(::getpid()) + "n" + std::to_string(made_here++);
        made_ = RunQuietly({"useradd", "--no-create-home", "--shell", "/usr/sbin/nologin", name_});
    }
    if (!made_)
        why_not_ = "cannot add a user for the test (useradd " + name_ + " failed)";
}

TestUser::~TestUser() {
    if (made_ && !RunQuietly({"userdel", name_}))
        std::fprintf(stderr, "[  LEAK    ] userdel %s failed: the user is left behind\n",
                     name_.c_str());
}

}  // namespace tarnex::testing
