// Deletes the file it is given with the default verification and prints the
// verdict, method, counts and reason: the verification tests run it as an
// unprivileged user. It verifies as the worker does, with the run's lookups
// of the device and its file system, so that what they remember is tested
// where the device refuses the user.
#include <cstdio>

#include "core/storage_check.h"
#include "core/storage_facts.h"
#include "core/verification.h"
#include "tests/core/verified_delete.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        tarnex::StorageChecker checker;
        tarnex::StorageFactsCache storage_facts;
        tarnex::VerifyOptions options;
        options.checker = &checker;
        options.storage_facts = &storage_facts;
        const tarnex::Verification v = tarnex::testing::VerifiedDelete(argv[1], options);
        std::printf("%s %s %llu %llu %s\n", tarnex::VerdictName(v.verdict).data(),
                    tarnex::VerifyMethodName(v.method).data(),
                    static_cast<unsigned long long>(v.bytes_checked),
                    static_cast<unsigned long long>(v.bytes_not_overwritten),
                    tarnex::VerifyReasonName(v.reason).data());
    } catch (const tarnex::FileError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
