// Destroys one file so that its contents and its name are hard to recover.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/delete_refusals.h"
#include "core/file_services.h"
#include "core/file_state.h"
#include "core/unique_fd.h"

namespace tarnex {

// The step of a delete a failure stopped it in.
enum class DeleteStep {
    kNone,  // not a delete's failure
    kName,  // the path given names no file (too long, or no last name)
    kOpenDirectory,
    kLook,  // the file examined under its name
    kOpenForWriting,
    kRename,     // to the throwaway names, and making that durable
    kOverwrite,  // the pass, its flush and the look at the size after it
    kTruncate,
    kErase,
    kCleanUp,  // the empty file under the last name, and the final directory sync
    kJournal,  // the record of the delete under way, written before the first rename
};

// What the procedure found itself, where no call failed with an errno.
enum class FailureFact {
    kSystemError,       // system_error() says what the system said
    kNotRegularFile,    // file_type() says what the name holds
    kNameTakenOver,     // the name no longer holds the file: another program moved or replaced it
    kWroteNothing,      // a write moved no byte
    kNotAName,          // the path is too long, or ends in no name ("", ".", "..", the root)
    kSavedOver,         // another program saved a new file under the file's name; that one is kept
    kStrayRename,       // as kSavedOver, and that new file was renamed by mistake and not back
    kOtherEntryErased,  // an erase removed another program's entry instead of the delete's own
    kNoSafeRename,      // the file system can neither rename without replacing nor link
    kCannotDelete,      // refusal() says what the look before any change found in the way
    kMountPoint,        // the entry is another mount, whose contents are not the folder's
    kKeptGrowing,       // another program kept writing to the file: it was not cut
    kNotTheFileConfirmed,  // the name holds another file than the one the user confirmed
    kNewEntries,           // a folder being deleted got new entries from another program
};

// A failed file operation. what() is the message the user sees (without the
// full stop the error box adds); code() is the error code that chose it.
// The facts under it are for the line that says why: the errno the system
// gave (0 when the procedure found the fault itself, as fact() then says),
// the step, and operation() the call that failed, for diagnostics. state()
// says where the file stands after a failed delete.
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
    // The entry name the failed delete left the file under in its directory:
    // its own or a throwaway name. Empty where no name the delete knows of
    // leads to it: another program took it away, or it is erased.
    const std::string& name_now() const noexcept { return name_now_; }
    void set_name_now(std::string name) { name_now_ = std::move(name); }
    int system_error() const noexcept { return system_error_; }
    void set_system_error(int errno_value) noexcept { system_error_ = errno_value; }
    FailureFact fact() const noexcept { return fact_; }
    // The S_IFMT bits of what the name holds, with kNotRegularFile.
    unsigned file_type() const noexcept { return file_type_; }
    void set_fact(FailureFact fact, unsigned file_type = 0) noexcept {
        fact_ = fact;
        file_type_ = file_type;
    }
    DeleteStep step() const noexcept { return step_; }
    void set_step(DeleteStep step) noexcept { step_ = step; }
    // The permission bits before the delete and after the failure, where
    // they differ: a mode widened to open the file that could not be set
    // back, or a set-group-ID bit the system dropped on the way.
    bool mode_changed() const noexcept { return mode_before_ != mode_after_; }
    unsigned mode_before() const noexcept { return mode_before_; }
    unsigned mode_after() const noexcept { return mode_after_; }
    void set_modes(unsigned before, unsigned after) noexcept {
        mode_before_ = before;
        mode_after_ = after;
    }
    // With kCannotDelete: what stands in the way.
    const std::optional<DeleteRefusal>& refusal() const noexcept { return refusal_; }
    void set_refusal(DeleteRefusal refusal) {
        fact_ = FailureFact::kCannotDelete;
        refusal_ = std::move(refusal);
    }

    // The same failure, facts and all, told with another message.
    FileError WithMessage(const std::string& message) const {
        FileError copy(code_, message, operation_, state_);
        copy.system_error_ = system_error_;
        copy.fact_ = fact_;
        copy.file_type_ = file_type_;
        copy.step_ = step_;
        copy.mode_before_ = mode_before_;
        copy.mode_after_ = mode_after_;
        copy.refusal_ = refusal_;
        copy.name_now_ = name_now_;
        return copy;
    }

