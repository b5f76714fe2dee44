// What another program can do to a delete while it runs: held at a chosen
// step while the test acts, and raced by real processes over many tries.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <string>

#include "core/secure_delete.h"
#include "core/unique_fd.h"
#include "tests/core/race_tries.h"
#include "tests/core/scratch_dir.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::RaceTries;
using testing::ReadFile;
using testing::ScratchDir;
using testing::ScriptedFiles;
using testing::StepPause;
using testing::WriteFile;

constexpr const char* kFirstName = "~~~~~~~~.~~~";
constexpr const char* kLastName = "~";

// As an editor saves: a new file written beside the old one, then renamed onto its name.
void SaveOver(const fs::path& p, const std::string& contents) {
    const fs::path temporary = p.parent_path() / ".saving";
    WriteFile(temporary, contents);
    fs::rename(temporary, p);
}

struct Outcome {
    std::string message;  // "" for success
    FileState state = FileState::kUnknown;
    FailureFact fact = FailureFact::kSystemError;
    DeleteStep step = DeleteStep::kNone;
};

Outcome Delete(const fs::path& p, FillGenerator& generator, ScriptedFiles& files) {
    try {
        SecureDelete(p, generator, files);
        return {};
    } catch (const FileError& e) {
        return {e.what(), e.state(), e.fact(), e.step()};
    }
}

class DeleteRaceTest : public ::testing::Test {
  protected:
    std::set<std::string> Names() const { return testing::Names(dir_); }

    ScratchDir scratch_{"race"};
    const fs::path dir_ = scratch_.path();
    const fs::path target_ = dir_ / "report.odt";
    FillGenerator generator_;
};

// The file is saved over while the delete waits to open it (another
// program's lease) or between the last look and the first rename. The old
// data, which the user chose, is overwritten through the open file and cut;
// the new file keeps its name and its contents.
TEST_F(DeleteRaceTest, AFileSavedOverDuringTheDeleteHasItsOldDataOverwrittenAndTheNewOneIsKept) {
    const std::string old_data(5000, 'o');
    for (const char* moment : {"ReopenReadWrite", "RenameNoReplaceAt"}) {
        SCOPED_TRACE(moment);
        WriteFile(target_, old_data);
        ScriptedFiles files;
        StepPause pause;
        files.PauseAt(moment, 1, pause);
        FillBlock block;
        FillGenerator(generator_).Fill(block);
        auto result =
            std::async(std::launch::async, [&] { return Delete(target_, generator_, files); });
        pause.WaitReached();
        SaveOver(target_, "saved by the editor");
        pause.Release();
        const Outcome outcome = result.get();

        EXPECT_EQ(outcome.message, "File access denied");
        EXPECT_EQ(outcome.fact, FailureFact::kSavedOver);
        EXPECT_EQ(outcome.step, DeleteStep::kRename);
        EXPECT_EQ(outcome.state, FileState::kLostDestroyed);
        ASSERT_EQ(files.image.size(), old_data.size());
        for (std::size_t k = 0; k < old_data.size(); ++k)
            ASSERT_EQ(static_cast<std::uint8_t>(files.image[k]), block[k % 1024]) << k;
        EXPECT_EQ(ReadFile(target_), "saved by the editor");
        EXPECT_EQ(Names(), std::set<std::string>{"report.odt"});
        EXPECT_TRUE(files.open_descriptors.empty());
    }
}

// An editor that keeps a backup moves the old file away first: the old
// data is overwritten and cut where it went, and nothing else is touched.
TEST_F(DeleteRaceTest, AFileMovedAwayDuringTheDeleteIsOverwrittenWhereItWent) {
    WriteFile(target_, std::string(3000, 'o'));
    ScriptedFiles files;
    StepPause pause;
    files.PauseAt("ReopenReadWrite", 1, pause);
    auto result =
        std::async(std::launch::async, [&] { return Delete(target_, generator_, files); });
    pause.WaitReached();
    fs::rename(target_, dir_ / "report.odt.bak");
    pause.Release();
    const Outcome outcome = result.get();

    EXPECT_EQ(outcome.fact, FailureFact::kNameTakenOver);
    EXPECT_EQ(outcome.state, FileState::kMovedEmptied);
    EXPECT_EQ(ReadFile(dir_ / "report.odt.bak"), "");
    EXPECT_EQ(files.bytes_written, 3000u);
    EXPECT_EQ(Names(), std::set<std::string>{"report.odt.bak"});
}

