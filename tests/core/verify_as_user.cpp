// Deletes the file it is given with the default verification and prints the
// verdict, method, counts and reason: the verification tests run it as an
// unprivileged user.
#include <cstdio>

#include "core/verification.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const tarnex::Verification v = tarnex::SecureDeleteVerified(argv[1]);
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
