// The Delete command while a slow pass runs: the windows stay alive, the
// program stays closed to input, and the command ends as it always did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>

#include "app/delete_tally.h"
#include "app/directory_reader.h"
#include "tests/core/scripted_files.h"
#include "tests/ui/window_test_support.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/main_window.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

using testing::ClickRow;
using testing::Exists;
using testing::ScriptedFiles;
using testing::TempDir;
using testing::WriteFile;

ProgressWindow* VisibleProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ProgressWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Holds the pass at one write until the test lets it go.
class Gate {
  public:
    void Wait() { opened_.get_future().wait_for(std::chrono::seconds(40)); }
    void Open() {
        if (!open_.exchange(true))
            opened_.set_value();
    }

  private:
    std::promise<void> opened_;
    std::atomic<bool> open_{false};
};

class DeleteProgressTest : public ::testing::Test {
  protected:
    DeleteProgressTest() : previous_directory_(CurrentDirectory()) {
        WriteFile(dir_ / "big.bin", std::string(64 * 1024, 'x'));
        ChangeCurrentDirectory(dir_.path());
        // Small writes, so the pass has many steps to hold it at.
        files_.max_write = 4096;
    }
    ~DeleteProgressTest() override {
        gate_.Open();
        window_.reset();
        ChangeCurrentDirectory(previous_directory_);
    }

    void Open() {
        MainWindow::Services services;
        services.delete_file = [this](const std::filesystem::path& path,
                                      const ProgressCallback& progress) {
            if (quick_delete_) {
                progress(0, 1);
                std::filesystem::remove(path);
                progress(1, 1);
                return;
            }
            SecureDelete(path, generator_, files_, progress);
        };
        services.ask_user = [this](const QString&, MessageKind, DialogButtons) {
            ++dialogs_;
            return kAnswerYes;
        };
        services.show_error = [this](const QString& message, const QString&) {
            errors_.push_back(message);
        };
        services.now = [this] { return now_; };
        window_ = std::make_unique<MainWindow>(std::move(services));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        list_ = window_->findChild<FileListBox*>("fileList");
        ClickRow(list_, list_->RowOf("big.bin"));
        ASSERT_EQ(window_->SelectedPath(), dir_ / "big.bin");
    }

    // Clicks Delete; `watch` runs every few milliseconds while the command
    // runs, until it returns true. The click returns when the command ends.
    void DeleteWhile(const std::function<bool()>& watch) {
        QTimer watcher;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(testing::kWaitMs);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (watch() || std::chrono::steady_clock::now() > deadline) {
                watcher.stop();
                gate_.Open();
            }
        });
        watcher.start(10);
        QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
        watcher.stop();
    }

    TempDir dir_;
    std::string previous_directory_;
    FillGenerator generator_;
    ScriptedFiles files_;
    Gate gate_;
    QDateTime now_{QDate(1997, 12, 21), QTime(15, 7, 9)};
    std::unique_ptr<MainWindow> window_;
    FileListBox* list_ = nullptr;
    bool quick_delete_ = false;
    int dialogs_ = 0;
    std::vector<QString> errors_;
};