  private:
    int code_;
    std::string operation_;
    FileState state_;
    int system_error_ = 0;
    FailureFact fact_ = FailureFact::kSystemError;
    unsigned file_type_ = 0;
    DeleteStep step_ = DeleteStep::kNone;
    unsigned mode_before_ = 0;
    unsigned mode_after_ = 0;
    std::optional<DeleteRefusal> refusal_;
    std::string name_now_;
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

// The message shown for an error code.
std::string FileErrorMessage(int code);
// The FileError for a failed call that reported errno_value. An errno without
// a code of its own reads "I/O error N" with the errno as N.
FileError FileErrorFromErrno(int errno_value, std::string operation = {});
// The FileError for an error code of the table.
FileError FileErrorFromCode(int code, std::string operation = {});
// The FileError for what the procedure found itself, with the code of the table it reads as.
FileError FileErrorFromFact(FailureFact fact, int code, std::string operation = {},
                            unsigned file_type = 0);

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

// Watches the overwrite pass of one delete, for its verification. Called on
// the descriptor the pass writes through; must not throw.
class PassObserver {
  public:
    virtual ~PassObserver() = default;
    // The file is open for writing and nothing of it is overwritten yet;
    // `opened` is the delete's look at it through `fd` right now.
    virtual void BeforePass(int fd, const FileStatus& opened) = 0;
    // Its first `size` bytes hold the pattern, byte k being block[k mod
    // kFillBlockSize], and are flushed to the device; nothing is cut yet.
    virtual void AfterFlush(int fd, const FillBlock& block, std::uint64_t size) = 0;
};

// A pass over more than this many bytes lasts long enough for the machine to
// stop during it: the renames are made durable before it, and it is recorded
// in the journal of deletes under way.
inline constexpr std::uint64_t kLongPass = 1024 * 1024;

// Told of the steps of one delete that a record of it must follow.
class DeleteHook {
  public:
    virtual ~DeleteHook() = default;
    // The file is open for writing and still unchanged under its name in the
    // directory open on `dir_fd`. A FileError thrown here ends the delete
    // with the file as it was.
    virtual void BeforeRename(int dir_fd, const FileStatus& file) = 0;
    // The first `bytes_done` of `bytes_total` are overwritten and flushed;
    // told before the progress callback. Must not throw.
    virtual void Flushed(std::uint64_t bytes_done, std::uint64_t bytes_total) = 0;
    // The file is erased: nothing of its data is left to finish. Must not throw.
    virtual void Erased() = 0;
    // Every byte of a pass is written and on its way to the device; its
    // flush is all that is left of it. Must not throw.
    virtual void PassWritten() {}
};

// The deletes of one run that go side by side, one file's flush, check and
// end while the next file is written. Each knows the others' files: a
// throwaway name one of them holds in a directory they share is then no
// stranger's file to another, which waits until it is given up rather than
// refuse its own file, and two never hold one name at once.
class SideBySide {
  public:
    // `file` is a delete's, from its look until its end however it ends.
    void Enter(const FileStatus& file);
    void Leave(const FileStatus& file);
    // Whether `holder` is the file of another delete under way than `own`.
    bool OthersFile(const FileStatus& holder, const FileStatus& own) const;
    // Counts each change of a throwaway name (a rename to or from one, an
    // erase) and each delete's end, for a delete that waits for a name.
    std::uint64_t Changes() const;
    void Changed();
    // Until Changes() has moved on from `seen`.
    void AwaitChange(std::uint64_t seen) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<FileStatus> files_;
    std::uint64_t changes_ = 0;
};

// What a delete that succeeded found besides.
struct DeleteDone {
    // During the delete another program gave the file's own name to a new
    // file (an editor's save); the file chosen is destroyed, the new one
    // left as it is.
    bool new_file_under_name = false;
};

// The look the confirmation is shown with: the entry `path` names, resolved
// as the delete resolves it (its directory, then the name, no link
// followed). Returns 0 or the errno value; EINVAL where the path names no
// entry. With `held`, the entry is also held open (O_PATH) from the look on,
// and `status` is that descriptor's.
int LookBeforeConfirming(const std::filesystem::path& path, FileStatus& status, FileServices& files,
                         UniqueFd* held = nullptr);

// The same looks for the many files of one confirmation, the directory of
// the last kept open for the next file in it.
class ConfirmationLooks {
  public:
    explicit ConfirmationLooks(FileServices& files);
    int Look(const std::filesystem::path& path, FileStatus& status, UniqueFd* held = nullptr);

