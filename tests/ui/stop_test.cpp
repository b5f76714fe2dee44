// Stop in the progress window: after the file under way, or at once during a
// long pass; the outcome and the file list then say exactly what is where.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <future>
#include <iterator>

#include "app/run_services.h"
#include "core/delete_journal.h"
#include "tests/core/scripted_files.h"
#include "tests/ui/opened_window.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

using testing::Exists;
using testing::ScriptedFiles;
using testing::WriteFile;

// Reads in binary, so the bytes compare exactly. A file that cannot be opened gives an empty
// string, which differs from the contents expected below.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StopTest : public testing::OpenedWindowTest {
  protected:
    // A test that ends early on a failed ASSERT still lets go of a write that is being held.
    ~StopTest() override { Release(); }

    // Deletes through the procedure on this process's thread, held at the
    // nth write until the test has pressed Stop.
    void HoldAtWrite(int nth) {
        scripted_.BeforeCall("Write", nth, [this] {
            held_ = true;
            released_.wait_for(std::chrono::seconds(40));
        });
        MainWindow::Services services = Recording();
        services.delete_file = [this](const std::filesystem::path& path,
                                      const ProgressCallback& progress) {
            SecureDelete(path, generator_, scripted_, progress);
        };
        answer_ = kAnswerYes;
        stop_answer_ = kAnswerStopNow;
        Create(services);
    }
    // The same with the journal kept, as the worker keeps it, and `finish`
    // the answer to the offer to finish the file.
    void HoldAtWriteRecorded(int nth, Answer finish) {
        HoldAtWrite(nth);
        MainWindow::Services services = Recording();
        services.delete_file = [this](const std::filesystem::path& path,
                                      const ProgressCallback& progress) {
            JournalRecorder recorder(journal_, PosixFileServices());
            SecureDelete(path, generator_, scripted_, progress, nullptr, &recorder);
        };
        services.ask_user = [this, finish](const QString& text, MessageKind,
                                           DialogButtons buttons) {
            questions_.push_back(text);
            if (buttons & kStopNowButton) {
                return stop_answer_;
            }
            return text.endsWith("Finish it now?") ? finish : kAnswerYes;
        };
        Create(services);
    }
    // Stops a long pass of big.db, before later.txt, and answers the offer
    // to finish it with `finish`.
    void StopRecordedAndAnswer(Answer finish) {
        constexpr std::size_t kMiB = 1 << 20;
        WriteFile(dir_ / "big.db", std::string(200 * kMiB, 'x'));
        WriteFile(dir_ / "later.txt", "later");
        HoldAtWriteRecorded(3, finish);
        window_->OpenPaths({"big.db", "later.txt"});
        Show();
        DeleteAndStop();
        ASSERT_GE(questions_.size(), 3u) << questions_.back().toStdString();
        // The figure is the record's, which every later offer gives too.
        const QString& told = questions_[2];
        EXPECT_TRUE(told.startsWith(
            QString::fromStdString("Stopped during the overwrite of " + (dir_ / "big.db") +
                                   ".\nIt is left in its directory as \"~\": at least ")))
            << told.toStdString();
        EXPECT_TRUE(told.endsWith(QString::fromStdString(
            " of 200.00 MiB are overwritten on the disk.\nNot started, left as they were: " +
            (dir_ / "later.txt") + "\nFinish it now?")))
            << told.toStdString();
        for (const JournalRecord& record : journal_.Interrupted(PosixFileServices())) {
            if (record.directory == dir_.path()) {
                EXPECT_TRUE(told.contains(QLocale().formattedDataSize(qint64(record.flushed)) +
                                          " of 200.00 MiB"));
            }
        }
        EXPECT_TRUE(errors_.empty());
        EXPECT_EQ(Contents(dir_ / "later.txt"), "later");
        EXPECT_FALSE(Exists(dir_ / "big.db"));
    }
    std::size_t RecordsHere() const {
        std::size_t here = 0;
        for (const JournalRecord& record : journal_.Interrupted(PosixFileServices()))
            here += record.directory == dir_.path() ? 1 : 0;
        return here;
    }

    void Release() {
        if (!release_sent_) {
            release_sent_ = true;
            release_.set_value();
        }
    }
    // Presses Delete, then Stop once the progress window is up and the pass
    // is held; returns when the command has ended.
    void DeleteAndStop() {
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<ProgressWindow*>(widget);
                if (window && window->isVisible() && held_) {
                    watcher.stop();
                    QTest::mouseClick(window->findChild<QPushButton*>("stopButton"),
                                      Qt::LeftButton);
                    stop_taken_ = window->StopRequested();
                    Release();
                }
            }
        });
        watcher.start(10);
        QTimer::singleShot(testing::kWaitMs, &watcher, [this] { Release(); });
        QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
    }

    FillGenerator generator_;
    ScriptedFiles scripted_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    bool release_sent_ = false;
    std::atomic<bool> held_{false};
    bool stop_taken_ = false;
    // The window's own: what it offers to finish is what these tests leave.
    const DeleteJournal& journal_ = UserRunServices().journal();
};

