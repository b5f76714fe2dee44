#include "core/verification.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "core/device_identity.h"
#include "core/file_services.h"
#include "core/posix_calls.h"
#include "core/storage_check.h"
#include "core/storage_facts.h"
#include "core/unique_fd.h"
#include "core/write_back.h"

namespace tarnex {
namespace {

// File systems whose block map gives offsets on the device in st_dev, so
// that the old blocks can be read there. Elsewhere (btrfs' addresses span
// several devices; an xfs real-time file lives on another device) only the
// file itself is read back.
constexpr unsigned long kDeviceOffsetFileSystems[] = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x4d44,      // vfat
    0x7366746e,  // ntfs3
    0x5346544e,  // ntfs
    0xF2F52010,  // f2fs
};
constexpr unsigned long kXfs = 0x58465342;

template <typename List>
bool Contains(const List& list, unsigned long value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool IsRealTimeXfsFile(int fd) {
    struct fsxattr attributes {};
    return ::ioctl(fd, FS_IOC_FSGETXATTR, &attributes) == 0 &&
           (attributes.fsx_xflags & FS_XFLAG_REALTIME) != 0;
}

// The parts of the map that held the file's data: unwritten extents read as
// zeros and hold none, and nothing past the end of the file was its data.
// The bytes of `extent` that held data; 0 for none.
std::uint64_t DataLength(const Extent& extent, std::uint64_t size) {
    if ((extent.flags & FIEMAP_EXTENT_UNWRITTEN) || extent.logical >= size) {
        return 0;
    }
    return std::min(extent.length, size - extent.logical);
}

std::vector<Extent> DataExtents(const std::vector<Extent>& map, std::uint64_t size) {
    std::vector<Extent> data;
    for (Extent extent : map) {
        extent.length = DataLength(extent, size);
        if (extent.length > 0) {
            data.push_back(extent);
        }
    }
    return data;
}

bool Overlaps(const Extent& extent, std::uint64_t start, std::uint64_t end) {
    return extent.logical < end && start < extent.logical_end();
}

// The first flag that says an extent's bytes are not simply at its offset.
VerifyReason FlagReason(std::uint32_t flags, bool after_flush) {
    if (flags & FIEMAP_EXTENT_SHARED)
        return VerifyReason::kSharedExtent;
    if (flags & FIEMAP_EXTENT_ENCODED)
        return VerifyReason::kEncoded;
    if (flags & FIEMAP_EXTENT_DATA_INLINE)
        return VerifyReason::kInline;
    if (flags & FIEMAP_EXTENT_NOT_ALIGNED)
        return VerifyReason::kNotAligned;
    if (after_flush && (flags & FIEMAP_EXTENT_DELALLOC))
        return VerifyReason::kDelayedAllocation;
    if (flags & FIEMAP_EXTENT_UNKNOWN)
        return VerifyReason::kUnknownPlace;
    return VerifyReason::kNone;
}

// Whether the pattern can have reached the old blocks: the old data's
// extents are still the file's, at the same offsets, and nothing says the
// bytes are stored elsewhere or otherwise.
VerifyReason PlacementProblem(const std::vector<Extent>& old_data,
                              const std::vector<Extent>& after) {
    for (const Extent& old : old_data) {
        if (const VerifyReason reason = FlagReason(old.flags, false); reason != VerifyReason::kNone)
            return reason;
    }
    for (const Extent& now : after) {
        const bool covers_old = std::any_of(old_data.begin(), old_data.end(), [&](const Extent& o) {
            return Overlaps(now, o.logical, o.logical_end());
        });
        if (covers_old) {
            if (const VerifyReason reason = FlagReason(now.flags, true);
                reason != VerifyReason::kNone)
                return reason;
        }
    }
    for (const Extent& old : old_data) {
        std::uint64_t at = old.logical;
        while (at < old.logical_end()) {
            const auto now = std::find_if(after.begin(), after.end(), [&](const Extent& e) {
                return e.logical <= at && at < e.logical_end();
            });
            if (now == after.end() || (now->flags & FIEMAP_EXTENT_UNWRITTEN) ||
                now->physical + (at - now->logical) != old.physical + (at - old.logical)) {
                return VerifyReason::kExtentsMoved;
            }
            at = std::min(now->logical_end(), old.logical_end());
        }
    }
    return VerifyReason::kNone;
}

// Physical offsets mean nothing for these; the old blocks cannot be found on the device.
bool PlaceUnknown(VerifyReason reason) {
    return reason == VerifyReason::kEncoded || reason == VerifyReason::kInline ||
           reason == VerifyReason::kNotAligned || reason == VerifyReason::kUnknownPlace ||
           reason == VerifyReason::kDelayedAllocation;
}

// A device the process may not open stays so for its run: the refusal is
// remembered rather than met again for every file on it.
int OpenDeviceDirect(const std::filesystem::path& device, int& fd) {
    static std::mutex mutex;
    static std::map<std::string, int> refused;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = refused.find(device.native()); found != refused.end())
            return found->second;
    }
    fd = ::open(device.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0)
        return 0;
    const int error = errno;
    if (error == EACCES || error == EPERM) {
        const std::lock_guard lock(mutex);
        refused.emplace(device.native(), error);
    }
    return error;
}

