#include "app/terminal/folder_delete_command.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/trash.h"
#include "tests/core/scratch_dir.h"
#include "tests/core/scratch_mounts.h"

// POSIX leaves this declaration to the program.
extern char** environ;

namespace tarnex {
namespace {

namespace fs = std::filesystem;

TEST(FolderChosenForDeletion, TheOptionAndItsFolderAreTakenOutAndTheFolderMadeAbsolute) {
    std::vector<std::string> arguments{"tarnex", "--delete-folder", "some/dir/"};
    std::string folder;
    ASSERT_TRUE(TakeFolderChosenForDeletion(arguments, folder));
    EXPECT_EQ(arguments, std::vector<std::string>{"tarnex"});
    // The folder is joined to the current directory and loses its trailing slash: from /work,
    // "some/dir/" becomes /work/some/dir.
    EXPECT_EQ(folder, (fs::current_path() / "some/dir").string());
    // After "--" the words are operands, so nothing is taken and all four arguments stay.
    std::vector<std::string> after_end{"tarnex", "--", "--delete-folder", "x"};
    EXPECT_FALSE(TakeFolderChosenForDeletion(after_end, folder));
    EXPECT_EQ(after_end.size(), 4u);
}

// Runs a program without a shell, with `env` added to the environment.
int Spawn(std::vector<std::string> args, const std::vector<std::string>& env) {
    // The arrays point into the strings of `args` and `env_strings`, which must stay unchanged
    // until the spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_strings(env);
    std::vector<char*> envp;
    // The given entries go in before the inherited ones, so a lookup that stops at the first
    // match, as getenv does in glibc, finds the test's HOME and not the caller's.
    for (auto& e : env_strings)
        envp.push_back(e.data());
    for (char** e = environ; *e != nullptr; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    pid_t pid = 0;
    // A program that could not start and one ended by a signal both give -1, so callers need only
    // compare with 0.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FolderDeleteCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(tree_ / "sub");
        std::ofstream(tree_ / "a") << "12345";
        std::ofstream(tree_ / "sub" / "b") << "123";
    }

    int Run(std::vector<std::string> arguments, const std::string& answer, bool interactive) {
        arguments.insert(arguments.begin(), "tarnex");
        std::string error;
        const FolderDeleteRequest request = ParseFolderDeleteCommandLine(arguments, error);
        EXPECT_EQ(error, "");
        std::istringstream in(answer);
        out_.str("");
        err_.str("");
        Console console{in, out_, err_,          interactive, home_, dir_ / "trash",
                        {}, {},   TARNEX_WORKER, {},          {}};
        return RunFolderDelete(request, console);
    }

    testing::ScratchDir scratch_{"folder-cli"};
    const fs::path dir_ = scratch_.path();
    const fs::path tree_ = dir_ / "tree";
    std::string home_ = "/nonexistent-home";
    std::ostringstream out_, err_;
};

TEST_F(FolderDeleteCommandTest, AsksOnceWithTheTotalsAndDeletesOnlyOnYes) {
    EXPECT_EQ(Run({"--delete", "-r", tree_}, "n\n", true), 1);
    EXPECT_TRUE(fs::exists(tree_ / "sub" / "b"));
    // Comparing the whole text also proves that the question is asked just once.
    EXPECT_EQ(err_.str(), "Delete.. " + tree_.string() +
                              "\nand everything in it: 2 files in 2 folders, 8 bytes\n"
                              "Delete? [y/N] Nothing was deleted.\n");

    EXPECT_EQ(Run({"--delete", "--recursive", tree_}, "y\n", true), 0);
    EXPECT_FALSE(fs::exists(tree_));
}

TEST_F(FolderDeleteCommandTest, RefusesWhatItMustNotTouchAndChangesNothing) {
    // With the home directory at tree/sub, deleting the tree would take it along, and the last
    // case names the home directory itself.
    home_ = (tree_ / "sub").string();
    struct Case {
        std::vector<std::string> arguments;
        bool interactive;
    } cases[] = {
        {{"--delete", tree_}, true},         // a folder without -r
        {{"--delete", "-r", tree_}, false},  // no terminal, no --yes
        {{"--delete", "-ry", tree_}, true},  // holds the home directory
        {{"--delete", "-ry", "/"}, true},    // the root
        {{"--delete", "-ry", tree_ / "sub"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        // The input says "y" in every case, so 2 means refused outright, unlike the 1 for a
        // declined question.
        EXPECT_EQ(Run(c.arguments, "y\n", c.interactive), 2);
        EXPECT_TRUE(fs::exists(tree_ / "sub" / "b"));
        EXPECT_TRUE(fs::exists(tree_ / "a"));
    }
}

// A file the delete would be refused for (immutable here) refuses the
// whole folder before anything of it changes, and is named.
TEST_F(FolderDeleteCommandTest, AFileThatCannotBeDeletedRefusesTheWholeFolder) {
    const fs::path locked = tree_ / "sub" / "b";
    if (Spawn({"chattr", "+i", locked.string()}, {}) != 0)
        GTEST_SKIP() << "cannot make a file immutable here (needs root and ext4 or the like)";
    const int code = Run({"--delete", "-ry", tree_}, "", true);
    // The flag is cleared before the checks, because TearDown cannot remove an immutable file.
    Spawn({"chattr", "-i", locked.string()}, {});
    EXPECT_EQ(code, 2);
    EXPECT_NE(err_.str().find("1 file of the folder cannot be deleted"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find(locked.string()), std::string::npos) << err_.str();
    // "a" could have been deleted, so its survival shows that the whole folder is examined before
    // the first delete.
    EXPECT_TRUE(fs::exists(tree_ / "a"));
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A bind mount of the same file system inside a folder, or in the Trash,
// refuses it as any mount inside does, naming the mount point; what it shows
// from outside stays as it was.
TEST_F(FolderDeleteCommandTest, ABindMountInsideRefusesTheFolderAndTheTrashNamingIt) {
    testing::ScratchMounts mounts;
    const fs::path root = mounts.dir();
    fs::create_directories(root / "precious");
    std::ofstream(root / "precious" / "important.txt") << "keep";
    std::ofstream(root / "single.txt") << "keep";
    const fs::path tree = root / "tree";
    fs::create_directories(tree / "sub");
    std::ofstream(tree / "sub" / "mine") << "mine";
    const fs::path trash = root / "trash";
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    std::string why;
    if (mounts.MountBind(root / "precious", "tree/sub/mnt", why).empty() ||
        mounts.MountBind(root / "single.txt", "trash/files/single.txt", why).empty())
        GTEST_SKIP() << why;
    const std::string wording =
        "': other file systems are mounted in it, and a delete never crosses into them:\n  ";

    EXPECT_EQ(Run({"--delete", "-r", "-y", "-v", "--", tree}, "", true), 2);
    EXPECT_EQ(err_.str(), "tarnex: '" + tree.string() + wording + (tree / "sub" / "mnt").string() +
                              "\nNothing was deleted.\n");

    std::istringstream in;
    err_.str("");
    Console console{in, out_, err_, false, home_, trash.string(), {}, {}, TARNEX_WORKER, {}, {}};
    FolderDeleteRequest request;
    request.trash = true;
    request.yes = true;
    EXPECT_EQ(RunFolderDelete(request, console), 2);
    EXPECT_NE(err_.str().find("tarnex: '" + (trash / "files").string() + wording +
                              (trash / "files" / "single.txt").string() + "\n"),
              std::string::npos)
        << err_.str();

    EXPECT_EQ(ReadAll(root / "precious" / "important.txt"), "keep");
    EXPECT_EQ(ReadAll(root / "single.txt"), "keep");
    EXPECT_EQ(ReadAll(tree / "sub" / "mine"), "mine");
}

TEST_F(FolderDeleteCommandTest, OnlyItsOwnCommandLinesAreTakenFromTheMainParser) {
    struct Case {
        std::vector<std::string> arguments;
        bool taken;
    } cases[] = {
        {{"tarnex", "--delete", "-r", "x"}, true},
        {{"tarnex", "--delete", "--trash"}, true},
        {{"tarnex", "--delete", tree_}, true},  // refused as rm refuses it
        {{"tarnex", "--delete", tree_ / "a"}, false},
        {{"tarnex", "-r", tree_}, false},
        {{"tarnex", tree_}, false},
        {{"tarnex", "--check", tree_ / "a"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        // The answer depends on the disk: without -r, `--delete` is taken for the folder but not
        // for the file "a". With -r even "x" is taken.
        EXPECT_EQ(IsFolderDeleteCommandLine(c.arguments), c.taken);
    }
}

// An option is typed bytes: a newline or a terminal escape in it must not
// reach the terminal as such.
TEST_F(FolderDeleteCommandTest, AnUnknownOptionIsShownEscaped) {
    struct Case {
        std::string option;
        std::string error;
    } cases[] = {
        {"--bad\nname", "tarnex: Unknown option 'bad\\nname'.\nTry 'tarnex --help'.\n"},
        {"--\x1b[2J", "tarnex: Unknown option '\\x1B[2J'.\nTry 'tarnex --help'.\n"},
        {"-r\xff", "tarnex: Unknown option '\\xFF'.\nTry 'tarnex --help'.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        ParseFolderDeleteCommandLine({"tarnex", "--delete", c.option, tree_}, error);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(FolderDeleteCommandTest, FilesPutInTheTrashAreGoneWithTheirTrashInfo) {
    const fs::path home = dir_ / "home";
    const fs::path data = home / ".local" / "share";
    fs::create_directories(data);
    fs::create_directories(home / "folder" / "deeper");
    std::ofstream(home / "note.txt") << "trashed contents";
    std::ofstream(home / "folder" / "deeper" / "x") << "more";
    const std::vector<std::string> env{"HOME=" + home.string(), "XDG_DATA_HOME=" + data.string()};
    if (Spawn({"gio", "trash", (home / "note.txt").string(), (home / "folder").string()}, env) != 0)
        GTEST_SKIP() << "gio trash is not available here (package libglib2.0-bin)";
    const fs::path trash = data / "Trash";
    ASSERT_TRUE(fs::exists(trash / "info" / "note.txt.trashinfo"));
    std::ofstream(trash / "info" / "not-ours") << "kept";
    // The cache of trashed folders' sizes names them too.
    std::ofstream(trash / "directorysizes") << "4 1700000000 folder\n";

    home_ = home.string();
    std::string error;
    std::istringstream in;
    Console console{in, out_, err_, false, home_, trash.string(), {}, {}, TARNEX_WORKER, {}, {}};
    FolderDeleteRequest request;
    request.trash = true;
    request.yes = true;
    EXPECT_EQ(RunFolderDelete(request, console), 0) << err_.str();
    // Counted as the desktop lists it: the two names trashed, not their records.
    EXPECT_NE(err_.str().find("Empty the Trash securely: 2 items, 20 bytes\n"), std::string::npos)
        << err_.str();
    EXPECT_TRUE(fs::is_empty(trash / "files"));
    EXPECT_EQ(fs::directory_iterator(trash / "info")->path().filename(), "not-ours");
    EXPECT_FALSE(fs::exists(trash / "directorysizes"));

    // An empty Trash is no failure.
    EXPECT_EQ(RunFolderDelete(request, console), 0);
}

// The timer's run tells the desktop once, and only when it destroyed
// something; each run leaves a report of its own.
TEST_F(FolderDeleteCommandTest, AScheduledRunNotifiesOnceWhenItDestroyedSomething) {
    const fs::path trash = dir_ / "trash";
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    std::ofstream(trash / "files" / "old") << "old";
    std::ofstream(trash / "info" / "old.trashinfo")
        << "[Trash Info]\nPath=/x/old\nDeletionDate=2020-01-01T00:00:00\n";
    std::ofstream(trash / "files" / "undated") << "kept";
    std::vector<std::string> notes;
    std::istringstream in;
    Console console{in, out_, err_, false, home_, trash.string(), {}, {}, TARNEX_WORKER, {}, {}};
    console.reports_directory = (dir_ / "reports").string();
    console.notify = [&](const std::string& text) { notes.push_back(text); };
    FolderDeleteRequest request;
    request.trash = true;
    request.yes = true;
    request.older_than_days = 30;
    request.scheduled = true;
    EXPECT_EQ(RunFolderDelete(request, console), 0) << err_.str();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("The Trash was emptied securely of what was older than 30 days: 2 "
                             "files in 0 folders",
                             0),
              0u)
        << notes[0];
    EXPECT_EQ(testing::SortedNames(trash / "files"), std::vector<std::string>{"undated"});

    err_.str("");
    EXPECT_EQ(RunFolderDelete(request, console), 0) << err_.str();
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_NE(err_.str().find("Nothing in the Trash is older than 30 days.\nLeft in the Trash: 1 "
                              "item (0 newer, 1 without a readable date of deletion).\n"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(testing::SortedNames(dir_ / "reports").size(), 2u);
    EXPECT_EQ(ReadAll(trash / "files" / "undated"), "kept");
}

// Where the dates cannot be read, nothing of the Trash is chosen by them:
// the command refuses and every item stays.
TEST_F(FolderDeleteCommandTest, TheTrashByAgeIsRefusedWhereItsInformationCannotBeRead) {
    const fs::path trash = dir_ / "trash";
    fs::create_directories(trash / "files");
    fs::create_directories(dir_ / "elsewhere");
    fs::create_directory_symlink(dir_ / "elsewhere", trash / "info");
    std::ofstream(trash / "files" / "old") << "old";
    std::ofstream(dir_ / "elsewhere" / "old.trashinfo")
        << "[Trash Info]\nPath=/x/old\nDeletionDate=2020-01-01T00:00:00\n";
    std::istringstream in;
    Console console{in, out_, err_, false, home_, trash.string(), {}, {}, TARNEX_WORKER, {}, {}};
    FolderDeleteRequest request;
    request.trash = true;
    request.yes = true;
    request.older_than_days = 30;
    EXPECT_EQ(RunFolderDelete(request, console), 2);
    EXPECT_NE(err_.str().find("tarnex: '" + (trash / "info").string() + "': "), std::string::npos)
        << err_.str();
    EXPECT_TRUE(err_.str().ends_with("Nothing was deleted.\n")) << err_.str();
    EXPECT_EQ(ReadAll(trash / "files" / "old"), "old");
    EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "old.trashinfo"));
}

}  // namespace
}  // namespace tarnex
