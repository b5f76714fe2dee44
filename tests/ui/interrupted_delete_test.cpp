// What a kill or a power cut left: the window offers to finish the deletes
// its journal holds for the directory it opens, and tells a leftover without
// a record for what it is when it is to be deleted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/texts/resume_text.h"
#include "core/delete_journal.h"
#include "tests/core/scripted_files.h"
#include "tests/ui/opened_window.h"
#include "ui/widgets/outcome_label.h"
#include "ui/widgets/speed_button.h"

namespace tarnex {
namespace {

using testing::Exists;
using testing::ScriptedFiles;
using testing::WriteFile;

class InterruptedDeleteTest : public testing::OpenedWindowTest {
  protected:
    // The delete of `name` cut short in its pass: "~" and its record are left.
    void Interrupt(const std::string& name) {
        WriteFile(dir_ / name, "old");
        std::filesystem::resize_file(dir_ / name, 5 << 20);
        ScriptedFiles files;
        files.pretend = true;
        files.pretend_size = 5 << 20;
        files.FailAt("Write", 2, EIO);
        JournalRecorder recorder(journal_, PosixFileServices());
        FillGenerator generator;
        EXPECT_THROW(SecureDelete(dir_ / name, generator, files, {}, nullptr, &recorder),
                     FileError);
        ASSERT_TRUE(Exists(dir_ / "~"));
    }
    // Starts a delete through `start` with the worker of the test program,
    // which holds at its first flush, kills the worker there, and answers
    // Yes to every question. Returns once the command has ended.
    void KillTheWorkerAtItsFirstFlush(const std::function<void()>& start) {
        testing::TempDir pause;
        ASSERT_EQ(mkfifo((pause / "paused").c_str(), 0600), 0);
        ASSERT_EQ(mkfifo((pause / "resume").c_str(), 0600), 0);
        // Open both ways, so that neither side blocks on it.
        const int paused = ::open((pause / "paused").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(paused, 0);
        ASSERT_EQ(setenv("TARNEX_TEST_PAUSE_DIR", pause.path().c_str(), 1), 0);
        std::thread killer([paused] {
            pollfd ready{paused, POLLIN, 0};
            char pid[32] = {};
            if (::poll(&ready, 1, testing::kWaitMs) == 1 &&
                ::read(paused, pid, sizeof pid - 1) > 0) {
                ::kill(std::atoi(pid), SIGKILL);
            }
        });
        MainWindow::Services services = Recording();
        services.worker_program = TARNEX_PAUSED;
        answer_ = kAnswerYes;
        Create(std::move(services));
        Show();
        start();
        killer.join();
        unsetenv("TARNEX_TEST_PAUSE_DIR");
        ::close(paused);
    }
    std::size_t RecordsHere() const {
        std::size_t here = 0;
        for (const JournalRecord& record : journal_.Interrupted(PosixFileServices()))
            here += record.directory == dir_.path() ? 1 : 0;
        return here;
    }

    // The window's own: what it offers to finish is what these tests leave.
    const DeleteJournal& journal_ = UserRunServices().journal();
};

TEST_F(InterruptedDeleteTest, AnInterruptedDeleteIsOfferedOnceAndYesFinishesIt) {
    for (const Answer answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "yes" : "no");
        questions_.clear();
        // What the case before left goes; its record goes with its file.
        std::filesystem::remove(dir_ / "~");
        journal_.Interrupted(PosixFileServices());
        Interrupt("diary.db");
        Create();
        answer_ = answer;
        Show();
        QTRY_VERIFY_WITH_TIMEOUT(!questions_.empty(), testing::kWaitMs);
        EXPECT_EQ(questions_[0].toStdString(),
                  "A delete in " + dir_.path() +
                      " was interrupted after 0 bytes of 5.00 MiB. Finish it now?");
        // Opening the directory again asks no more.
        window_->OpenPaths({dir_.path()});
        EXPECT_EQ(questions_.size(), 1u);
        EXPECT_TRUE(errors_.empty());
        if (answer == kAnswerYes) {
            EXPECT_FALSE(Exists(dir_ / "~"));
            EXPECT_EQ(RecordsHere(), 0u);
            EXPECT_TRUE(files_->Names().empty());
            // A finished resume leaves its outcome on the strip as any run does.
            EXPECT_EQ(window_->findChild<OutcomeLabel*>("verdictLabel")->text(), "1 deleted");
        } else {
            EXPECT_TRUE(Exists(dir_ / "~"));
            EXPECT_EQ(RecordsHere(), 1u);
            EXPECT_EQ(files_->Names(), std::vector<std::string>{"~"});
        }
        window_.reset();
    }
}

// "~" holds the recorded inode number, but not the recorded file (another
// size here, as a new file given the number after a removal by hand has):
// the window says so and offers nothing; the file stays as it is.
TEST_F(InterruptedDeleteTest, AnotherFileWithTheRecordedInodeNumberIsNotOffered) {
    Interrupt("diary.db");
    std::filesystem::resize_file(dir_ / "~", 4096);
    answer_ = kAnswerYes;
    Create();
    Show();
    QTRY_VERIFY_WITH_TIMEOUT(!questions_.empty(), 5000);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].toStdString(),
              dir_.path() +
                  "/~ holds another file than the one an interrupted delete left "
                  "there, so it is not finished from that delete's record; delete it "
                  "yourself if it is a leftover.");
    EXPECT_TRUE(Exists(dir_ / "~"));
    EXPECT_EQ(std::filesystem::file_size(dir_ / "~"), 4096u);
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"~"});
}