// The aligned buffer direct reads land in: one per thread for the run,
// grown to the largest alignment asked for, so that deleting many small
// files maps no fresh megabyte for each.
std::uint8_t* ReadBuffer(std::size_t alignment, std::size_t bytes) {
    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    thread_local std::unique_ptr<std::uint8_t, Free> buffer;
    thread_local std::size_t buffer_alignment = 0;
    thread_local std::size_t buffer_bytes = 0;
    if (!buffer || buffer_alignment < alignment || buffer_alignment % alignment != 0 ||
        buffer_bytes < bytes) {
        buffer.reset();
        void* memory = nullptr;
        if (::posix_memalign(&memory, alignment, bytes) != 0)
            return nullptr;
        buffer.reset(static_cast<std::uint8_t*>(memory));
        buffer_alignment = alignment;
        buffer_bytes = bytes;
    }
    return buffer.get();
}

// The node of the block device `device` under the file open on `fd`, whose
// look is `status`: from the run's facts where it has them, else from sysfs.
// The device a node opens is told by the descriptor itself (OpenedDevice):
// a node that names another device by now is then looked up in sysfs.
std::optional<std::filesystem::path> DeviceNode(int fd, const FileStatus& status, dev_t device,
                                                const VerifyOptions& options) {
    if (options.storage_facts != nullptr) {
        const std::string node = options.storage_facts->Of(fd, status).device.node;
        if (!node.empty())
            return std::filesystem::path(node);
    }
    return BlockDeviceNode(device, options.sysfs_root, options.dev_root);
}

// What a device node whose open gives no descriptor of `device` is answered
// with: the node names another device by now.
constexpr int kOtherDevice = ESTALE;

// Opens `node` for the reads of `device`'s blocks; kOtherDevice where what
// it opens is not that device.
int OpenedDevice(const DeviceOpener& open, const std::filesystem::path& node, dev_t device,
                 UniqueFd& fd) {
    if (const int error = open(node, fd.out()))
        return error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISBLK(st.st_mode) || st.st_rdev != device) {
        fd = UniqueFd();
        return kOtherDevice;
    }
    return 0;
}

// Reads pieces with O_DIRECT, each from where the read finds it, and counts
// the bytes that differ from the pattern: byte k of the file is block[k mod
// the block's size].
class PatternReader {
  public:
    static constexpr std::size_t kChunk = 1 << 20;

    // Holds `block` by reference: it outlives the reader.
    PatternReader(const FillBlock& block, std::size_t alignment)
        : block_(block),
          alignment_(alignment),
          buffer_(ReadBuffer(alignment, kChunk + 2 * alignment)) {}