TEST_F(DeleteProgressTest, SlowDeleteShowsProgressKeepsTheClockAndRefusesInputAndClose) {
    Open();
    files_.BeforeCall("Write", 3, [this] { gate_.Wait(); });
    auto* time = window_->findChild<QLineEdit*>("timeEdit");
    bool window_seen = false;
    bool clock_ticked = false;
    bool close_refused = false;
    QString time_at_start;

    DeleteWhile([&] {
        ProgressWindow* window = VisibleProgressWindow();
        if (window == nullptr)
            return false;
        if (!window_seen) {
            window_seen = true;
            EXPECT_TRUE(window->isModal());
            // A file name is shown as it is, never read as markup.
            const auto* label = window->findChild<QLabel*>("fileLabel");
            EXPECT_TRUE(QString(label->text())
                            .remove(QLatin1Char('\n'))
                            .endsWith(QString::fromStdString(dir_ / "big.bin")));
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            time_at_start = time->text();
            now_ = now_.addSecs(1);
            // Neither a click on Delete nor a close may act during the pass.
            QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
            close_refused = !window_->close() && window_->isVisible();
        }
        clock_ticked = time->text() != time_at_start;
        return clock_ticked;
    });

    EXPECT_TRUE(window_seen);
    EXPECT_TRUE(clock_ticked) << "the clock stood still during the pass";
    EXPECT_TRUE(close_refused);
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(VisibleProgressWindow(), nullptr);
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(Exists(dir_ / "big.bin"));
    EXPECT_FALSE(Exists(dir_ / "~"));
    EXPECT_LT(list_->RowOf("big.bin"), 0);
    EXPECT_TRUE(window_->SelectedPath().empty());

    // Afterwards the window closes as usual, which ends the program.
    QSignalSpy closed(window_.get(), &MainWindow::Closed);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(DeleteProgressTest, AfterThePassTheWindowSaysTheFileIsBeingErased) {
    Open();
    bool counting = false;
    files_.BeforeCall("Write", 3, [&] {
        counting = true;
        gate_.Wait();
    });
    Gate erasing;
    files_.BeforeCall("Truncate", 1, [&] { erasing.Wait(); });
    QString during_pass, after_pass;
    bool busy = false;
    DeleteWhile([&] {
        ProgressWindow* window = VisibleProgressWindow();
        if (window == nullptr)
            return false;
        const auto* label = window->findChild<QLabel*>("fileLabel");
        if (during_pass.isEmpty()) {
            during_pass = label->text();
            EXPECT_FALSE(window->Erasing());
            gate_.Open();
            return false;
        }
        if (!window->Erasing())
            return false;
        after_pass = label->text();
        busy = window->findChild<QProgressBar*>("progressBar")->maximum() == 0;
        erasing.Open();
        return true;
    });
    erasing.Open();
    EXPECT_TRUE(counting);
    EXPECT_TRUE(during_pass.startsWith("Overwriting ")) << during_pass.toStdString();
    EXPECT_TRUE(after_pass.startsWith(QString::fromUtf8("Erasing\u2026 ")))
        << after_pass.toStdString();
    EXPECT_TRUE(busy) << "the bar still counts bytes";
    EXPECT_FALSE(Exists(dir_ / "big.bin"));
}

TEST(ProgressWindowTest, GrowsWithALongPathUpToHalfTheScreen) {
    const QString path = "/home/someone/" + QString("archive/").repeated(40) + "movie.mkv";
    ProgressWindow window(path);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* label = window.findChild<QLabel*>("fileLabel");
    const QStringList lines = label->text().split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), "Overwriting " + path);
    for (const QString& line : lines) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line.trimmed()),
                  std::min(MessageWrapWidth(), label->contentsRect().width()));
    }
    EXPECT_GE(label->height(), lines.size() * label->fontMetrics().lineSpacing());
    EXPECT_LE(window.width(), MessageWrapWidth());

    // A short name keeps the designed width.
    ProgressWindow small("/tmp/a");
    small.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    EXPECT_EQ(small.size(), QSize(320, 82));
}

TEST(ProgressWindowTest, TellsTheRunsBytesAndOnceSteadyTheRateAndTimeLeft) {
    constexpr std::uint64_t kMiB = 1 << 20;
    ProgressWindow window({"a (file 1 of 2)", "b (file 2 of 2)"}, nullptr, {});
    qint64 now = 0;
    window.SetElapsedClock([&] { return now; });
    const auto* rate = window.findChild<QLabel*>("rateLabel");
    const auto* run = window.findChild<QProgressBar*>("runProgressBar");
    DeleteTally tally(2);
    DeleteEvent started;
    started.kind = DeleteEvent::Kind::kStarted;
    started.entries = 2;
    started.entry_bytes = 600 * kMiB;
    started.run_bytes = 1000 * kMiB;
    tally.Apply(started);
    for (int second = 0; second <= 4; ++second) {
        now = second * 1000;
        DeleteEvent progress;
        progress.kind = DeleteEvent::Kind::kProgress;
        progress.entry_bytes = progress.run_bytes = std::uint64_t(second) * 100 * kMiB;
        tally.Apply(progress);
        window.Show(tally);
        if (second < 3) {
            EXPECT_TRUE(rate->text().isEmpty()) << "not steady yet: " << rate->text().toStdString();
        }
    }
    EXPECT_EQ(rate->text().toStdString(), "100.00 MiB/s, about 6 s left");
    EXPECT_FALSE(run->isHidden());
    EXPECT_EQ(run->text().toStdString(), "All 2 files: 400.00 MiB of 1,000.00 MiB");
    EXPECT_EQ(run->value(), run->maximum() * 4 / 10);
}