// What the name holds when the confirmed delete starts, after the look the
// user confirmed. Another file there (an editor's save, a link put in its
// place) is left as it is, with nothing written anywhere; the same file
// written since is still the one chosen, and goes whole.
TEST_F(DeleteRaceTest, OnlyTheFileConfirmedIsDeletedWhateverTookItsNameSince) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> change;
        bool refused;
    } cases[] = {
        {"saved over", [](const fs::path& p) { SaveOver(p, "the new version"); }, true},
        {"a link in its place",
         [this](const fs::path& p) {
             WriteFile(dir_ / "elsewhere", "the new version");
             fs::remove(p);
             fs::create_symlink(dir_ / "elsewhere", p);
         },
         true},
        {"written to since",
         [](const fs::path& p) { std::ofstream(p, std::ios::app) << "appended"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        WriteFile(target_, std::string(4000, 'o'));
        ScriptedFiles files;
        FileStatus look;
        ASSERT_EQ(LookBeforeConfirming(target_, look, files), 0);
        c.change(target_);
        Outcome outcome;
        const ConfirmedFile confirmed{look};
        try {
            SecureDelete(target_, generator_, files, {}, nullptr, nullptr, &confirmed);
        } catch (const FileError& e) {
            outcome = {e.what(), e.state(), e.fact(), e.step()};
        }
        if (c.refused) {
            EXPECT_EQ(outcome.message, "File access denied");
            EXPECT_EQ(outcome.fact, FailureFact::kNotTheFileConfirmed);
            EXPECT_EQ(outcome.step, DeleteStep::kLook);
            EXPECT_EQ(outcome.state, FileState::kUnchanged);
            EXPECT_EQ(files.bytes_written, 0u);
            EXPECT_EQ(ReadFile(target_), "the new version");
            EXPECT_FALSE(fs::exists(dir_ / kFirstName) || fs::exists(dir_ / kLastName));
        } else {
            EXPECT_EQ(outcome.message, "");
            EXPECT_EQ(files.bytes_written, 4000u + 8u);
            EXPECT_FALSE(fs::exists(fs::symlink_status(target_)));
        }
        EXPECT_TRUE(files.open_descriptors.empty());
    }
}

// Held open since the look, the file confirmed is destroyed even though a
// save took its name before the delete began: the new version is left as it
// is, and the delete says the name was saved over.
TEST_F(DeleteRaceTest, AFileHeldSinceTheLookIsDestroyedEvenWhenSavedOverBeforeTheDelete) {
    const std::string old_data(5000, 'o');
    WriteFile(target_, old_data);
    ScriptedFiles files;
    ConfirmedFile confirmed;
    UniqueFd held(files);
    ASSERT_EQ(LookBeforeConfirming(target_, confirmed.look, files, &held), 0);
    confirmed.held_fd = held.get();
    SaveOver(target_, "the new version");
    FillBlock block;
    FillGenerator(generator_).Fill(block);
    Outcome outcome;
    try {
        SecureDelete(target_, generator_, files, {}, nullptr, nullptr, &confirmed);
    } catch (const FileError& e) {
        outcome = {e.what(), e.state(), e.fact(), e.step()};
    }

    EXPECT_EQ(outcome.fact, FailureFact::kSavedOver);
    EXPECT_EQ(outcome.state, FileState::kLostDestroyed);
    ASSERT_EQ(files.image.size(), old_data.size());
    for (std::size_t k = 0; k < old_data.size(); ++k)
        ASSERT_EQ(static_cast<std::uint8_t>(files.image[k]), block[k % 1024]) << k;
    FileStatus now;
    ASSERT_EQ(files.Status(held.get(), now), 0);
    EXPECT_EQ(now.size, 0u);
    EXPECT_EQ(now.links, 0u);
    EXPECT_EQ(ReadFile(target_), "the new version");
    EXPECT_EQ(Names(), std::set<std::string>{"report.odt"});
    held.reset();
    EXPECT_TRUE(files.open_descriptors.empty());
}

// An editor saves over the name while the pass runs, the file being under a
// throwaway name by then: the file chosen is destroyed all the same, the
// delete succeeds and says that a new file holds the name, which is kept.
TEST_F(DeleteRaceTest, ASaveOverTheNameDuringThePassIsToldBesideASuccess) {
    const std::string old_data(6000, 'o');
    WriteFile(target_, old_data);
    ScriptedFiles files;
    files.BeforeCall("Write", 1, [this] { SaveOver(target_, "saved during the pass"); });
    FillBlock block;
    FillGenerator(generator_).Fill(block);
    ConfirmedFile confirmed;
    ASSERT_EQ(LookBeforeConfirming(target_, confirmed.look, files), 0);
    const DeleteDone done =
        SecureDelete(target_, generator_, files, {}, nullptr, nullptr, &confirmed);

    EXPECT_TRUE(done.new_file_under_name);
    ASSERT_EQ(files.image.size(), old_data.size());
    for (std::size_t k = 0; k < old_data.size(); ++k)
        ASSERT_EQ(static_cast<std::uint8_t>(files.image[k]), block[k % 1024]) << k;
    EXPECT_EQ(ReadFile(target_), "saved during the pass");
    EXPECT_EQ(Names(), std::set<std::string>{"report.odt"});

    // Without a save the name stays free, and nothing is told.
    WriteFile(dir_ / "plain", "p");
    EXPECT_FALSE(SecureDelete(dir_ / "plain", generator_, files).new_file_under_name);
}

// A child that runs `step` in a loop until it is killed. Only system calls
// in the child: the parent has threads.
template <typename Step>
pid_t Racer(Step step) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (;;)
            step();
    }
    return pid;
}