    // The file's bytes [logical, logical + length), found at `offset` of `fd`.
    // A read that ends early counts what it did not return as not overwritten.
    int Check(int fd, std::uint64_t offset, std::uint64_t logical, std::uint64_t length) {
        if (buffer_ == nullptr)
            return ENOMEM;
        while (length > 0) {
            const std::size_t count =
                static_cast<std::size_t>(std::min<std::uint64_t>(length, kChunk));
            const std::uint64_t start = offset - offset % alignment_;
            const std::size_t lead = static_cast<std::size_t>(offset - start);
            const std::size_t span = (lead + count + alignment_ - 1) / alignment_ * alignment_;
            // Direct reads come back short only at the end of the file or
            // device; a second read from there would not be aligned.
            ssize_t n = -1;
            if (const int error = posix::RetryOnInterrupt(
                    [&] { return n = ::pread(fd, buffer_, span, static_cast<off_t>(start)); })) {
                return error;
            }
            const auto got = static_cast<std::size_t>(n);
            const std::size_t usable = got > lead ? std::min(got - lead, count) : 0;
            mismatched_ += Differences(buffer_ + lead, logical, usable) + (count - usable);
            checked_ += count;
            offset += count;
            logical += count;
            length -= count;
        }
        return 0;
    }

    std::uint64_t checked() const { return checked_; }
    std::uint64_t mismatched() const { return mismatched_; }

  private:
    // Compared with the block itself, a run of it at a time: no pattern is
    // built to compare with.
    std::uint64_t Differences(const std::uint8_t* data, std::uint64_t logical, std::size_t count) {
        std::uint64_t differing = 0;
        std::size_t phase = static_cast<std::size_t>(logical % kFillBlockSize);
        for (std::size_t done = 0; done < count;) {
            const std::size_t run = std::min(kFillBlockSize - phase, count - done);
            const std::uint8_t* expected = block_.data() + phase;
            if (std::memcmp(data + done, expected, run) != 0) {
                for (std::size_t i = 0; i < run; ++i)
                    differing += data[done + i] != expected[i];
            }
            done += run;
            phase = 0;
        }
        return differing;
    }

    const FillBlock& block_;
    std::size_t alignment_;
    std::uint8_t* buffer_;
    std::uint64_t checked_ = 0;
    std::uint64_t mismatched_ = 0;
};

std::size_t DeviceAlignment(int fd) {
    int size = 0;
    constexpr std::size_t kPage = 4096;
    if (::ioctl(fd, BLKSSZGET, &size) != 0 || size <= 0)
        return kPage;
    return std::max(kPage, static_cast<std::size_t>(size));
}

// Turns O_DIRECT on for the reads and off again after, on the descriptor
// the delete writes through: a second open of the file would break the
// delete's own lease.
class DirectReads {
  public:
    explicit DirectReads(int fd) : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
        error_ = flags_ < 0 ? errno : ::fcntl(fd, F_SETFL, flags_ | O_DIRECT) == 0 ? 0 : errno;
    }
    DirectReads(const DirectReads&) = delete;
    DirectReads& operator=(const DirectReads&) = delete;
    ~DirectReads() {
        if (error_ == 0)
            ::fcntl(fd_, F_SETFL, flags_);
    }
    int error() const { return error_; }

  private:
    int fd_;
    int flags_;
    int error_;
};

// Whether the file system encrypts the file's contents: statx says so where
// it knows the attribute, the inode's flags elsewhere.
bool IsEncrypted(const FileStatus& status, int fd) {
    if (status.encrypted)
        return true;
    if ((status.attributes_known & STATX_ATTR_ENCRYPTED) != 0)
        return false;
    int flags = 0;  // the kernel reads and writes an int, whatever the macro says
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_ENCRYPT_FL) != 0;
}

// How many pages of [offset, offset + length) of the file are in the page
// cache; 0 or the errno value.
int CachedPages(int fd, std::uint64_t offset, std::uint64_t length, std::size_t& cached) {
    const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t start = offset - offset % page;
    const auto span = static_cast<std::size_t>(length + (offset - start));
    void* map = ::mmap(nullptr, span, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(start));
    if (map == MAP_FAILED)
        return errno;
    std::vector<unsigned char> pages((span + page - 1) / page);
    const int error = ::mincore(map, span, pages.data()) == 0 ? 0 : errno;
    ::munmap(map, span);
    cached = static_cast<std::size_t>(
        std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; }));
    return error;
}

