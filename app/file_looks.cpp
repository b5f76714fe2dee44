#include "app/file_looks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <stdexcept>

#include "core/secure_delete.h"
#include "core/shared_work.h"

namespace tarnex {
namespace {

// The facts a look keeps, in the order they are written: each as it differs
// from the file's before it, but the birth, which is the change's for a file
// not changed since it was made, as it differs from the file's own change.
constexpr std::size_t kFacts = 6;
constexpr std::size_t kChange = 4;
constexpr std::size_t kBirth = 5;
using Facts = std::array<std::uint64_t, kFacts>;
// A bit for each fact beside the bit that tells a file looked at: one byte.
static_assert(kFacts + 1 <= 8);

std::uint64_t Basis(const Facts& file, const Facts& before, std::size_t fact) {
    return fact == kBirth ? file[kChange] : before[fact];
}

Facts FactsOf(const FileStatus& look) {
    return {std::uint64_t(look.device),    std::uint64_t(look.inode),
            std::uint64_t(look.mode),      look.size,
            std::uint64_t(look.change_ns), std::uint64_t(look.birth_ns)};
}

ConfirmedLook LookOfFacts(const Facts& facts) {
    ConfirmedLook look;
    look.device = dev_t(facts[0]);
    look.inode = ino_t(facts[1]);
    look.mode = mode_t(facts[2]);
    look.size = facts[3];
    look.change_ns = std::int64_t(facts[4]);
    look.birth_ns = std::int64_t(facts[5]);
    return look;
}

// Seven bits a byte, the last byte's top bit clear.
void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(std::uint8_t(value));
}

std::uint64_t TakeNumber(const std::uint8_t*& at) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        value |= std::uint64_t(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
}

// How far `value` is from `before`, either way, as a number that is small
// when they are near: the sign goes to the lowest bit.
std::uint64_t Difference(std::uint64_t value, std::uint64_t before) {
    const std::uint64_t d = value - before;
    return (d << 1) ^ (0 - (d >> 63));
}

std::uint64_t Undo(std::uint64_t difference, std::uint64_t before) {
    return before + ((difference >> 1) ^ (0 - (difference & 1)));
}

// Each file's entry begins with a byte that says whether it was looked at
// and which facts are the same as what they are written against, which are
// then not written at all: most files share their neighbour's device and
// mode, and were not changed since they were made.
constexpr std::uint8_t kLooked = 1;
constexpr std::uint8_t SameBit(std::size_t fact) {
    return std::uint8_t(2U << fact);
}

std::optional<FileStatus> LookAt(ConfirmationLooks& looks, const PathList& paths, std::size_t i,
                                 std::string& path, std::shared_ptr<UniqueFd>* held) {
    paths.PathInto(i, path);
    FileStatus look;
    UniqueFd fd;
    if (looks.Look(path, look, held != nullptr ? &fd : nullptr) != 0) {
        return std::nullopt;
    }
    if (held != nullptr && fd) {
        *held = std::make_shared<UniqueFd>(std::move(fd));
    }
    return look;
}

// Whether the check's look at path `i` is the look the confirmation takes:
// the look refuses a path too long to be given whole, and a name that is
// not one entry's.
bool CheckLooksAsConfirmation(const PathList& paths, std::size_t i) {
    const std::string_view name = paths.Name(i);
    return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
           paths.Prefix(i).size() + name.size() < PATH_MAX;
}

}  // namespace

FileLooks::FileLooks(std::size_t files) : size_(files), blocks_((files + kBlock - 1) / kBlock) {}

