// A delete verified as the worker makes it: the system's file services,
// one generator for the test program, and a record in the journal of
// deletes under way of the state directory the tests are given.
#pragma once

#include <filesystem>

#include "core/delete_journal.h"
#include "core/secure_delete.h"
#include "core/verification.h"

namespace tarnex::testing {

inline Verification VerifiedDelete(const std::filesystem::path& path,
                                   const VerifyOptions& options = {}) {
    static FillGenerator generator;
    OverwriteVerifier verifier(PosixFileServices(), options);
    const DeleteJournal journal(DefaultJournalDirectory());
    JournalRecorder recorder(journal, PosixFileServices());
    SecureDelete(path, generator, PosixFileServices(), {}, &verifier, &recorder);
    return verifier.result();
}

}  // namespace tarnex::testing
