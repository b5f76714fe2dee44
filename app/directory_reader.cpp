#include "app/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/secure_delete.h"

namespace tarnex {
namespace {

unsigned char FoldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// A link to a directory counts: it can be browsed into.
bool IsDirectoryOrLinkToOne(int dir_fd, const char* name) {
    struct stat target {};
    return fstatat(dir_fd, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
}

// Four bytes of a name from `from` on, folded and packed so that comparing
// two chunks orders the names as NameLess does whenever they differ; NULs pad
// a name that ends, and NUL sorts before every byte a name can hold.
std::uint32_t FoldedChunk(std::string_view name, std::size_t from) {
    std::uint32_t chunk = 0;
    for (std::size_t i = from; i < from + 4; ++i) {
        chunk =
            (chunk << 8) | (i < name.size() ? FoldAscii(static_cast<unsigned char>(name[i])) : 0);
    }
    return chunk;
}

// While sorting, each name is one number: a chunk of it above, where it is
// stored below. Held in a deque, whose blocks neither move while it grows
// nor stay once emptied.
using SortEntries = std::deque<std::uint64_t>;

std::uint64_t SortEntry(std::uint32_t chunk, std::uint32_t offset) {
    return (std::uint64_t(chunk) << 32) | offset;
}
std::uint32_t ChunkOf(std::uint64_t entry) {
    return std::uint32_t(entry >> 32);
}
std::uint32_t OffsetOf(std::uint64_t entry) {
    return std::uint32_t(entry);
}

// Sorts entries that hold the chunk at `from` of their names. A name's bytes
// are fetched once per chunk only for the runs that share the chunk before
// it, not once per comparison: the sort itself compares numbers in place.
template <typename NameAt>
void SortByChunks(SortEntries::iterator begin, SortEntries::iterator end, std::size_t from,
                  const NameAt& name_at) {
    std::sort(begin, end);
    for (auto run = begin; run != end;) {
        const std::uint32_t chunk = ChunkOf(*run);
        auto run_end = run + 1;
        while (run_end != end && ChunkOf(*run_end) == chunk) {
            ++run_end;
        }
        if (run_end - run > 1) {
            if ((chunk & 0xff) == 0) {
                // The names ended inside this chunk: equal but for case, so
                // only their plain bytes order them.
                std::sort(run, run_end, [&](std::uint64_t a, std::uint64_t b) {
                    return NameLess(name_at(OffsetOf(a)), name_at(OffsetOf(b)));
                });
            } else {
                for (auto entry = run; entry != run_end; ++entry) {
                    const std::uint32_t offset = OffsetOf(*entry);
                    *entry = SortEntry(FoldedChunk(name_at(offset), from + 4), offset);
                }
                SortByChunks(run, run_end, from + 4, name_at);
            }
        }
        run = run_end;
    }
}

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

std::size_t NameList::Find(std::string_view name) const {
    const auto it = std::partition_point(offsets_.begin(), offsets_.end(),
                                         [&](std::uint32_t at) { return NameLess(At(at), name); });
    if (it == offsets_.end() || At(*it) != name) {
        return npos;
    }
    return std::size_t(it - offsets_.begin());
}

std::vector<std::string> NameList::ToStrings() const {
    std::vector<std::string> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        names.emplace_back((*this)[i]);
    }
    return names;
}

std::uint32_t NameList::Append(std::string_view name) {
    if (!last_block_own_ || blocks_.back().used + name.size() + 1 > kBlockSize) {
        if (blocks_.size() == (std::size_t(kNoName) >> kBlockBits) + 1) {
            throw std::length_error(
                QCoreApplication::translate("DirectoryReader",
                                            "The directory holds more names than the list can show")
                    .toStdString());
        }
        blocks_.push_back({std::shared_ptr<char[]>(new char[kBlockSize]), 0});
        last_block_own_ = true;
    }
    Block& block = blocks_.back();
    char* place = block.bytes.get() + block.used;
    std::memcpy(place, name.data(), name.size());
    place[name.size()] = '\0';
    const auto offset = std::uint32_t(((blocks_.size() - 1) << kBlockBits) | block.used);
    block.used += std::uint32_t(name.size() + 1);
    return offset;
}

std::uint32_t NameList::StoredFrom(std::size_t block, std::size_t place) const {
    for (; block < blocks_.size(); ++block, place = 0) {
        if (blocks_[block].bytes && place < blocks_[block].used) {
            return std::uint32_t((block << kBlockBits) | place);
        }
    }
    return kNoName;
}

std::uint32_t NameList::NextStored(std::uint32_t offset) const {
    return StoredFrom(offset >> kBlockBits, (offset & (kBlockSize - 1)) + At(offset).size() + 1);
}

std::optional<EntryKind> KindOfEntry(int dir_fd, const char* name, unsigned char type) {
    switch (type) {
        case DT_REG:
            return EntryKind::kFiles;
        case DT_DIR:
            return name[0] == '.' ? std::nullopt : std::optional(EntryKind::kDirectories);
        case DT_LNK:
            if (name[0] != '.' && IsDirectoryOrLinkToOne(dir_fd, name)) {
                return EntryKind::kDirectories;
            }
            return std::nullopt;
        case DT_UNKNOWN: {
            // One look without following links tells all but a link's target.
            struct stat status {};
            if (fstatat(dir_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                return std::nullopt;
            }
            if (S_ISREG(status.st_mode)) {
                return EntryKind::kFiles;
            }
            if (S_ISDIR(status.st_mode)) {
                return KindOfEntry(dir_fd, name, DT_DIR);
            }
            return S_ISLNK(status.st_mode) ? KindOfEntry(dir_fd, name, DT_LNK) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// Gathers the names of one list as readdir gives them, then sorts them.
class NameCollector {
  public:
    explicit NameCollector(const NameList* previous) {
        // A list that holds much more than its names is not shared again, so
        // that gaps left by removed names cannot pile up over many re-reads.
        if (previous != nullptr && previous->held_bytes_ <= 2 * previous->live_bytes_) {
            previous_ = previous;
            list_.blocks_ = previous->blocks_;
            cursor_ = previous->StoredFrom(0, 0);
        }
        shared_block_used_.resize(list_.blocks_.size());
    }

    void Add(std::string_view name) {
        // Names removed since the previous reading leave gaps in its storage;
        // past more than this many in a row the rest is stored anew.
        constexpr int kMostSkipped = 8;
        // readdir gives the names of an unchanged directory in the same order
        // each time, so a name still there is usually the next one stored.
        std::uint32_t offset = NameList::kNoName;
        std::uint32_t at = cursor_;
        for (int skipped = 0; at != NameList::kNoName && skipped <= kMostSkipped; ++skipped) {
            const std::uint32_t next = previous_->NextStored(at);
            if (previous_->At(at) == name) {
                offset = at;
                cursor_ = next;
                shared_block_used_[at >> NameList::kBlockBits] = true;
                break;
            }
            at = next;
        }
        if (offset == NameList::kNoName) {
            offset = list_.Append(name);
        }
        live_bytes_ += name.size() + 1;
        entries_.push_back(SortEntry(FoldedChunk(name, 0), offset));
    }

    NameList Finish() {
        for (std::size_t block = 0; block < shared_block_used_.size(); ++block) {
            if (!shared_block_used_[block]) {
                list_.blocks_[block] = {};
            }
        }
        for (const NameList::Block& block : list_.blocks_) {
            list_.held_bytes_ += block.used;
        }
        list_.live_bytes_ = live_bytes_;
        const NameList& list = list_;
        SortByChunks(entries_.begin(), entries_.end(), 0,
                     [&list](std::uint32_t offset) { return list.At(offset); });
        // Emptied from the front, the deque gives back its blocks as the
        // offsets take blocks of the same size.
        while (!entries_.empty()) {
            list_.offsets_.push_back(OffsetOf(entries_.front()));
            entries_.pop_front();
        }
        return std::move(list_);
    }

  private:
    const NameList* previous_ = nullptr;
    NameList list_;
    std::uint32_t cursor_ = NameList::kNoName;
    std::vector<bool> shared_block_used_;
    SortEntries entries_;
    std::size_t live_bytes_ = 0;
};

namespace {

// One pass over `directory`, each entry handed to the collector of its
// kind; a null collector skips that kind.
void CollectEntries(const std::string& directory, NameCollector* files,
                    NameCollector* directories) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir) {
        throw FileErrorFromErrno(errno);
    }
    const int dir_fd = dirfd(dir.get());
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) {
                throw FileErrorFromErrno(errno);
            }
            return;
        }
        // Only a directory's subdirectories need a look beyond readdir's
        // type; a reading of files alone never asks about a link.
        if (directories == nullptr && entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) {
            continue;
        }
        const std::optional<EntryKind> kind = KindOfEntry(dir_fd, entry->d_name, entry->d_type);
        NameCollector* collector = !kind                        ? nullptr
                                   : *kind == EntryKind::kFiles ? files
                                                                : directories;
        if (collector != nullptr) {
            collector->Add(entry->d_name);
        }
    }
}

}  // namespace

NameList ReadNames(const std::string& directory, EntryKind kind, const NameList* previous) {
    NameCollector collector(previous);
    CollectEntries(directory, kind == EntryKind::kFiles ? &collector : nullptr,
                   kind == EntryKind::kDirectories ? &collector : nullptr);
    return collector.Finish();
}

DirectoryEntries ReadEntries(const std::string& directory, const NameList* previous_files) {
    NameCollector files(previous_files);
    NameCollector directories(nullptr);
    CollectEntries(directory, &files, &directories);
    return {files.Finish(), directories.Finish()};
}

std::string CurrentDirectory() {
    std::string buffer(PATH_MAX, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(std::strlen(buffer.c_str()));
            return buffer;
        }
        if (errno != ERANGE) {
            throw FileErrorFromErrno(errno);
        }
        buffer.resize(buffer.size() * 2);
    }
}

void ChangeCurrentDirectory(const std::string& directory) {
    if (chdir(directory.c_str()) != 0) {
        throw FileErrorFromErrno(errno);
    }
}

std::vector<std::string> PathChain(const std::string& directory) {
    std::vector<std::string> chain{"/"};
    std::string path;
    std::size_t start = 0;
    while (start < directory.size()) {
        std::size_t end = directory.find('/', start);
        if (end == std::string::npos) {
            end = directory.size();
        }
        if (end > start) {
            path += '/';
            path.append(directory, start, end - start);
            chain.push_back(path);
        }
        start = end + 1;
    }
    return chain;
}

}  // namespace tarnex