// Drops the pieces' pages from the page cache and makes sure they are gone,
// so that what reads them next comes from the device, whatever the read
// (a direct read of an encrypted file may quietly go through the cache).
// 0 or the errno value: EBUSY where pages stay (mapped by another program).
int DropFromCache(FileServices& files, int fd, const std::vector<SamplePiece>& pieces) {
    constexpr std::uint64_t kSpan = 64ull << 20;
    for (const SamplePiece& piece : pieces) {
        for (std::uint64_t at = piece.logical; at < piece.logical + piece.length; at += kSpan) {
            const std::uint64_t length = std::min(kSpan, piece.logical + piece.length - at);
            // Twice at most: a page still on its way out of the cache is
            // gone at the second drop, one mapped by another program is not.
            std::size_t cached = 1;
            for (int attempt = 0; attempt < 2 && cached > 0; ++attempt) {
                if (const int error = files.DropCachedRange(fd, at, length))
                    return error;
                if (const int error = CachedPages(fd, at, length, cached))
                    return error;
            }
            if (cached > 0)
                return EBUSY;
        }
    }
    return 0;
}

Verification Unverifiable(VerifyReason reason, int error = 0,
                          VerifyMethod method = VerifyMethod::kNone) {
    Verification result;
    result.method = method;
    result.reason = reason;
    result.error = error;
    return result;
}

// Writes the pages of [offset, offset + length) of the file back (`length`
// 0: to its end) and drops them from the page cache, so that no read after,
// direct or not, can be served from them: some file systems serve the first
// direct read after a buffered write from the cache. What is to be read is
// flushed already (the pass's flush, which a loop device passes on to its
// image): pages clean is what counts here, not another flush of the device.
int DropCachedPages(int fd, std::uint64_t offset = 0, std::uint64_t length = 0) {
    FileServices& files = PosixFileServices();
    if (const int error = WriteRangeBack(files, fd, offset, length))
        return error;
    return files.DropCachedRange(fd, offset, length);
}

// What the reads of a file system on loop devices return. A loop device
// that reads its image through the page cache returns what that cache
// holds, which the storage under the image may never have got, and so do
// the devices stacked on it. Every such image's cached pages are dropped;
// the file system's own device, when it is one of them, is read in its
// image past the cache instead: there only the pages read are dropped, and
// the whole image only before a read that goes through that device.
struct ImageReads {
    int error = 0;               // an image that could not be reached past its cache
    bool out_of_reach = false;   // an image kept where no read can check it
    UniqueFd image;              // the own device's image, where it reads through the cache
    std::uint64_t offset = 0;    // where that device starts in its image
    bool image_dropped = false;  // whether all of `image` is out of the page cache
};

// Before a read through the file system's own device: what its image
// holds in the cache could answer it.
int DropWholeImage(ImageReads& images) {
    if (!images.image || images.image_dropped)
        return 0;
    images.image_dropped = true;
    return DropCachedPages(images.image.get());
}

