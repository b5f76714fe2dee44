#include "ui/directory_reader.h"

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

// A link is never a plain file to delete, whatever it points to.
bool IsRegularFileNotLink(int dir_fd, const char* name) {
    struct stat status {};
    return fstatat(dir_fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

// Asks the file system only where readdir's type cannot answer: on file
// systems that report no types, and for links that may lead to a directory.
bool IsOfKind(int dir_fd, const char* name, unsigned char type, EntryKind kind) {
    if (kind == EntryKind::kDirectories) {
        if (name[0] == '.') {
            return false;
        }
        switch (type) {
            case DT_DIR:
                return true;
            case DT_LNK:
            case DT_UNKNOWN:
                return IsDirectoryOrLinkToOne(dir_fd, name);
            default:
                return false;
        }
    }
    switch (type) {
        case DT_REG:
            return true;
        case DT_UNKNOWN:
            return IsRegularFileNotLink(dir_fd, name);
        default:
            return false;
    }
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

NameList ReadNames(const std::string& directory, EntryKind kind, const NameList* previous,
                   EntryTypes types) {
    // Names removed since the previous reading leave gaps in its storage;
    // past more than this many in a row the rest is stored anew.
    constexpr int kMostSkipped = 8;

    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir) {
        throw FileErrorFromErrno(errno);
    }
    const int dir_fd = dirfd(dir.get());
    NameList list;
    // A list that holds much more than its names is not shared again, so
    // that gaps left by removed names cannot pile up over many re-reads.
    std::size_t live_bytes = 0;
    std::uint32_t cursor = NameList::kNoName;
    if (previous != nullptr && previous->held_bytes_ <= 2 * previous->live_bytes_) {
        list.blocks_ = previous->blocks_;
        cursor = previous->StoredFrom(0, 0);
    }
    std::vector<bool> shared_block_used(list.blocks_.size());
    SortEntries entries;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) {
                throw FileErrorFromErrno(errno);
            }
            break;
        }
        const char* name = entry->d_name;
        const unsigned char type =
            types == EntryTypes::kFromReaddir ? entry->d_type : (unsigned char)DT_UNKNOWN;
        if (!IsOfKind(dir_fd, name, type, kind)) {
            continue;
        }
        const std::string_view bytes(name);
        // readdir gives the names of an unchanged directory in the same order
        // each time, so a name still there is usually the next one stored.
        std::uint32_t offset = NameList::kNoName;
        std::uint32_t at = cursor;
        for (int skipped = 0; at != NameList::kNoName && skipped <= kMostSkipped; ++skipped) {
            const std::uint32_t next = previous->NextStored(at);
            if (previous->At(at) == bytes) {
                offset = at;
                cursor = next;
                shared_block_used[at >> NameList::kBlockBits] = true;
                break;
            }
            at = next;
        }
        if (offset == NameList::kNoName) {
            offset = list.Append(bytes);
        }
        live_bytes += bytes.size() + 1;
        entries.push_back(SortEntry(FoldedChunk(bytes, 0), offset));
    }
    for (std::size_t block = 0; block < shared_block_used.size(); ++block) {
        if (!shared_block_used[block]) {
            list.blocks_[block] = {};
        }
    }
    for (const NameList::Block& block : list.blocks_) {
        list.held_bytes_ += block.used;
    }
    list.live_bytes_ = live_bytes;
    SortByChunks(entries.begin(), entries.end(), 0,
                 [&list](std::uint32_t offset) { return list.At(offset); });
    // Emptied from the front, the deque gives back its blocks as the offsets
    // take blocks of the same size.
    while (!entries.empty()) {
        list.offsets_.push_back(OffsetOf(entries.front()));
        entries.pop_front();
    }
    return list;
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
