// Destroys one file so that its contents and its name are hard to recover.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/file_services.h"

namespace tarnex {

// Where a failed delete left the file, from what the procedure knows.
enum class FileState {
    kUnknown,  // not a failure of the delete
    kUnchanged,
    kModeWidened,  // nothing else changed
    kNamedFirstNotOverwritten,
    kNamedLastNotOverwritten,
    kNamedLastPartlyOverwritten,
    kNamedLastOverwritten,
    kMovedNotOverwritten,  // another program took the file from the last name
    kMovedOverwritten,
    kDestroyed,  // only the clean-up of the last name failed
};

// The sentence that tells the user what a failure left; empty for kUnknown.
std::string FileStateSentence(FileState state);

// A failed file operation. what() is the message the user sees (without the
// full stop the error box adds); code() is the error code that chose it, and
// operation() names the call that failed, for diagnostics. state() says where
// the file stands after a failed delete.
class FileError : public std::runtime_error {
  public:
    FileError(int code, const std::string& message, std::string operation = {},
              FileState state = FileState::kUnknown)
        : std::runtime_error(message),
          code_(code),
          operation_(std::move(operation)),
          state_(state) {}
    int code() const noexcept { return code_; }
    const std::string& operation() const noexcept { return operation_; }
    FileState state() const noexcept { return state_; }
    void set_state(FileState state) noexcept { state_ = state; }

  private:
    int code_;
    std::string operation_;
    FileState state_;
};

// Error codes of the messages below; any other code N reads "I/O error N".
namespace error_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kSharingViolation = 32;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
}  // namespace error_code

// Maps a POSIX errno value to the error code of the same meaning.
int ErrorCodeFromErrno(int errno_value);
// The message shown for an error code.
std::string FileErrorMessage(int code);
// The FileError for a failed call that reported errno_value. An errno without
// a code of its own reads "I/O error N" with the errno as N.
FileError FileErrorFromErrno(int errno_value, std::string operation = {});
// The FileError for an error code of the table.
FileError FileErrorFromCode(int code, std::string operation = {});

inline constexpr std::size_t kFillBlockSize = 1024;
using FillBlock = std::array<std::uint8_t, kFillBlockSize>;

// A linear congruential generator; every block it fills is predictable from
// the number of blocks filled before it in this process.
class FillGenerator {
  public:
    explicit FillGenerator(std::uint32_t state = 0) : state_(state) {}

    // Advances the state and returns a value in [0, n).
    std::uint32_t Next(std::uint32_t n);
    // Fills every byte of the block with Next(256), first byte first.
    void Fill(FillBlock& block);
    std::uint32_t state() const noexcept { return state_; }

  private:
    std::uint32_t state_;
};

// Called after each step of the overwrite pass that has reached the disk:
// bytes_done of bytes_total are overwritten and flushed.
using ProgressCallback = std::function<void(std::uint64_t bytes_done, std::uint64_t bytes_total)>;

// Opens the file at `path` for writing, renames it twice to throwaway names in
// its own directory, overwrites every byte of its data, flushes it to the
// device, cuts it to zero and erases it, then creates and erases one more
// empty file under the last name. Throws FileError at the first failing step,
// with the state the steps before it left; nothing changes before the file is
// known to be open for writing.
// Uses one generator for the whole process, starting at state 0.
void SecureDelete(const std::filesystem::path& path);
void SecureDelete(const std::filesystem::path& path, const ProgressCallback& progress);
// The same with the generator and the file services given, for tests.
void SecureDelete(const std::filesystem::path& path, FillGenerator& generator, FileServices& files,
                  const ProgressCallback& progress = {});

// The same for the entry `name` of the directory open on `dir_fd`, which
// stays open and is the directory the throwaway names are made in. `name` is
// one entry: a name with a slash, "." or ".." is refused as an invalid
// filename.
void SecureDeleteAt(int dir_fd, const std::string& name, const ProgressCallback& progress = {});
void SecureDeleteAt(int dir_fd, const std::string& name, FillGenerator& generator,
                    FileServices& files, const ProgressCallback& progress = {});

}  // namespace tarnex