int OpenImage(const LoopImage& image, const DeviceOpener& open, UniqueFd& fd, bool drop_whole) {
    if (image.direct_io) {
        // Nothing of its cache is read; what is under the image still counts.
        fd = UniqueFd(::open(image.file.c_str(), O_PATH | O_CLOEXEC));
        return fd ? 0 : errno;
    }
    int error = open(image.file, fd.out());
    if (error == EINVAL) {
        // A file system without direct reads: read once its cache is dropped.
        fd = UniqueFd(::open(image.file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
        error = fd ? 0 : errno;
    }
    return error != 0 || !drop_whole ? error : DropCachedPages(fd.get());
}

ImageReads PastImageCaches(std::optional<dev_t> device, const VerifyOptions& options) {
    // Images inside images are a few levels deep; a broken tree is not followed for ever.
    constexpr int kMostImages = 8;
    ImageReads reads;
    for (int depth = 0; device; ++depth) {
        const std::optional<LoopImage> image = options.storage_facts != nullptr
                                                   ? options.storage_facts->LoopImageOf(*device)
                                                   : LoopImageOf(*device, options.sysfs_root);
        if (!image)
            break;
        UniqueFd fd;
        // The own device's image is read itself, past its cache, but for
        // the few pages of the file: those go when they are read.
        const bool own = depth == 0 && !image->direct_io;
        reads.error =
            depth == kMostImages ? ELOOP : OpenImage(*image, options.open_device, fd, !own);
        if (reads.error != 0)
            break;
        struct statfs fs {};
        if (::fstatfs(fd.get(), &fs) != 0 ||
            KeepsDataOutOfReach(static_cast<unsigned long>(fs.f_type)))
            reads.out_of_reach = true;
        device = FileSystemDevice(fd.get());
        if (own) {
            reads.image = std::move(fd);
            reads.offset = image->offset;
        }
    }
    return reads;
}

// Why reads that find the pattern prove nothing, where they do not: a cache
// on the way may have served them. Reads that find old bytes still count.
struct Doubt {
    VerifyReason reason = VerifyReason::kNone;
    int error = 0;
};

// The verdict and its reason once the old blocks are read: `proven` when all
// hold the pattern and no doubt is cast on the reads.
Verification ReadVerdict(const PatternReader& reader, VerifyReason problem, const Doubt& doubt,
                         Verdict proven, VerifyMethod method) {
    Verification result{.verdict = proven,
                        .method = method,
                        .bytes_checked = reader.checked(),
                        .bytes_not_overwritten = reader.mismatched(),
                        .reason = problem,
                        .error = 0,
                        .device = {}};
    if (problem != VerifyReason::kNone) {
        result.verdict = Verdict::kMoved;
    } else if (reader.mismatched() > 0) {
        result.verdict = Verdict::kNotOverwritten;
    } else if (doubt.reason != VerifyReason::kNone) {
        result.verdict = Verdict::kUnverifiable;
        result.reason = doubt.reason;
        result.error = doubt.error;
    }
    return result;
}

// The old blocks read where the device keeps them: on the device, or in its
// image past the cache. Nothing when they could not be read, the errno in
// `device_error`.
std::optional<Verification> ReadOnDevice(const std::filesystem::path& node, dev_t device_number,
                                         const DeviceOpener& open, const ImageReads& images,
                                         const FillBlock& block,
                                         const std::vector<Extent>& old_data,
                                         const std::vector<SamplePiece>& pieces,
                                         VerifyReason problem, Doubt doubt, int& device_error) {
    UniqueFd device;
    int source = images.image.get();
    std::uint64_t start = images.offset;
    if (source >= 0 && !images.image_dropped) {
        constexpr std::uint64_t kPage = 4096;
        for (const SamplePiece& piece : pieces) {
            const Extent& extent = old_data[piece.extent];
            const std::uint64_t at = start + extent.physical + (piece.logical - extent.logical);
            const std::uint64_t from = at - at % kPage;
            const std::uint64_t to = (at + piece.length + kPage - 1) / kPage * kPage;
            if (const int error = DropCachedPages(source, from, to - from);
                error != 0 && doubt.reason == VerifyReason::kNone) {
                doubt = {VerifyReason::kImageCache, error};
            }
        }
    }
    if (source < 0) {
        if ((device_error = OpenedDevice(open, node, device_number, device)) != 0)
            return std::nullopt;
        source = device.get();
        start = 0;
    }
    PatternReader reader(block, DeviceAlignment(source));
    for (const SamplePiece& piece : pieces) {
        const Extent& extent = old_data[piece.extent];
        device_error =
            reader.Check(source, start + extent.physical + (piece.logical - extent.logical),
                         piece.logical, piece.length);
        if (device_error != 0)
            return std::nullopt;
    }
    Verification result =
        ReadVerdict(reader, problem, doubt, Verdict::kVerifiedOnDevice, VerifyMethod::kDevice);
    result.device = node;
    return result;
}

// The old blocks read through the file (whose look is `status`), past its cache.
Verification ReadThroughFile(int fd, const FileStatus& status, const FillBlock& block,
                             const std::vector<SamplePiece>& pieces, Doubt doubt,
                             StorageChecker* checker) {
    // A data-journalled file's direct reads are buffered ones, served from
    // the cache while its data wait in the journal.
    if (checker != nullptr ? checker->JournalsData(fd, status) : JournalsData(fd))
        doubt = {VerifyReason::kJournalledData, 0};
    // The block map says the file's blocks are the old ones; what the drive
    // returns for them through the file is then what the old blocks hold.
    DirectReads direct(fd);
    if (direct.error() != 0) {
        return Unverifiable(VerifyReason::kNoDirectRead, direct.error(), VerifyMethod::kBlockMap);
    }
    PatternReader reader(block, 4096);
    for (const SamplePiece& piece : pieces) {
        if (const int error = reader.Check(fd, piece.logical, piece.logical, piece.length)) {
            return Unverifiable(VerifyReason::kNoDirectRead, error, VerifyMethod::kBlockMap);
        }
    }
    return ReadVerdict(reader, VerifyReason::kNone, doubt, Verdict::kReadBack, VerifyMethod::kFile);
}

// The device holds the ciphertext of an encrypted file, which no pattern
// can be compared with; read through the file, past the cache, its blocks
// decrypt to the pattern only where the pattern's ciphertext reached them.
Verification ReadBackDecrypted(FileServices& files, int fd, const FillBlock& block,
                               const std::vector<SamplePiece>& pieces, const Doubt& doubt) {
    if (const int error = DropFromCache(files, fd, pieces))
        return Unverifiable(VerifyReason::kNoDirectRead, error, VerifyMethod::kBlockMap);
    PatternReader reader(block, 4096);
    for (const SamplePiece& piece : pieces) {
        if (const int error = reader.Check(fd, piece.logical, piece.logical, piece.length))
            return Unverifiable(VerifyReason::kNoDirectRead, error, VerifyMethod::kBlockMap);
    }
    Verification result =
        ReadVerdict(reader, VerifyReason::kNone, doubt, Verdict::kReadBack, VerifyMethod::kFile);
    if (result.verdict != Verdict::kUnverifiable)
        result.reason = VerifyReason::kEncrypted;
    return result;
}

}  // namespace

std::string_view VerifyModeName(VerifyMode mode) {
    switch (mode) {
        case VerifyMode::kFull:
            return "full";
        case VerifyMode::kNone:
            return "none";
        case VerifyMode::kSample:
            break;
    }
    return "sample";
}

std::optional<VerifyMode> ParseVerifyMode(std::string_view name) {
    for (const VerifyMode mode : {VerifyMode::kSample, VerifyMode::kFull, VerifyMode::kNone}) {
        if (VerifyModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

std::string_view VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::kVerifiedOnDevice:
            return "verified-on-device";
        case Verdict::kReadBack:
            return "read-back";
        case Verdict::kMoved:
            return "moved";
        case Verdict::kNotOverwritten:
            return "not-overwritten";
        case Verdict::kUnverifiable:
            break;
    }
    return "unverifiable";
}

std::string_view VerifyMethodName(VerifyMethod method) {
    switch (method) {
        case VerifyMethod::kBlockMap:
            return "block-map";
        case VerifyMethod::kDevice:
            return "device";
        case VerifyMethod::kFile:
            return "file";
        case VerifyMethod::kNone:
            break;
    }
    return "none";
}

std::string_view VerifyReasonName(VerifyReason reason) {
    switch (reason) {
        case VerifyReason::kNone:
            return "";
        case VerifyReason::kNotReached:
            return "not-reached";
        case VerifyReason::kNoBlockMap:
            return "no-block-map";
        case VerifyReason::kOutOfReach:
            return "out-of-reach";
        case VerifyReason::kExtentsMoved:
            return "extents-moved";
        case VerifyReason::kSharedExtent:
            return "shared-extent";
        case VerifyReason::kEncoded:
            return "encoded";
        case VerifyReason::kInline:
            return "inline";
        case VerifyReason::kNotAligned:
            return "not-aligned";
        case VerifyReason::kUnknownPlace:
            return "unknown-place";
        case VerifyReason::kDelayedAllocation:
            return "delayed-allocation";
        case VerifyReason::kReadBackSkipped:
            return "read-back-skipped";
        case VerifyReason::kNoDirectRead:
            return "no-direct-read";
        case VerifyReason::kImageCache:
            return "image-cache";
        case VerifyReason::kJournalledData:
            return "journalled-data";
        case VerifyReason::kEncrypted:
            return "encrypted";
    }
    return "unknown";
}

std::vector<SamplePiece> SamplePieces(const std::vector<Extent>& extents, VerifyMode mode) {
    std::uint64_t total = 0;
    for (const Extent& extent : extents)
        total += extent.length;
    std::vector<SamplePiece> pieces;
    if (mode == VerifyMode::kFull || total <= 2 * kSamplePiece) {
        for (std::size_t i = 0; i < extents.size(); ++i)
            pieces.push_back({i, extents[i].logical, extents[i].length});
        return pieces;
    }
    for (std::size_t i = 0; i < extents.size(); ++i) {
        const Extent& e = extents[i];
        if (e.length <= 2 * kSamplePiece) {
            pieces.push_back({i, e.logical, e.length});
        } else {
            pieces.push_back({i, e.logical, kSamplePiece});
            pieces.push_back({i, e.logical_end() - kSamplePiece, kSamplePiece});
        }
    }
    std::uint64_t ends = 0;
    for (const SamplePiece& piece : pieces)
        ends += piece.length;
    if (ends > kSampleLimit) {
        // Too many extents for both ends of each: an even choice of them,
        // from the first to the last, none twice. The count follows from
        // the pieces' mean length, as pieces of whole small extents may be
        // up to twice kSamplePiece.
        const std::size_t count = pieces.size();
        const auto wanted =
            std::max<std::size_t>(2, static_cast<std::size_t>(count * kSampleLimit / ends));
        std::vector<SamplePiece> chosen;
        std::uint64_t taken = 0;
        for (std::size_t j = 0; j < wanted; ++j) {
            const SamplePiece& piece = pieces[j * (count - 1) / (wanted - 1)];
            if (taken + piece.length <= kSampleLimit) {
                chosen.push_back(piece);
                taken += piece.length;
            }
        }
        return chosen;
    }
    const std::uint64_t budget = std::min(kSampleLimit, std::max(ends, total / 16));
    const std::uint64_t spread = (budget - ends) / kSamplePiece;
    for (std::uint64_t j = 0; j < spread; ++j) {
        // The middle of the jth of `spread` equal parts of the data, on a page.
        std::uint64_t at = total / spread * j + total / spread / 2;
        at -= at % 4096;
        for (std::size_t i = 0; i < extents.size(); ++i) {
            if (at < extents[i].length) {
                const std::uint64_t start = extents[i].logical + at;
                pieces.push_back(
                    {i, start, std::min(kSamplePiece, extents[i].logical_end() - start)});
                break;
            }
            at -= extents[i].length;
        }
    }
    // In file order, with overlaps merged, so no byte is counted twice.
    std::sort(pieces.begin(), pieces.end(),
              [](const SamplePiece& a, const SamplePiece& b) { return a.logical < b.logical; });
    std::vector<SamplePiece> merged;
    for (const SamplePiece& piece : pieces) {
        if (!merged.empty() && merged.back().extent == piece.extent &&
            piece.logical <= merged.back().logical + merged.back().length) {
            const std::uint64_t end = std::max(merged.back().logical + merged.back().length,
                                               piece.logical + piece.length);
            merged.back().length = end - merged.back().logical;
        } else {
            merged.push_back(piece);
        }
    }
    return merged;
}

OverwriteVerifier::OverwriteVerifier(FileServices& files, VerifyOptions options)
    : files_(files), options_(std::move(options)) {
    if (!options_.open_device)
        options_.open_device = OpenDeviceDirect;
    result_.mode = options_.mode;
}

void OverwriteVerifier::BeforePass(int fd, const FileStatus& opened) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) {
        result_ = Unverifiable(VerifyReason::kNoBlockMap, errno);
        return;
    }
    opened_ = opened;
    size_ = opened.size;
    device_ = opened.device;
    const auto magic = static_cast<unsigned long>(fs.f_type);
    if (KeepsDataOutOfReach(magic)) {
        result_ = Unverifiable(VerifyReason::kOutOfReach);
        return;
    }
    device_readable_fs_ =
        Contains(kDeviceOffsetFileSystems, magic) && !(magic == kXfs && IsRealTimeXfsFile(fd));
    // ext4 flags no extent of an encrypted file as such: the inode tells.
    encrypted_ = IsEncrypted(opened, fd);
    if (const int error = ReadBlockMap(fd, before_)) {
        result_ = Unverifiable(VerifyReason::kNoBlockMap, error);
        return;
    }
    mapped_ = true;
}