// A folder's run: each file named as it comes, escaped, with where it is in
// the tree; Stop waits for the file under way however long its pass is.
TEST(ProgressWindowTest, AFolderNamesEachFileAsItComesAndStopsAfterIt) {
    struct Run : DeleteRun {
        int after_file = 0, now = 0;
        void StopAfterFile() override { ++after_file; }
        void StopNow() override { ++now; }
        void Wait() override {}
    } run;
    int asked = 0;
    ProgressWindow window({"/d/tree"}, &run, [&](const QString&, MessageKind, DialogButtons) {
        ++asked;
        return kAnswerYes;
    });
    window.SetFolder(true);
    const auto* label = window.findChild<QLabel*>("fileLabel");
    DeleteTally tally(1);
    DeleteEvent started;
    started.kind = DeleteEvent::Kind::kStarted;
    started.entries = 1;
    started.entry_bytes = started.run_bytes = 8ull << 30;
    tally.Apply(started);
    DeleteEvent item;
    item.kind = DeleteEvent::Kind::kItem;
    item.item = 2;
    item.items = 5;
    item.item_path = "/d/tree/odd\nname";
    tally.Apply(item);
    DeleteEvent progress;
    progress.kind = DeleteEvent::Kind::kProgress;
    progress.entry_bytes = progress.run_bytes = 1ull << 30;
    tally.Apply(progress);
    window.Show(tally);
    EXPECT_TRUE(label->text().contains("/d/tree/odd\\nname (file 2 of 5)"))
        << label->text().toStdString();
    window.findChild<QPushButton*>("stopButton")->click();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(run.after_file, 1);
    EXPECT_EQ(run.now, 0);
}

// During a long pass Stop, Esc and the close box all ask; Continue (Esc's
// answer) takes nothing back, and only Stop Now cuts the file short.
TEST(ProgressWindowTest, StopDuringALongPassAsksAndContinueTakesItBack) {
    struct Run : DeleteRun {
        int after_file = 0, now = 0;
        void StopAfterFile() override { ++after_file; }
        void StopNow() override { ++now; }
        void Wait() override {}
    };
    struct Case {
        const char* how;
        Answer answer;
        int after_file, now;
    };
    const Case cases[] = {
        {"continue", kAnswerContinue, 0, 0},
        {"closed", kAnswerClosed, 0, 0},
        {"after this file", kAnswerAfterThisFile, 1, 0},
        {"stop now", kAnswerStopNow, 0, 1},
    };
    for (const Case& c : cases) {
        for (const char* way : {"button", "Esc", "close box"}) {
            SCOPED_TRACE(std::string(c.how) + " by " + way);
            Run run;
            DialogButtons asked_with;
            int asked = 0;
            ProgressWindow window({"/d/a.bin", "/d/b.bin"}, &run,
                                  [&](const QString&, MessageKind, DialogButtons buttons) {
                                      ++asked;
                                      asked_with = buttons;
                                      return c.answer;
                                  });
            DeleteTally tally(2);
            DeleteEvent started;
            started.kind = DeleteEvent::Kind::kStarted;
            started.entries = 2;
            started.entry_bytes = started.run_bytes = 1ull << 30;
            tally.Apply(started);
            window.Show(tally);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            if (std::string(way) == "button") {
                window.findChild<QPushButton*>("stopButton")->click();
            } else if (std::string(way) == "Esc") {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else {
                window.windowHandle()->close();
            }
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(asked_with, kStopNowButton | kAfterThisFileButton | kContinueButton);
            EXPECT_EQ(run.after_file, c.after_file);
            EXPECT_EQ(run.now, c.now);
            EXPECT_TRUE(window.isVisible()) << "the window goes only when the run has ended";
            EXPECT_EQ(window.StopRequested(), c.after_file + c.now > 0);
        }
    }
}

TEST_F(DeleteProgressTest, QuickDeleteShowsNoProgressWindow) {
    // A delete that ends at once, without the disk's flush times, so that a
    // busy machine cannot stretch it past the window's delay.
    quick_delete_ = true;
    Open();
    bool window_seen = false;
    DeleteWhile([&] {
        window_seen = window_seen || VisibleProgressWindow() != nullptr;
        return false;
    });
    EXPECT_FALSE(window_seen);
    EXPECT_FALSE(Exists(dir_ / "big.bin"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DeleteProgressTest, FailureInTheMiddleOfThePassShowsTheErrorAndListsTheFileUnderItsNewName) {
    Open();
    files_.BeforeCall("Write", 3, [this] { gate_.Wait(); });
    files_.FailAt("Write", 3, EIO);
    bool window_seen = false;
    DeleteWhile([&] { return window_seen = VisibleProgressWindow() != nullptr; });

    EXPECT_TRUE(window_seen);
    EXPECT_EQ(VisibleProgressWindow(), nullptr);
    EXPECT_EQ(errors_, std::vector<QString>{"I/O error 5"});
    // The list is re-read after a failure too: the file now lies half
    // overwritten under the last throwaway name.
    EXPECT_LT(list_->RowOf("big.bin"), 0);
    EXPECT_GE(list_->RowOf("~"), 0);
    EXPECT_TRUE(Exists(dir_ / "~"));
    EXPECT_TRUE(files_.open_descriptors.empty());
}

}  // namespace
}  // namespace tarnex