  private:
    FileServices& files_;
    std::string directory_;  // the path dir_ was opened by
    UniqueFd dir_;
};

// The file as it was confirmed: its look, and where the caller could keep
// it, the entry held open since (O_PATH; not the delete's to close).
struct ConfirmedFile {
    FileStatus look;
    int held_fd = -1;
};

// What a caller that deletes many entries of one directory may take over.
struct DeleteAtOptions {
    // False leaves out the directory sync at the very end, for a caller that
    // syncs the directory itself once it is done with it, before it reports
    // the outcome of the run: the erase of the last name is durable only
    // from then on. The renames before a long pass are made durable all the
    // same.
    bool sync_directory_at_end = true;
    // False leaves out the empty file made and erased under the last
    // throwaway name, for a caller that deletes the directory's next file
    // right after: that file's own rename to the last name takes the place
    // over, and the caller calls CleanUpLastNameAt once it is done with the
    // directory, however its last delete there ended.
    bool clean_up_last_name = true;
    // The directory the entry is in, as the caller looked at it: an entry
    // that is another mount (a file bind-mounted there, say) is refused
    // before anything changes. Unset: not asked.
    std::optional<FileStatus> directory;
    // The deletes this one goes beside. With them the last throwaway name,
    // while another holds it, is taken after the pass, which then runs
    // under the first: a crash leaves the file under a name its record
    // finds all the same.
    SideBySide* side_by_side = nullptr;
};

// What a delete that left its end to the caller (DeleteAtOptions) then
// does in the directory open on `dir_fd`: the empty file made and erased
// under the last throwaway name, and with `sync_directory` the directory
// sync that makes the erases durable. Throws FileError (step kCleanUp,
// state kDestroyed: the file before is gone) at the first failing call; a
// "~" there already is someone's, and fails the creation with EEXIST.
void CleanUpLastNameAt(int dir_fd, FileServices& files, bool sync_directory);

// Opens the file at `path` for writing, renames it twice to throwaway names in
// its own directory, overwrites every byte of its data, flushes it to the
// device, cuts it to zero and erases it, then creates and erases one more
// empty file under the last name. Throws FileError at the first failing step,
// with the state the steps before it left; nothing changes before the file is
// known to be open for writing and nothing is known to stand in the way. Once
// open, the file's data is overwritten and cut through its descriptor even
// when another program takes or replaces its name meanwhile; the delete then
// fails and says so. Success means the file has no name left and no other
// entry was erased.
// With `confirmed` (a LookBeforeConfirming of the path), a name that holds
// another file than that one (another device or inode, or another birth of a
// reused inode number) is refused at the first look, with nothing changed
// (kNotTheFileConfirmed). Only the identity counts: the same file written
// since is still the file chosen, and the pass covers it as it is then.
// Where the file was held open since the look, the delete reaches it through
// that descriptor instead, whatever the name holds now: a file saved over
// the name meanwhile is left as it is, the one confirmed is destroyed all
// the same, and the delete fails saying the name was saved over.
// The pattern comes from `generator`, every call through `files`. With
// `directory`, the directory the path was resolved in is handed over once
// the delete succeeded, for a caller that took its end over (`options`).
DeleteDone SecureDelete(const std::filesystem::path& path, FillGenerator& generator,
                        FileServices& files, const ProgressCallback& progress = {},
                        PassObserver* observer = nullptr, DeleteHook* hook = nullptr,
                        const ConfirmedFile* confirmed = nullptr,
                        const DeleteAtOptions& options = {}, UniqueFd* directory = nullptr);

// The same for the entry `name` of the directory open on `dir_fd`, which
// stays open and is the directory the throwaway names are made in. `name` is
// one entry: a name with a slash, "." or ".." is refused as an invalid
// filename.
DeleteDone SecureDeleteAt(int dir_fd, const std::string& name, FillGenerator& generator,
                          FileServices& files, const ProgressCallback& progress = {},
                          PassObserver* observer = nullptr, DeleteHook* hook = nullptr,
                          const DeleteAtOptions& options = {});

// Where an interrupted delete's pass is taken up again: the file it was
// (checked through the descriptor of the entry, never by its name alone) and
// how many of its first bytes are overwritten and on the device already.
struct ResumePoint {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t birth_ns = 0;  // 0: not known
    std::uint64_t flushed = 0;
};

// Finishes the delete of the entry `name` (one of the throwaway names) of
// the directory open on `dir_fd`: the pass from `from.flushed` on, and every
// step after it. An entry that is not the file of `from` fails as taken over,
// with nothing changed.
void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    FillGenerator& generator, FileServices& files,
                    const ProgressCallback& progress = {}, DeleteHook* hook = nullptr);

}  // namespace tarnex