void OverwriteVerifier::AfterFlush(int fd, const FillBlock& block, std::uint64_t size) {
    // Whatever the verdict, what it covers: the bytes read of all there
    // were, the old contents' as the map before the pass gave them until the
    // check has the grown ones too.
    data_bytes_ = 0;
    if (mapped_) {
        // What grew during the pass reached the device with the pass's flush:
        // the verdict covers it too, all that the file holds at the cut.
        cut_size_ = size;
        size_ = std::min(size_, size);
        for (const Extent& extent : before_)
            data_bytes_ += DataLength(extent, size_);
        try {
            Verify(fd, block);
        } catch (const std::exception&) {
            result_ = Unverifiable(VerifyReason::kNoDirectRead, ENOMEM);
        }
    }
    result_.mode = options_.mode;
    result_.bytes_total = data_bytes_;
}

void OverwriteVerifier::Verify(int fd, const FillBlock& block) {
    // Without a sync: the pass is flushed, and what a writer added since
    // must not reach the device through the check, to be cut unoverwritten.
    std::vector<Extent> after;
    if (const int error = ReadBlockMap(fd, after, false)) {
        result_ = Unverifiable(VerifyReason::kNoBlockMap, error);
        return;
    }
    std::vector<Extent> old_data = DataExtents(before_, size_);
    for (Extent grown : DataExtents(after, cut_size_)) {
        if (grown.logical_end() <= size_)
            continue;
        const std::uint64_t skip = size_ > grown.logical ? size_ - grown.logical : 0;
        grown.logical += skip;
        grown.physical += skip;
        grown.length -= skip;
        old_data.push_back(grown);
    }
    data_bytes_ = 0;
    for (const Extent& extent : old_data)
        data_bytes_ += extent.length;
    const VerifyReason problem = PlacementProblem(old_data, after);
    const bool moved = problem != VerifyReason::kNone;
    if (options_.mode == VerifyMode::kNone) {
        result_ = Unverifiable(moved ? problem : VerifyReason::kReadBackSkipped, 0,
                               VerifyMethod::kBlockMap);
        if (moved)
            result_.verdict = Verdict::kMoved;
        return;
    }
    const std::vector<SamplePiece> pieces = SamplePieces(old_data, options_.mode);
    const bool encrypted =
        encrypted_ || std::any_of(old_data.begin(), old_data.end(), [](const Extent& e) {
            return (e.flags & FIEMAP_EXTENT_DATA_ENCRYPTED) != 0;
        });

    // Whatever is read next must come from the storage, not from pages
    // cached on the way to it.
    Doubt doubt;
    ImageReads images;
    if (const int error = DropCachedPages(fd)) {
        doubt = {VerifyReason::kNoDirectRead, error};
    } else {
        images = PastImageCaches(
            major(opened_.device) != 0 ? std::optional(opened_.device) : FileSystemDevice(fd),
            options_);
        if (images.error != 0)
            doubt = {VerifyReason::kImageCache, images.error};
        else if (images.out_of_reach)
            doubt = {VerifyReason::kOutOfReach, 0};
    }

    std::optional<std::filesystem::path> node;
    int device_error = 0;
    if (device_readable_fs_ && !encrypted && !PlaceUnknown(problem)) {
        node = DeviceNode(fd, opened_, device_, options_);
        for (int tries = 0; node && tries < 2; ++tries) {
            if (auto read = ReadOnDevice(*node, device_, options_.open_device, images, block,
                                         old_data, pieces, problem, doubt, device_error)) {
                result_ = std::move(*read);
                return;
            }
            if (device_error != kOtherDevice)
                break;
            node = BlockDeviceNode(device_, options_.sysfs_root, options_.dev_root);
        }
    }
    if (moved) {
        result_ = Unverifiable(problem, device_error, VerifyMethod::kBlockMap);
        result_.verdict = Verdict::kMoved;
        result_.device = node.value_or(std::filesystem::path());
        return;
    }
    // From here the reads go through the file system's own device.
    if (const int error = DropWholeImage(images);
        error != 0 && doubt.reason == VerifyReason::kNone) {
        doubt = {VerifyReason::kImageCache, error};
    }
    if (encrypted) {
        result_ = ReadBackDecrypted(files_, fd, block, pieces, doubt);
        return;
    }
    result_ = ReadThroughFile(fd, opened_, block, pieces, doubt, options_.checker);
    if (result_.method == VerifyMethod::kFile) {
        result_.device = node.value_or(std::filesystem::path());
        if (result_.error == 0)
            result_.error = device_error;
    }
}

}  // namespace tarnex
