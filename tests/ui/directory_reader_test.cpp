#include "app/directory_reader.h"

#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "core/secure_delete.h"
#include "tests/ui/window_test_support.h"

namespace tarnex {
namespace {

using ::testing::ElementsAre;
using testing::TempDir;
using testing::WriteFile;

TEST(DirectoryReaderTest, ListsRegularFilesAndVisibleDirectoriesOnly) {
    TempDir dir;
    WriteFile(dir / "plain");
    WriteFile(dir / ".hidden");
    WriteFile(dir / "Mixed.TXT");
    // Not valid UTF-8; the name must come back byte for byte.
    WriteFile(dir / "bad\xff\xfe");
    ASSERT_EQ(mkdir((dir / "SubDir").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir / ".git").c_str(), 0755), 0);
    // Links differ by target: one to a directory is listed among the directories, while one to a
    // file and one to nothing appear in neither list.
    ASSERT_EQ(symlink("plain", (dir / "link-to-file").c_str()), 0);
    ASSERT_EQ(symlink("SubDir", (dir / "link-to-dir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir / "dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = dir / "socket";
    // sun_path is a short fixed array. The path must be strictly shorter, so that a zero from the
    // initialised address remains behind the copied bytes and ends it.
    ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    // Binding is what creates the socket's entry in the directory.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    // Whether a directory is hidden goes by the entry's own name: .git is left out, but this link
    // to it is listed.
    ASSERT_EQ(symlink(".git", (dir / "link-to-hidden").c_str()), 0);

    // Hidden files are listed although hidden directories are not. "Mixed.TXT" stands between
    // "bad" and "plain" because case is ignored.
    EXPECT_THAT(ReadNames(dir.path(), EntryKind::kFiles).ToStrings(),
                ElementsAre(".hidden", "bad\xff\xfe", "Mixed.TXT", "plain"));
    EXPECT_THAT(ReadNames(dir.path(), EntryKind::kDirectories).ToStrings(),
                ElementsAre("link-to-dir", "link-to-hidden", "SubDir"));
    const DirectoryEntries both = ReadEntries(dir.path());
    EXPECT_EQ(both.files.ToStrings(), ReadNames(dir.path(), EntryKind::kFiles).ToStrings());
    EXPECT_EQ(both.directories.ToStrings(),
              ReadNames(dir.path(), EntryKind::kDirectories).ToStrings());

    // Where the file system reports no types, every entry is looked up and
    // must land in the same list.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(dir.path().c_str()), &closedir);
    ASSERT_TRUE(listing);
    int entries = 0;
    while (const dirent* entry = readdir(listing.get())) {
        SCOPED_TRACE(entry->d_name);
        EXPECT_EQ(KindOfEntry(dirfd(listing.get()), entry->d_name, DT_UNKNOWN),
                  KindOfEntry(dirfd(listing.get()), entry->d_name, entry->d_type));
        ++entries;
    }
    // Without this count the loop above would also pass if readdir had returned nothing.
    EXPECT_EQ(entries, 14);  // the twelve and "." and ".."
    close(sock);
}

TEST(DirectoryReaderTest, MissingDirectoryThrowsFileNotFound) {
    TempDir dir;
    // The reads are wrapped in functions so that one loop can hold all three to the same exception
    // and the same message.
    const std::function<void()> reads[] = {
        [&] { ReadNames(dir / "gone", EntryKind::kFiles); },
        [&] { ReadNames(dir / "gone", EntryKind::kDirectories); },
        [&] { ReadEntries(dir / "gone"); },
    };
    for (const auto& read : reads) {
        try {
            read();
            FAIL() << "no exception";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), "File not found");
        }
    }
}

// The reader sorts by a packed prefix of each name first; names that share
// or differ in their first eight bytes, in case only, or in length around
// eight must still come out in NameLess order.
TEST(DirectoryReaderTest, ReadNamesSortsAsNameLessAndFindsEveryName) {
    TempDir dir;
    // Written in the expected order. "[x" and "_" come before the letters because letters compare
    // as lower case, and these two bytes lie below 'a' but above 'Z'. Names equal but for case
    // fall back to their bytes, so "A" precedes "a". Bytes compare as unsigned, which puts "\xff"
    // last.
    const std::vector<std::string> expected{
        "[x",        "_",         "A",          "a",
        "abcdefg",   "abcdefgh",  "ABCDEFGH1",  "abcdefgH1",
        "abcdefgh1", "abcdefgh_", "abcdefghij", "abcdefgi",
        "b",         "Zed",       "\x7f",       "\xc3\xa9t\xc3\xa9",
        "\xff"};
    for (const std::string& name : expected) {
        WriteFile(dir / name);
    }
    const NameList names = ReadNames(dir.path(), EntryKind::kFiles);
    EXPECT_EQ(names.ToStrings(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(names.Find(expected[i]), i) << expected[i];
    }
    // Each would fall at a different place: "" and "0" before the first name, "abcdefgh2" between
    // two that share its first eight bytes, "abcdefghi" just before the name it begins, "\xfe"
    // before the last and "\xff\xff" after it.
    for (const std::string missing : {"", "0", "abcdefgh2", "abcdefghi", "\xfe", "\xff\xff"}) {
        EXPECT_EQ(names.Find(missing), NameList::npos) << missing;
    }

    // Many names from a few bytes that fold or sort close to each other.
    TempDir many;
    // The standard fixes this generator's output for a given seed, so a failure comes back with
    // the same names on the next run.
    std::mt19937 random(14);
    const std::string alphabet = "aAbB_[\xe9.0";
    std::set<std::string> created;
    // Short names from nine bytes repeat often, so the loop counts distinct names and not
    // attempts. Lengths run from 1 to 12, on both sides of the eight-byte prefix.
    while (created.size() < 3000) {
        std::string name(1 + random() % 12, 'a');
        for (char& c : name) {
            c = alphabet[random() % alphabet.size()];
        }
        // "." and ".." exist in the directory already and cannot be made as files. Other names
        // that begin with a dot are kept, as hidden files are listed.
        if (name != "." && name != ".." && created.insert(name).second) {
            WriteFile(many / name, "");
        }
    }
    std::vector<std::string> sorted(created.begin(), created.end());
    // The set is ordered by plain bytes, with "B" before "a", so the names need sorting again by
    // NameLess.
    std::sort(sorted.begin(), sorted.end(), NameLess);
    EXPECT_EQ(ReadNames(many.path(), EntryKind::kFiles).ToStrings(), sorted);
}

// The names of `dir` in the order readdir gives them.
std::vector<std::string> ReaddirOrder(const std::string& dir) {
    std::vector<std::string> names;
    DIR* stream = opendir(dir.c_str());
    // A directory that cannot be opened gives an empty list, since the null stream stops the loop
    // before readdir is called.
    for (const dirent* entry; stream && (entry = readdir(stream)) != nullptr;) {
        if (entry->d_type == DT_REG) {
            names.emplace_back(entry->d_name);
        }
    }
    if (stream) {
        closedir(stream);
    }
    return names;
}

// A re-read that shares the bytes of the list it replaces must still list
// exactly what a fresh reading lists, whatever changed in between, and again
// when the list it shared with is gone.
TEST(DirectoryReaderTest, ReReadSharingThePreviousListListsWhatAFreshReadLists) {
    // What the second list holds: the first list's bytes and nothing more,
    // only what a fresh reading holds, or at most both.
    enum class Held { kAsBefore, kAsFresh, kAtMostBoth };
    struct Case {
        const char* change;
        // order holds the names as readdir gives them, not sorted, so that a change can hit
        // neighbours in the order the directory is read.
        std::function<void(const TempDir& dir, const std::vector<std::string>& order)> apply;
        Held held;
    };
    const auto remove = [](const TempDir& dir, const std::string& name) {
        ASSERT_EQ(unlink((dir / name).c_str()), 0) << name;
    };
    const std::vector<Case> cases{
        {"nothing", [](const TempDir&, const std::vector<std::string>&) {}, Held::kAsBefore},
        {"one removed",
         [&](const TempDir& dir, const std::vector<std::string>& order) {
             // The list made next still holds as many bytes as the first, so the removed name
             // costs its space but must not be listed.
             remove(dir, order[order.size() / 2]);
         },
         Held::kAsBefore},
        {"a run removed, longer than the gaps skipped",
         [&](const TempDir& dir, const std::vector<std::string>& order) {
             // Thirty names that follow one another in readdir's order, which makes one long gap
             // and not thirty small ones.
             for (std::size_t i = 100; i < 130; ++i) {
                 remove(dir, order[i]);
             }
         },
         Held::kAtMostBoth},
        {"names added and one changed in case only",
         [&](const TempDir& dir, const std::vector<std::string>& order) {
             for (int i = 0; i < 20; ++i) {
                 WriteFile(dir / ("new" + std::to_string(i)));
             }
             ASSERT_EQ(rename((dir / order[7]).c_str(), (dir / ("X" + order[7])).c_str()), 0);
         },
         Held::kAtMostBoth},
        {"every name replaced",
         [&](const TempDir& dir, const std::vector<std::string>& order) {
             // No old name is left to share, so the new list must hold only what a fresh reading
             // holds and not keep the old bytes alive.
             for (const std::string& name : order) {
                 remove(dir, name);
             }
             for (int i = 0; i < 50; ++i) {
                 WriteFile(dir / ("other" + std::to_string(i)));
             }
         },
         Held::kAsFresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TempDir dir;
        // Long names, so that the names fill more than one block of storage.
        // Empty files: a disk with online discard is slow to free thousands
        // of data blocks while other tests write to it.
        for (int i = 0; i < 5000; ++i) {
            // The number makes each name unique, and the 200 letters bring it to 201 to 204 bytes,
            // within the usual limit of 255. Together that is about a megabyte of names. Odd and
            // even numbers differ in the letter and its case.
            WriteFile(dir / (std::to_string(i) + std::string(200, i % 2 ? 'a' : 'B')), "");
        }
        // Kept on the heap so that it can be destroyed below while the second list is still in
        // use.
        auto first = std::make_unique<NameList>(ReadNames(dir.path(), EntryKind::kFiles));
        c.apply(dir, ReaddirOrder(dir.path()));
        // Only this reading is given the earlier list. The next one gets none, so it serves as the
        // measure for both the names and the bytes held.
        NameList second = ReadNames(dir.path(), EntryKind::kFiles, first.get());
        const NameList fresh = ReadNames(dir.path(), EntryKind::kFiles);
        EXPECT_EQ(second.ToStrings(), fresh.ToStrings());
        switch (c.held) {
            case Held::kAsBefore:
                EXPECT_EQ(second.HeldBytes(), first->HeldBytes());
                break;
            case Held::kAsFresh:
                EXPECT_EQ(second.HeldBytes(), fresh.HeldBytes());
                break;
            case Held::kAtMostBoth:
                EXPECT_LE(second.HeldBytes(), first->HeldBytes() + fresh.HeldBytes());
                break;
        }

        // From here the second list has to stand on its own: whatever it shared with the first
        // must stay alive without it.
        first.reset();
        const std::vector<std::string> order = ReaddirOrder(dir.path());
        if (!order.empty()) {
            remove(dir, order.front());
        }
        // Shares with a list that itself came from sharing, after one more name has gone, so a
        // chain of re-reads is covered as well.
        const NameList third = ReadNames(dir.path(), EntryKind::kFiles, &second);
        EXPECT_EQ(third.ToStrings(), ReadNames(dir.path(), EntryKind::kFiles).ToStrings());
        // A sample is enough to show that lookups work over shared bytes: 4999 names give 52
        // lookups, at 0, 97 and so on up to 4947.
        for (std::size_t i = 0; i < third.size(); i += 97) {
            EXPECT_EQ(third.Find(third[i]), i);
        }
    }
}

TEST(DirectoryReaderTest, SortsWithoutRegardToAsciiCase) {
    std::vector<std::string> names{"b", "B", "a2", "A1", "_x", "Zed", "a", "\xc3\xa9t\xc3\xa9"};
    std::sort(names.begin(), names.end(), NameLess);
    // A shorter name comes before the longer ones it begins, so "a" precedes "A1", and 'A1'
    // precedes "a2" by its digit. "B" and "b" differ only in case and go by their bytes.
    EXPECT_THAT(names, ElementsAre("_x", "a", "A1", "a2", "B", "b", "Zed", "\xc3\xa9t\xc3\xa9"));
}

TEST(DirectoryReaderTest, PathHelpers) {
    struct Case {
        std::string directory, entry, joined;
    };
    // A slash is put in only where the directory does not end in one, so neither the root nor
    // "/tmp/x/" yields a double slash.
    for (const Case& c : {Case{"/", "a.txt", "/a.txt"}, Case{"/tmp/x", "a", "/tmp/x/a"},
                          Case{"/tmp/x/", "a", "/tmp/x/a"}}) {
        EXPECT_EQ(JoinPath(c.directory, c.entry), c.joined);
    }
    EXPECT_THAT(PathChain("/"), ElementsAre("/"));
    // Doubled and trailing slashes add no step to the chain, and each step is a full path from the
    // root.
    EXPECT_THAT(PathChain("/home/User//Docs/"),
                ElementsAre("/", "/home", "/home/User", "/home/User/Docs"));
    // The root has no last part, so its name is the slash itself and not an empty string.
    EXPECT_EQ(BaseName("/"), "/");
    EXPECT_EQ(BaseName("/home/User"), "User");
}

}  // namespace
}  // namespace tarnex