TEST_F(InterruptedDeleteTest, ALeftoverWithoutARecordIsListedAndItsConfirmationSaysWhatItIs) {
    WriteFile(dir_ / "~", "left over");
    WriteFile(dir_ / "plain", "plain");
    Create();
    window_->OpenPaths({dir_ / "~", dir_ / "plain"});
    Show();
    QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
    ASSERT_EQ(questions_.size(), 1u) << "a leftover without a record is not offered";
    EXPECT_TRUE(questions_[0].contains(
        QString::fromStdString(dir_ / "~") +
        QStringLiteral(" is what an interrupted delete left behind, perhaps partly "
                       "overwritten; deleting it finishes that delete.")))
        << questions_[0].toStdString();
    EXPECT_TRUE(Exists(dir_ / "~"));
}

// A finish that fails tells where the file stands as the record knows it:
// under its throwaway name, not "its own name", and overwritten whole where
// the record says every byte was flushed.
TEST(LeftoverState, AFailedFinishSpeaksOfTheThrowawayNameAndTheRecordedBytes) {
    const struct {
        FileState state;
        const char* name;
        bool all_flushed;
        FileState told;
    } cases[] = {
        {FileState::kOwnNamePartlyOverwritten, "~", false, FileState::kNamedLastPartlyOverwritten},
        {FileState::kOwnNameOverwritten, "~", false, FileState::kNamedLastOverwritten},
        {FileState::kOwnNameEmptied, "~~~~~~~~.~~~", false, FileState::kNamedFirstOverwritten},
        {FileState::kNamedLastPartlyOverwritten, "~", true, FileState::kNamedLastOverwritten},
        {FileState::kOwnNamePartlyOverwritten, "~~~~~~~~.~~~", true,
         FileState::kNamedFirstOverwritten},
        {FileState::kUnchanged, "~", true, FileState::kUnchanged},
        // A name of the user's own is the file's own name.
        {FileState::kOwnNamePartlyOverwritten, "diary.db", true,
         FileState::kOwnNamePartlyOverwritten},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftoverState(c.state, c.name, c.all_flushed), c.told)
            << c.name << " " << int(c.state) << " " << c.all_flushed;
    }
}

// The worker killed mid-pass: no guess at the name, but the file as the
// journal records it, and the offer to finish it at once; Yes destroys it.
TEST_F(InterruptedDeleteTest, AWorkerKilledMidFileIsToldAsTheJournalHasItAndFinishedAtOnce) {
    WriteFile(dir_ / "big.bin", std::string(130 << 20, 'x'));
    KillTheWorkerAtItsFirstFlush([&] {
        window_->OpenPaths({dir_ / "big.bin"});
        QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
    });
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[1].toStdString(),
              "The deleting process ended during the delete of " + (dir_ / "big.bin") +
                  ".\nIt is left in its directory as \"~\": at least 0 bytes of 130.00 MiB are "
                  "overwritten on the disk.\nFinish it now?");
    EXPECT_TRUE(errors_.empty()) << errors_.front().toStdString();
    EXPECT_FALSE(Exists(dir_ / "~"));
    EXPECT_FALSE(Exists(dir_ / "big.bin"));
    EXPECT_EQ(RecordsHere(), 0u);
    EXPECT_EQ(window_->findChild<OutcomeLabel*>("verdictLabel")->text(), "1 deleted");
}

// The worker killed in a folder's file, held at its first flush by the test
// program: the message names the folder, the file, where it is now and what
// is left, says how to finish the folder, and offers the file at once; Yes
// destroys it and the journal's record, the folder stays.
TEST_F(InterruptedDeleteTest, AWorkerKilledInAFolderIsToldAndItsFileOfferedAtOnce) {
    const std::string folder = dir_ / "doomed";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    WriteFile(folder + "/big.bin", std::string(130 << 20, 'x'));
    KillTheWorkerAtItsFirstFlush([&] {
        directories_->setCurrentIndex(directories_->model()->index(directories_->RowOf(folder), 0));
        directories_->setFocus();
        QTest::keyClick(directories_, Qt::Key_Delete);
    });
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[1].toStdString(),
              "The deleting process ended during the delete of " + folder +
                  ", at file 1 of 1: " + folder +
                  "/big.bin.\nIt is left in its directory as \"~\": at least 0 bytes of "
                  "130.00 MiB are overwritten on the disk.\nDestroyed: 0 of 1 file. "
                  "Left: 1 file, and the folders that hold them.\nDelete " +
                  folder + " again to destroy what is left.\nFinish the file left as \"~\" now?");
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(Exists(folder + "/~"));
    EXPECT_FALSE(Exists(folder + "/big.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    for (const JournalRecord& record : journal_.Interrupted(PosixFileServices()))
        EXPECT_NE(record.directory, folder) << "the journal keeps the finished file's record";
}

}  // namespace
}  // namespace tarnex