void Stop(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Each race runs for a few seconds: 60 tries at least, which meet every
// step of the delete many times, and up to 300 on an idle machine.
RaceTries Tries() {
    return RaceTries(60, 300, std::chrono::seconds(4));
}

// Another program saves over the file again and again while it is deleted.
// Whatever the moment, the file the delete chose is cut (seen through a
// descriptor held on it), and has no name left after an "ok"; the saver's
// latest file keeps its name and contents unless it was the one chosen; no
// throwaway name is left behind.
TEST_F(DeleteRaceTest, RacedByAProgramSavingOverTheFileNoOutcomeIsWrong) {
    int wrong = 0, wrong_ok = 0, saved_over = 0, ok = 0, strays = 0;
    const std::string name = target_;
    const std::string saving = (dir_ / ".saving").string();
    const RaceTries tries = Tries();
    int attempt = 0;
    for (; tries.Due(attempt); ++attempt) {
        WriteFile(target_, std::string(4096, 'o'));
        int ready[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        // Says so after its first save, then saves on as fast as it can.
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (bool first = true;; first = false) {
                const int fd = ::open(saving.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) {
                    [[maybe_unused]] const auto written = ::write(fd, "new", 3);
                    ::close(fd);
                    ::rename(saving.c_str(), name.c_str());
                }
                if (first) {
                    [[maybe_unused]] const auto said = ::write(ready[1], "r", 1);
                }
            }
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ScriptedFiles files;
        files.hold_examined = true;
        const Outcome outcome = Delete(target_, generator_, files);
        Stop(saver);

        struct stat chosen {};
        ASSERT_GE(files.examined_fd, 0);
        ASSERT_EQ(::fstat(files.examined_fd, &chosen), 0);
        ::close(files.examined_fd);
        std::set<std::string> names = Names();
        names.erase(".saving");
        // A save that lands between the last look and the rename is renamed
        // with the name and renamed back; only a second save that takes the
        // name back first keeps it from its name, and that is said.
        const bool stray_reported = outcome.fact == FailureFact::kStrayRename;
        strays += stray_reported;
        const bool stray = names.count(kFirstName) + names.count(kLastName) != 0 && !stray_reported;
        const bool saver_file_intact = !fs::exists(target_) || ReadFile(target_) == "new";
        const bool not_cut = chosen.st_size != 0;
        const bool named_after_ok = outcome.message.empty() && chosen.st_nlink != 0;
        const bool unexpected = !outcome.message.empty() &&
                                outcome.fact != FailureFact::kSavedOver &&
                                outcome.fact != FailureFact::kNameTakenOver && !stray_reported;
        const bool bad = stray || not_cut || !saver_file_intact || named_after_ok || unexpected;
        wrong += bad;
        wrong_ok += bad && outcome.message.empty();
        ok += outcome.message.empty();
        saved_over += outcome.fact == FailureFact::kSavedOver;
        if (bad) {
            ADD_FAILURE() << "try " << attempt << ": \"" << outcome.message << "\" fact "
                          << static_cast<int>(outcome.fact)
                          << (stray ? ", a throwaway name left" : "")
                          << (not_cut ? ", the chosen file not cut" : "")
                          << (saver_file_intact ? "" : ", the saver's file changed");
        }
        for (const auto& n : Names())
            fs::remove(dir_ / n);
    }
    std::printf(
        "[   NOTE   ] %d tries: %d ok, %d saved over, %d of them with a save renamed "
        "and not back, %d wrong, %d wrong ok\n",
        attempt, ok, saved_over + strays, strays, wrong, wrong_ok);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(wrong_ok, 0);
}

// Another program swaps its own file and "~" back and forth. Its file is
// never written; when an erase takes its file instead of the delete's own,
// the delete says so; "ok" only when the file chosen has no name left and
// the other file is intact.
TEST_F(DeleteRaceTest, RacedByAProgramSwappingNamesNoOtherFileGoesUnreported) {
    int wrong = 0, wrong_ok = 0, reported = 0, ok = 0;
    const std::string tilde = (dir_ / kLastName).string();
    const std::string decoy = (dir_ / "decoy").string();
    const RaceTries tries = Tries();
    int attempt = 0;
    for (; tries.Due(attempt); ++attempt) {
        WriteFile(target_, std::string(4096, 'o'));
        WriteFile(decoy, "decoy");
        const int old_fd = ::open(target_.c_str(), O_PATH | O_CLOEXEC);
        const int decoy_fd = ::open(decoy.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(old_fd, 0);
        ASSERT_GE(decoy_fd, 0);
        const pid_t swapper = Racer([&] {
            ::renameat2(AT_FDCWD, tilde.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE);
        });
        ScriptedFiles files;
        const Outcome outcome = Delete(target_, generator_, files);
        Stop(swapper);

        struct stat old {
        }, other{};
        ASSERT_EQ(::fstat(old_fd, &old), 0);
        ASSERT_EQ(::fstat(decoy_fd, &other), 0);
        char contents[8] = {};
        const ssize_t n = ::pread(decoy_fd, contents, sizeof contents, 0);
        ::close(old_fd);
        ::close(decoy_fd);
        const bool decoy_written =
            std::string(contents, n > 0 ? static_cast<std::size_t>(n) : 0) != "decoy";
        const bool decoy_erased = other.st_nlink == 0;
        const bool erased_reported = outcome.fact == FailureFact::kOtherEntryErased;
        const bool bad = decoy_written || (decoy_erased && !erased_reported) ||
                         (outcome.message.empty() && old.st_nlink != 0);
        wrong += bad;
        wrong_ok += bad && outcome.message.empty();
        ok += outcome.message.empty();
        reported += erased_reported;
        if (bad) {
            ADD_FAILURE() << "try " << attempt << ": \"" << outcome.message << "\" fact "
                          << static_cast<int>(outcome.fact)
                          << (decoy_written ? ", decoy written" : "")
                          << (decoy_erased ? ", decoy erased" : "") << ", the file has "
                          << old.st_nlink << " names";
        }
        for (const auto& name : Names())
            fs::remove(dir_ / name);
    }
    std::printf(
        "[   NOTE   ] %d tries: %d ok, %d erases of the other file reported, %d wrong, %d "
        "wrong ok\n",
        attempt, ok, reported, wrong, wrong_ok);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(wrong_ok, 0);
}

}  // namespace
}  // namespace tarnex