void FileLooks::Record(std::size_t first, const std::optional<FileStatus>* looks,
                       std::size_t count) {
    if (first % kBlock != 0 || first + count > size_ ||
        (count % kBlock != 0 && first + count != size_)) {
        throw std::logic_error("looks recorded outside their blocks");
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t from = 0; from < count; from += kBlock) {
        bytes.clear();
        Facts before{};
        for (std::size_t k = from; k < std::min(count, from + kBlock); ++k) {
            if (!looks[k]) {
                bytes.push_back(0);
                continue;
            }
            const std::size_t header = bytes.size();
            bytes.push_back(kLooked);
            const Facts facts = FactsOf(*looks[k]);
            for (std::size_t f = 0; f < kFacts; ++f) {
                if (const std::uint64_t d = Difference(facts[f], Basis(facts, before, f)); d != 0) {
                    PutNumber(bytes, d);
                } else {
                    bytes[header] |= SameBit(f);
                }
            }
            before = facts;
        }
        // Kept at its size: the scratch space grew by doubling.
        blocks_[(first + from) / kBlock] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
}

std::optional<ConfirmedLook> FileLooks::LookOf(std::size_t i) const {
    if (i >= size_) {
        return std::nullopt;
    }
    const std::size_t block = i / kBlock;
    if (block != read_block_) {
        read_.assign(kBlock, std::nullopt);
        const std::vector<std::uint8_t>& bytes = blocks_[block];
        const std::uint8_t* at = bytes.data();
        Facts before{};
        for (std::size_t k = 0; k < kBlock && at < bytes.data() + bytes.size(); ++k) {
            const std::uint8_t header = *at++;
            if ((header & kLooked) == 0) {
                continue;
            }
            // In order: the change is known by the time the birth is read.
            for (std::size_t f = 0; f < kFacts; ++f) {
                const std::uint64_t d = (header & SameBit(f)) != 0 ? 0 : TakeNumber(at);
                before[f] = Undo(d, Basis(before, before, f));
            }
            read_[k] = LookOfFacts(before);
        }
        read_block_ = block;
    }
    return read_[i % kBlock];
}

DeleteJob FileLooks::JobOf(std::size_t i, const std::string& path) const {
    DeleteJob job;
    job.path = path;
    if (const std::optional<ConfirmedLook> look = LookOf(i)) {
        job.confirmed = *look;
        if (i < held.size()) {
            job.held = held[i];
        }
        if (i < findings.size()) {
            std::vector<FindingKind>& kinds = job.confirmed_findings.emplace();
            for (const Finding& finding : findings[i]) {
                kinds.push_back(finding.kind);
            }
        }
    }
    return job;
}

FileLooks LooksOfFiles(FileServices& files, const std::vector<std::string>& paths) {
    return LooksOfFiles(files, PathsView(paths));
}

FileLooks LooksOfFiles(FileServices& files, const PathList& paths) {
    FileLooks found(paths.size());
    found.held.resize(std::min(paths.size(), FilesToHold()));
    // A million files take a second looked at one by one; a few threads,
    // each with blocks of its own, share the wait for the system's answers.
    constexpr std::size_t kLooksBlock = 16 * FileLooks::kBlock;
    constexpr std::size_t kFilesPerThread = 20000;
    std::atomic<std::size_t> next{0};
    ShareWork(ThreadsFor(paths.size(), kFilesPerThread), [&] {
        std::vector<std::optional<FileStatus>> looks;
        std::string path;
        for (std::size_t first; (first = next.fetch_add(kLooksBlock)) < paths.size();) {
            const std::size_t last = std::min(paths.size(), first + kLooksBlock);
            looks.assign(last - first, std::nullopt);
            // Each directory opened once for the paths of it that follow each other.
            ConfirmationLooks own(files);
            for (std::size_t i = first; i < last; ++i) {
                looks[i - first] =
                    LookAt(own, paths, i, path, i < found.held.size() ? &found.held[i] : nullptr);
            }
            found.Record(first, looks.data(), looks.size());
        }
    });
    return found;
}

LookedAndChecked LookAndCheck(FileServices& files, StorageChecker& checker, const PathList& paths) {
    static_assert(StorageChecker::kLookBlock % FileLooks::kBlock == 0);
    LookedAndChecked done{FileLooks(paths.size()), {}};
    FileLooks& found = done.looks;
    found.held.resize(std::min(paths.size(), FilesToHold()));
    // A file held open is looked at through its descriptor, which the
    // check's look by name could not vouch for.
    std::vector<std::optional<FileStatus>> held_looks(found.held.size());
    {
        ConfirmationLooks own(files);
        std::string path;
        for (std::size_t i = 0; i < held_looks.size(); ++i) {
            held_looks[i] = LookAt(own, paths, i, path, &found.held[i]);
        }
    }
    done.findings = checker.FindingsOfAll(
        paths, [&](std::size_t first, const std::vector<std::optional<FileStatus>>& seen) {
            std::vector<std::optional<FileStatus>> looks = seen;
            std::optional<ConfirmationLooks> own;
            std::string path;
            for (std::size_t k = 0; k < looks.size(); ++k) {
                const std::size_t i = first + k;
                if (i < held_looks.size()) {
                    looks[k] = held_looks[i];
                } else if (!looks[k] || !CheckLooksAsConfirmation(paths, i)) {
                    if (!own) {
                        own.emplace(files);
                    }
                    looks[k] = LookAt(*own, paths, i, path, nullptr);
                }
            }
            found.Record(first, looks.data(), looks.size());
        });
    return done;
}

}  // namespace tarnex
