// Reading directories for the two lists, kept apart from the widgets so that
// names stay the exact bytes the file system holds (Qt's own directory
// classes skip names that are not valid in the locale's encoding).
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/path.h"

namespace tarnex {

enum class EntryKind {
    // Regular files only, hidden ones included; no links, devices, FIFOs or sockets.
    kFiles,
    // Directories (also reached through a symbolic link) whose names do not begin with a dot.
    kDirectories,
};

// The names of one directory's entries of one kind, sorted by NameLess. A
// directory of a million files costs its names' bytes and four bytes a name,
// not a string object each, and reading one never copies what it has read.
class NameList {
  public:
    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }
    std::string_view operator[](std::size_t index) const { return At(offsets_[index]); }
    // The index of `name`, or npos when it is not listed.
    std::size_t Find(std::string_view name) const;
    std::vector<std::string> ToStrings() const;
    // The bytes held for the names, theirs and those of names no longer
    // listed that share their blocks.
    std::size_t HeldBytes() const { return held_bytes_; }

    static constexpr std::size_t npos = std::size_t(-1);

  private:
    friend class NameCollector;

    static constexpr int kBlockBits = 20;
    static constexpr std::size_t kBlockSize = std::size_t(1) << kBlockBits;
    static constexpr std::uint32_t kNoName = std::numeric_limits<std::uint32_t>::max();

    struct Block {
        std::shared_ptr<char[]> bytes;
        std::uint32_t used = 0;
    };

    std::string_view At(std::uint32_t offset) const {
        return blocks_[offset >> kBlockBits].bytes.get() + (offset & (kBlockSize - 1));
    }
    // Stores `name` with its NUL in a block of this list's own and returns
    // where it went.
    std::uint32_t Append(std::string_view name);
    // The first stored name at or after block `block`, place `place`, in the
    // order they were stored, or kNoName.
    std::uint32_t StoredFrom(std::size_t block, std::size_t place) const;
    std::uint32_t NextStored(std::uint32_t offset) const;

    // Every name followed by a NUL, in the order readdir gave them; blocks of
    // a fixed size fill without ever moving what they hold. A re-read shares
    // the blocks of the list it replaces for the names that are still there.
    std::vector<Block> blocks_;
    bool last_block_own_ = false;
    std::size_t held_bytes_ = 0;
    std::size_t live_bytes_ = 0;
    // Where each name is, in sorted order: block number, then place in it. A
    // deque, so that it fills the memory that sorting gives back.
    std::deque<std::uint32_t> offsets_;
};

// Which list entry `name` of the directory open as `dir_fd` belongs in, if
// any. `type` is readdir's d_type; where it cannot answer (DT_UNKNOWN, which
// some file systems report for every entry, and links that may lead to a
// directory) the file system is asked.
std::optional<EntryKind> KindOfEntry(int dir_fd, const char* name, unsigned char type);

// Reads the names of `directory` of one kind and sorts them. Throws
// tarnex::FileError when the directory cannot be read. With `previous`, an
// earlier reading of the same directory that lives until this one returns,
// names that are still there keep its bytes instead of being stored again,
// so that a re-read costs little more memory than the list it replaces.
NameList ReadNames(const std::string& directory, EntryKind kind,
                   const NameList* previous = nullptr);

// Both lists of `directory` from one pass over it, which for a directory of
// a million files is most of the cost of opening it; `previous_files` as
// for ReadNames.
struct DirectoryEntries {
    NameList files;
    NameList directories;
};
DirectoryEntries ReadEntries(const std::string& directory,
                             const NameList* previous_files = nullptr);

// The process's current directory as the system reports it.
std::string CurrentDirectory();
// Makes `directory` the process's current directory; throws tarnex::FileError.
void ChangeCurrentDirectory(const std::string& directory);

// The root "/" and every directory down to `directory`, which must be absolute.
std::vector<std::string> PathChain(const std::string& directory);

// Orders names by their bytes with ASCII letters folded to lower case; names
// equal under folding fall back to plain byte order so the order is total.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace tarnex
