#include <cerrno>

#include "core/secure_delete.h"

namespace tarnex {
namespace {

// 0 for an errno that has no code of its own.
int MappedCode(int errno_value) {
    switch (errno_value) {
        case ENOENT:
            return error_code::kFileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
            return error_code::kInvalidFilename;
        case EMFILE:
        case ENFILE:
            return error_code::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EEXIST:
        case EROFS:
        case EISDIR:
        case ELOOP:
        case ENOTEMPTY:
            return error_code::kAccessDenied;
        case ENODEV:
        case ENXIO:
            return error_code::kInvalidDrive;
        case EXDEV:
            return error_code::kNotSameDevice;
        case EBUSY:
        case ETXTBSY:
            return error_code::kSharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return error_code::kDiskFull;
        // EIO lands here, for one, and the zero tells FileErrorFromErrno to report the errno
        // itself.
        default:
            return 0;
    }
}

// Serves errno values and program codes alike, so the number in the text does not say which of the
// two it is.
std::string IoErrorMessage(int n) {
    return "I/O error " + std::to_string(n);
}

}  // namespace

std::string FileErrorMessage(int code) {
    switch (code) {
        case error_code::kFileNotFound:
            return "File not found";
        case error_code::kInvalidFilename:
            return "Invalid filename";
        case error_code::kTooManyOpenFiles:
            return "Too many open files";
        case error_code::kAccessDenied:
            return "File access denied";
        case error_code::kInvalidDrive:
            return "Invalid drive";
        case error_code::kReadBeyondEnd:
            return "Read beyond end of file";
        case error_code::kDiskFull:
            return "Disk full";
        case error_code::kInvalidNumericInput:
            return "Invalid numeric input";
        default:
            // Codes without a text show their number. EBUSY, mapped to kSharingViolation,
            // therefore reads as the number of that code, not as the errno.
            return IoErrorMessage(code);
    }
}

FileError FileErrorFromCode(int code, std::string operation) {
    return FileError(code, FileErrorMessage(code), std::move(operation));
}

// The message comes from the code alone; the fact and file type travel beside it as data. No errno
// is recorded on this path.
FileError FileErrorFromFact(FailureFact fact, int code, std::string operation, unsigned file_type) {
    FileError error = FileErrorFromCode(code, std::move(operation));
    error.set_fact(fact, file_type);
    return error;
}

// Call it only for a real failure: zero has no code either and would come out as "I/O error 0".
// The file state is left for the caller to set.
FileError FileErrorFromErrno(int errno_value, std::string operation) {
    const int code = MappedCode(errno_value);
    // Looked up by errno, not by code: EIO is 5 but must not read "File access denied".
    FileError error =
        code == 0 ? FileError(errno_value, IoErrorMessage(errno_value), std::move(operation))
                  : FileErrorFromCode(code, std::move(operation));
    // Kept because the mapping loses detail: EACCES and EROFS both become kAccessDenied with the
    // same message, and this value still tells them apart.
    error.set_system_error(errno_value);
    return error;
}

}  // namespace tarnex