TEST_F(StopTest, StopDuringTheFirstOfThreeFilesDeletesItAndLeavesTheOthers) {
    for (const char* name : {"a", "b", "c"}) {
        WriteFile(dir_ / name, std::string("contents of ") + name);
    }
    // The first write falls in "a", so Stop arrives before "b" and "c" are begun.
    HoldAtWrite(1);
    window_->OpenPaths({"a", "b", "c"});
    Show();
    DeleteAndStop();

    EXPECT_TRUE(stop_taken_);
    ASSERT_EQ(questions_.size(), 2u) << "a file this small needs no question to stop";
    EXPECT_EQ(questions_[1].toStdString(), "Stopped after 1 file of 3.\nDeleted: " + (dir_ / "a") +
                                               "\nNot started, left as they were: " + (dir_ / "b") +
                                               ", " + (dir_ / "c"));
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(Exists(dir_ / "a"));
    EXPECT_EQ(Contents(dir_ / "b"), "contents of b");
    EXPECT_EQ(Contents(dir_ / "c"), "contents of c");
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(StopTest, StopAtOnceDuringALongPassLeavesThePartlyOverwrittenFileAsTilde) {
    constexpr std::size_t kMiB = 1 << 20;
    // One repeated letter makes old contents easy to tell from new: a whole MiB of x is not to be
    // expected from the fill.
    const std::string original(200 * kMiB, 'x');
    WriteFile(dir_ / "big.db", original);
    WriteFile(dir_ / "later.txt", "later");
    // By the third write the pass is well under way, with earlier writes behind it.
    HoldAtWrite(3);
    window_->OpenPaths({"big.db", "later.txt"});
    Show();
    DeleteAndStop();

    EXPECT_TRUE(stop_taken_);
    ASSERT_EQ(questions_.size(), 3u);
    EXPECT_TRUE(questions_[1].startsWith("Stop at once?")) << questions_[1].toStdString();
    EXPECT_EQ(questions_[2].toStdString(),
              "Stopped during the overwrite of " + (dir_ / "big.db") +
                  ".\nIt is left in its directory as \"~\", partly overwritten: 64.00 MiB of "
                  "200.00 MiB are on the disk. Run \"tarnex --resume\" or delete \"~\" to finish "
                  "it.\nNot started, left as "
                  "they were: " +
                  (dir_ / "later.txt"));
    EXPECT_TRUE(errors_.empty()) << "a stop is not reported as a failure";
    EXPECT_FALSE(Exists(dir_ / "big.db"));
    const std::string left = Contents(dir_ / "~");
    // The bounds below are offsets into a file of the original length, so a shorter or longer one
    // ends the test here.
    ASSERT_EQ(left.size(), original.size());
    // At least what the message counts is overwritten; the step written
    // while the one before it was flushed may be too. The rest is not.
    const std::size_t first_old = left.find(std::string(kMiB, 'x'));
    EXPECT_GE(first_old, 64 * kMiB) << "the bytes said to be on the disk are not all overwritten";
    // A run of 1 MiB can start at 199 MiB at the latest, so more than the last MiB must still be
    // old. If no run is left, find gives npos, which is larger than the bound and fails here too.
    EXPECT_LT(first_old, original.size() - kMiB) << "the pass went on after the stop";
    EXPECT_EQ(Contents(dir_ / "later.txt"), "later");
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"later.txt", "~"}));
    // Stopping in the middle of a file must still close what was opened for it.
    EXPECT_TRUE(scripted_.open_descriptors.empty());
}

// With the journal's record of the file, the outcome names the file as it
// is now with the one figure the record keeps of what is on the disk, and
// offers at once to finish it: Yes destroys it, No leaves it and its record.
TEST_F(StopTest, AStopDuringALongPassOffersAtOnceToFinishTheRecordedFile) {
    StopRecordedAndAnswer(kAnswerYes);
    EXPECT_FALSE(Exists(dir_ / "~"));
    EXPECT_EQ(RecordsHere(), 0u);
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"later.txt"});
}

TEST_F(StopTest, DecliningToFinishLeavesTheFileAndItsRecord) {
    StopRecordedAndAnswer(kAnswerNo);
    EXPECT_EQ(std::filesystem::file_size(dir_ / "~"), 200u << 20);
    EXPECT_EQ(RecordsHere(), 1u);
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"later.txt", "~"}));
    // The window does not ask again about what it offered already.
    window_->OpenPaths({dir_.path()});
    EXPECT_EQ(questions_.size(), 3u);
    std::filesystem::remove(dir_ / "~");
    journal_.Interrupted(PosixFileServices());
}

}  // namespace
}  // namespace tarnex
