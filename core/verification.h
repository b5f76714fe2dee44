// Checks after the overwrite that it reached the blocks that held the file's
// old contents: the block map before the pass against the one after its
// flush, then the blocks themselves read back, from the device where the
// process may open it, else through the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/block_map.h"
#include "core/secure_delete.h"

namespace tarnex {

class StorageChecker;
class StorageFactsCache;

enum class VerifyMode {
    kSample,  // a part of the data, as SamplePieces chooses it
    kFull,    // every byte
    kNone,    // the block maps only
};

enum class Verdict {
    kVerifiedOnDevice,  // the old blocks, read from the device, hold the pattern
    kReadBack,          // the file's blocks, read through the file, hold the pattern
    kMoved,             // the pattern went to other blocks than the old contents'
    kNotOverwritten,    // some of the old blocks do not hold the pattern
    kUnverifiable,
};

enum class VerifyMethod {
    kNone,      // nothing could be compared
    kBlockMap,  // the block maps only
    kDevice,    // the block maps, then the old blocks read from the device
    kFile,      // the block maps, then the file read back with O_DIRECT
};

// Why the verdict is what it is, beyond the verdict itself.
enum class VerifyReason {
    kNone,
    kNotReached,         // the delete stopped before its flush
    kNoBlockMap,         // the file system gives no block map (error)
    kOutOfReach,         // network, user-space or union file system
    kExtentsMoved,       // the old extents are no longer the file's
    kSharedExtent,       // blocks shared with another file
    kEncoded,            // compressed or otherwise stored encoded
    kInline,             // stored in the file system's metadata
    kNotAligned,         // packed with other data
    kUnknownPlace,       // the file system does not say where
    kDelayedAllocation,  // still not placed after the flush
    kReadBackSkipped,    // VerifyMode::kNone
    kNoDirectRead,       // neither the device nor the file could be read past the cache (error)
    kImageCache,         // a loop image read through its cache could not be read past it (error)
    kJournalledData,     // the file system journals the file's data: its direct reads are cached
    kEncrypted,          // the device holds ciphertext: the file was read back instead
};

// "sample", "full", "none", as the command line spells them.
std::string_view VerifyModeName(VerifyMode mode);
std::optional<VerifyMode> ParseVerifyMode(std::string_view name);

// The names used in reports: "verified-on-device", "device", "extents-moved".
std::string_view VerdictName(Verdict verdict);
std::string_view VerifyMethodName(VerifyMethod method);
std::string_view VerifyReasonName(VerifyReason reason);

struct Verification {
    Verdict verdict = Verdict::kUnverifiable;
    VerifyMethod method = VerifyMethod::kNone;
    // How much was read: a sample proves its bytes, not the rest.
    VerifyMode mode = VerifyMode::kSample;
    std::uint64_t bytes_checked = 0;
    // The old contents' bytes, holes and unwritten extents left out: what a
    // full read would have checked.
    std::uint64_t bytes_total = 0;
    std::uint64_t bytes_not_overwritten = 0;
    VerifyReason reason = VerifyReason::kNotReached;
    int error = 0;  // the errno value behind kNoBlockMap, kNoDirectRead, kImageCache
    // The block device that holds the old blocks, where known.
    std::filesystem::path device;

    // Moved or not overwritten: old contents may be left on the disk.
    bool DataMayRemain() const {
        return verdict == Verdict::kMoved || verdict == Verdict::kNotOverwritten;
    }
    // Read back, but only part of the old contents: the verdict holds for
    // bytes_checked of bytes_total.
    bool Sampled() const { return bytes_checked > 0 && bytes_checked < bytes_total; }
};

// Opens a block device, or the image file of a loop device, for reading with
// O_DIRECT; 0 or the errno value.
using DeviceOpener = std::function<int(const std::filesystem::path& device, int& fd)>;

struct VerifyOptions {
    VerifyMode mode = VerifyMode::kSample;
    // Tests refuse the device and its image here to see the fall-back an
    // ordinary user gets.
    DeviceOpener open_device;
    std::filesystem::path sysfs_root = "/sys";
    std::filesystem::path dev_root = "/dev";
    // A run's lookups, where it has them: the device under each file and
    // how its file system journals are then found once per device, not
    // once per file. Neither is used by two threads at once.
    StorageFactsCache* storage_facts = nullptr;
    StorageChecker* checker = nullptr;
};

// The most a sample reads of one file.
inline constexpr std::uint64_t kSampleLimit = 64ull << 20;
inline constexpr std::uint64_t kSamplePiece = 1ull << 20;

// A range of the file to read back: [logical, logical + length) of extent `extent`.
struct SamplePiece {
    std::size_t extent;
    std::uint64_t logical;
    std::uint64_t length;
};

// What is read of `extents` (data only, in file order, none overlapping):
// everything for kFull or when the data are two pieces or less. Else the
// ends: every extent of two pieces or less whole, of each longer one its
// first and last piece. Ends of more than kSampleLimit are cut to an even
// choice of them, first to last, within the limit. Else whole pieces at the
// middles of equal parts of the data are added, as many as fit between the
// ends and a sixteenth of the data, itself at most kSampleLimit; none where
// the ends already come within a piece of that sixteenth.
std::vector<SamplePiece> SamplePieces(const std::vector<Extent>& extents, VerifyMode mode);

// Watches one delete's pass (one verifier per delete); result() is its
// verdict once the delete has returned or thrown.
// Never throws and never fails the delete: what it cannot do makes the
// verdict unverifiable.
class OverwriteVerifier : public PassObserver {
  public:
    // `files` drops the read pages from the cache and looks at the file.
    explicit OverwriteVerifier(FileServices& files, VerifyOptions options = {});

    void BeforePass(int fd, const FileStatus& opened) override;
    void AfterFlush(int fd, const FillBlock& block, std::uint64_t size) override;

    const Verification& result() const { return result_; }

  private:
    void Verify(int fd, const FillBlock& block);

    FileServices& files_;
    VerifyOptions options_;
    Verification result_;
    bool mapped_ = false;
    bool device_readable_fs_ = false;
    bool encrypted_ = false;
    dev_t device_ = 0;
    // The delete's look before the pass: what cannot change for an open
    // descriptor (its device, its mount) is taken from it after the pass too.
    FileStatus opened_;
    std::uint64_t size_ = 0;        // before the pass, then no more than at the cut
    std::uint64_t cut_size_ = 0;    // at the cut
    std::uint64_t data_bytes_ = 0;  // of the data the verdict is to cover
    std::vector<Extent> before_;
};

}  // namespace tarnex
