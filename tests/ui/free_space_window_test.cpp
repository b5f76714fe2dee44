// The window of the free-space wipe with the fill replaced: it asks first,
// shows the progress while the window's thread stays free, stops at once,
// and says what was and was not reached.
#include "ui/windows/free_space_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "tests/ui/window_test_support.h"

namespace tarnex {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

// A volume with 120 MiB free, of which 100 MiB are available and reachable. The journal flag is
// what brings the remark about the journal into the question.
FreeSpaceSurvey Ext4Survey() {
    FreeSpaceSurvey survey;
    survey.file_system = "ext4";
    survey.free_bytes = 120 * kMiB;
    survey.available_bytes = 100 * kMiB;
    survey.reachable_bytes = 100 * kMiB;
    survey.journal = true;
    return survey;
}

FreeSpaceWindow::Services FakeServices(
    FreeSpaceSurvey survey, std::function<FreeSpaceOutcome(const FreeSpaceFillOptions&)> fill) {
    FreeSpaceWindow::Services services;
    services.survey = [survey](const std::string&) { return survey; };
    services.estimate_rate = [](const std::string&, const FreeSpaceSurvey&) {
        return FillRateEstimate{50.0 * kMiB, QStringLiteral("measured")};
    };
    services.fill = [fill](const std::string&, const FreeSpaceFillOptions& options) {
        return fill(options);
    };
    JournalSurvey journal;
    journal.file_system = "ext4";
    journal.reach = JournalReach::kInternal;
    journal.size_bytes = 32 * kMiB;
    journal.size_read = true;
    services.journal_estimate = [journal](const std::string&) {
        return std::make_pair(journal, std::chrono::nanoseconds(std::chrono::seconds(3)));
    };
    services.journal_pass = [journal](const std::string&, const JournalPassOptions& options) {
        options.progress(16 * kMiB, 32 * kMiB, 80.0 * kMiB);
        JournalPassOutcome outcome;
        outcome.survey = journal;
        outcome.method = JournalMethod::kMetadataRounds;
        outcome.bytes_written = outcome.bytes_target = 32 * kMiB;
        outcome.read_back = true;
        outcome.bytes_read = 32 * kMiB;
        return outcome;
    };
    return services;
}

QString Text(FreeSpaceWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("textLabel"))->text();
}

// Finds a button by its label among those visible at the moment, and returns null otherwise. A
// hidden button does not count, so the result also tells which step the window is at.
QPushButton* Button(FreeSpaceWindow& window, const QString& text) {
    for (QAbstractButton* button :
         window.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
        if (button->text() == text && button->isVisible())
            return static_cast<QPushButton*>(button);
    }
    return nullptr;
}

TEST(FreeSpaceWindow, AsksThenShowsProgressAndStopsAtOnce) {
    std::atomic<bool> saw_stop{false};
    FreeSpaceWindow window("/mnt/data",
                           FakeServices(Ext4Survey(), [&](const FreeSpaceFillOptions& options) {
                               options.progress(25 * kMiB, 100 * kMiB, 50.0 * kMiB);
                               // Runs until the window asks it to stop, as a real fill would.
                               while (!options.stop->load())
                                   std::this_thread::yield();
                               saw_stop = true;
                               FreeSpaceOutcome outcome;
                               outcome.stopped = true;
                               outcome.bytes_overwritten = 25 * kMiB;
                               return outcome;
                           }));
    QSignalSpy asking(&window, &FreeSpaceWindow::Asking);
    QSignalSpy finished(&window, &FreeSpaceWindow::Finished);
    window.show();
    ASSERT_TRUE(asking.wait(5000));
    EXPECT_TRUE(Text(window).contains(QStringLiteral("may see \"disk full\"")));
    EXPECT_TRUE(Text(window).contains(QStringLiteral("expected to take about 2 s")));
    EXPECT_TRUE(Text(window).contains(
        QStringLiteral("Then its journal (32.0 MiB), which keeps the names of deleted files")));
    EXPECT_TRUE(Text(window).contains(QStringLiteral("that is expected to take about 3 s")));
    EXPECT_FALSE(Text(window).contains(QStringLiteral("Not reached: the file system's journal")));

    QPushButton* wipe = Button(window, QStringLiteral("&Wipe Free Space"));
    ASSERT_NE(wipe, nullptr);
    // Enter answers the button drawn as the default.
    EXPECT_TRUE(wipe->isDefault());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == wipe, testing::kWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 250, testing::kWaitMs);
    EXPECT_TRUE(bar->format().contains(QStringLiteral("25.0 MiB of 100.0 MiB")));

    QPushButton* stop = Button(window, QStringLiteral("&Stop"));
    ASSERT_NE(stop, nullptr);
    stop->click();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(saw_stop);
    EXPECT_TRUE(Text(window).startsWith(QStringLiteral("Stopped: 25.0 MiB")));
    EXPECT_TRUE(window.isVisible()) << "the outcome stays until closed";
    QPushButton* close = Button(window, QStringLiteral("&Close"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == close, testing::kWaitMs);
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

TEST(FreeSpaceWindow, SaysWhatWasNotReachedOrWhyItRefused) {
    struct Case {
        const char* what;
        FreeSpaceSurvey survey;
        const char* shown;
    };
    FreeSpaceSurvey network = Ext4Survey();
    network.network = true;
    FreeSpaceSurvey memory = Ext4Survey();
    memory.memory = true;
    const Case cases[] = {
        {"done as a user", Ext4Survey(), "4.5 MiB reserved for the superuser"},
        {"and round the journal", Ext4Survey(),
         "journal: overwritten; read back 32.0 MiB from the device."},
        {"network", network, "It is on a network file system"},
        {"memory", memory, "It is on a file system in memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreeSpaceWindow window(
            "/mnt/data", FakeServices(c.survey, [&](const FreeSpaceFillOptions&) {
                FreeSpaceOutcome outcome;
                outcome.before = c.survey;
                outcome.reached_full = true;
                outcome.bytes_overwritten = 100 * kMiB;
                outcome.free_when_full = outcome.reserved_not_reached = 4608 * 1024;
                return outcome;
            }));
        QSignalSpy asking(&window, &FreeSpaceWindow::Asking);
        QSignalSpy finished(&window, &FreeSpaceWindow::Finished);
        window.show();
        if (FreeSpaceRefusalText(c.survey).isEmpty()) {
            ASSERT_TRUE(asking.wait(5000));
            Button(window, QStringLiteral("&Wipe Free Space"))->click();
        }
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
        EXPECT_TRUE(Text(window).contains(QString::fromUtf8(c.shown)))
            << Text(window).toStdString();
        EXPECT_NE(Button(window, QStringLiteral("&Close")), nullptr);
    }
}

}  // namespace
}  // namespace tarnex
