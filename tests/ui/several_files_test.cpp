// Several selected files: one confirmation, then one delete after another
// through the same procedure, stopping at the first failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <future>
#include <iterator>

#include "app/delete_list.h"
#include "app/run_services.h"
#include "app/texts/delete_texts.h"
#include "tests/ui/opened_window.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

using testing::Exists;
using testing::WriteFile;

// Reads in binary so that the bytes compare exactly. A file that can't be opened gives an empty
// string, the same as an empty file, so callers compare with text that isn't empty.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SeveralFilesTest : public testing::OpenedWindowTest {
  protected:
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates,
    // so the click goes there. The window must be shown first, or the row may have no valid place
    // to click.
    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect rect = files_->visualRect(files_->model()->index(row, 0));
        ASSERT_TRUE(rect.isValid()) << "row " << row << " is not shown";
        QTest::mouseClick(files_->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // The click returns after the whole run, confirmation included, so tests can check the outcome
    // on the next line.
    void PressDelete() {
        QTest::mouseClick(window_->findChild<SpeedButton*>("deleteButton"), Qt::LeftButton);
    }
    // No throwaway names are left in the directory.
    void ExpectNoLeftovers() {
        EXPECT_FALSE(Exists(dir_ / "~"));
        EXPECT_FALSE(Exists(dir_ / "~~~~~~~~.~~~"));
    }
};

TEST_F(SeveralFilesTest, CtrlAndShiftClicksSelectSeveralAndAPlainClickOne) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        WriteFile(dir_ / name);
    }
    Create();
    Show();
    // Builds full paths, since FileNames reports the selection with its directory.
    const auto paths = [this](std::initializer_list<const char*> names) {
        std::vector<std::string> result;
        for (const char* name : names) {
            result.push_back(dir_ / name);
        }
        return result;
    };

    Click(0);
    Click(2, Qt::ControlModifier);
    EXPECT_EQ(files_->FileNames(), paths({"a", "c"}));
    EXPECT_EQ(window_->SelectedPath(), dir_ / "a");
    // Shift extends from the last click; Ctrl keeps what was selected and
    // takes a selected entry out again.
    Click(4, Qt::ShiftModifier);
    // The last click was on row 2, so Shift adds rows 2 to 4, which are c, d and e; "a" stays from
    // the first click.
    EXPECT_EQ(files_->FileNames(), paths({"a", "c", "d", "e"}));
    Click(0, Qt::ControlModifier);
    EXPECT_EQ(files_->FileNames(), paths({"c", "d", "e"}));
    Click(1);
    EXPECT_EQ(files_->FileNames(), paths({"b"}));
    EXPECT_EQ(window_->SelectedPath(), dir_ / "b");
}

TEST_F(SeveralFilesTest, OneConfirmationListsTheFilesAndTheirFindingsThenDeletesThemAll) {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) {
        // The zero padding makes alphabetical order match the numbers. Without it f10 would sort
        // before f2, and the list in the question would not follow the order of `names`.
        names.push_back("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        WriteFile(dir_ / names.back(), std::string(3000, char('a' + i)));
        Finding disk(FindingKind::kSolidState);
        disk.names = {"nvme0n1"};
        // Keyed by full path, since the recording storage check looks findings up by the paths it
        // is handed.
        findings_[dir_ / names.back()] = {disk};
    }
    // Only two files get this second finding, while the solid-state one is on all twelve. That
    // tests both wordings: a finding shared by all has no count, a partial one ends in "(2 of 12
    // files: f03, f07)".
    Finding attributes(FindingKind::kAttributes);
    attributes.names = {"user.origin"};
    findings_[dir_ / "f03"].push_back(attributes);
    findings_[dir_ / "f07"].push_back(attributes);
    WriteFile(dir_ / "keep.txt", "stays");
    answer_ = kAnswerYes;
    Create();
    window_->OpenPaths(names);
    Show();
    ASSERT_EQ(files_->FileNames().size(), 12u);

    PressDelete();

    // The question names at most ten files and counts the rest, here 12 - 10 = 2. The findings
    // come after the list, merged so that each appears once and not per file.
    QString expected = "Delete.. 12 files";
    for (int i = 0; i < 10; ++i) {
        expected += "\n" + QString::fromStdString(dir_ / names[i]);
    }
    expected +=
        "\nand 2 more\n"
        "\n\u2022 These files are on a solid-state drive (nvme0n1): it may keep the old "
        "contents in cells that are no longer in use."
        "\n\u2022 These files have extended attributes (user.origin): they are not "
        "overwritten. (2 of 12 files: f03, f07)";
    EXPECT_EQ(questions_, std::vector<QString>{expected});
    for (const std::string& name : names) {
        EXPECT_FALSE(Exists(dir_ / name)) << name;
    }
    // A file next to the selected ones must come through with its contents intact, not merely
    // still exist.
    EXPECT_EQ(Contents(dir_ / "keep.txt"), "stays");
    ExpectNoLeftovers();
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"keep.txt"});
    EXPECT_TRUE(window_->SelectedPath().empty());
}

TEST_F(SeveralFilesTest, DeclinedConfirmationDeletesNone) {
    WriteFile(dir_ / "a");
    WriteFile(dir_ / "b");
    Create();
    window_->OpenPaths({"a", "b"});
    Show();
    PressDelete();
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(questions_[0].startsWith("Delete.. 2 files\n"));
    EXPECT_TRUE(Exists(dir_ / "a") && Exists(dir_ / "b"));
    // Declining also drops the selection, although both files are still there.
    EXPECT_TRUE(files_->FileNames().empty());
}

TEST_F(SeveralFilesTest, FirstFailureStopsTheRunAndSaysWhichFileAndHowManyBefore) {
    for (const char* name : {"a", "b", "c", "d"}) {
        WriteFile(dir_ / name, std::string("contents of ") + name);
    }
    std::vector<std::string> attempted;
    MainWindow::Services services = Recording();
    services.delete_file = [&](const std::filesystem::path& path,
                               const ProgressCallback& progress) {
        attempted.push_back(path.string());
        if (path == dir_ / "c") {
            FileError error(error_code::kAccessDenied, "File access denied", "renameat2",
                            FileState::kUnchanged);
            error.set_system_error(EPERM);
            error.set_step(DeleteStep::kRename);
            throw error;
        }
        SecureDelete(UserRunServices(), path, progress);
    };
    // The check before the question found why: the box names that cause,
    // not the system's guesses.
    Finding immutable;
    immutable.refusal = DeleteRefusal(DeleteObstacle::kFileImmutable);
    findings_[dir_ / "c"] = {immutable};
    answer_ = kAnswerYes;
    Create(services);
    window_->OpenPaths({"a", "b", "c", "d"});
    Show();

    PressDelete();

    EXPECT_EQ(attempted, (std::vector<std::string>{dir_ / "a", dir_ / "b", dir_ / "c"}));
    EXPECT_EQ(errors_, std::vector<QString>{QString::fromStdString(
                           "Could not delete " + (dir_ / "c") +
                           ": File access denied\nIt was file 3 of 4; the 2 files before it "
                           "were deleted, the one after it was left alone")});
    // Below it the cause found and where the failed file stands, which is
    // not where the run stands.
    EXPECT_EQ(states_, std::vector<QString>{
                           "This file is immutable (chattr +i), so it cannot be overwritten, "
                           "renamed or removed. It happened while the file was renamed to a "
                           "temporary name.\nThis file was left as it was."});
    // The list is read again after the failure: it shows what is left.
    EXPECT_EQ(window_->findChild<FileListBox*>("fileList")->Names(),
              (std::vector<std::string>{"c", "d"}));
    EXPECT_FALSE(Exists(dir_ / "a"));
    EXPECT_FALSE(Exists(dir_ / "b"));
    EXPECT_EQ(Contents(dir_ / "c"), "contents of c");
    EXPECT_EQ(Contents(dir_ / "d"), "contents of d");
    ExpectNoLeftovers();
}

TEST_F(SeveralFilesTest, FailureOfTheFirstFileDeletesNoneOfTheOthers) {
    WriteFile(dir_ / "a", "A");
    WriteFile(dir_ / "b", "B");
    MainWindow::Services services = Recording();
    services.delete_file = [](const std::filesystem::path&, const ProgressCallback&) {
        // Fails on whichever file comes first, which gives the other form of the message: for file
        // 1 of 2 it says "none was deleted before it" in place of a count.
        throw FileError(error_code::kDiskFull, "Disk full");
    };
    answer_ = kAnswerYes;
    Create(services);
    window_->OpenPaths({"a", "b"});
    Show();
    PressDelete();
    EXPECT_EQ(errors_, std::vector<QString>{QString::fromStdString(
                           "Could not delete " + (dir_ / "a") +
                           ": Disk full\nIt was file 1 of 2; none was deleted before it, the one "
                           "after it was left alone")});
    EXPECT_EQ(Contents(dir_ / "a"), "A");
    EXPECT_EQ(Contents(dir_ / "b"), "B");
}

// An editor saves over the second file while the question waits: the worker
// deletes the first, destroys the second as it was confirmed (held open since
// the question) and leaves its new version as it is, says so, and does not
// start the third.
TEST_F(SeveralFilesTest, AFileSavedOverWhileTheQuestionWaitsKeepsItsNewVersion) {
    for (const char* name : {"a", "doc.txt", "e"}) {
        WriteFile(dir_ / name, std::string("confirmed ") + name);
    }
    MainWindow::Services services = Recording();
    services.ask_user = [this](const QString& text, MessageKind, DialogButtons) {
        questions_.push_back(text);
        WriteFile(dir_ / ".doc.new", "the new version");
        std::filesystem::rename(dir_ / ".doc.new", dir_ / "doc.txt");
        return kAnswerYes;
    };
    Create(services);
    window_->OpenPaths({"a", "doc.txt", "e"});
    Show();
    PressDelete();

    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(errors_[0].startsWith(
        QString::fromStdString("Could not delete " + (dir_ / "doc.txt") + ": File access denied")))
        << errors_[0].toStdString();
    EXPECT_TRUE(states_[0].contains("saved a new file under the file's name"))
        << states_[0].toStdString();
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_FALSE(Exists(dir_ / "a"));
    EXPECT_EQ(Contents(dir_ / "doc.txt"), "the new version");
    EXPECT_EQ(Contents(dir_ / "e"), "confirmed e");
    ExpectNoLeftovers();
}

// Past the files a run holds open, a file has its look alone: saved over
// while the question waits, it is refused with its new version kept, and
// since the file confirmed may be in the free blocks now, the window offers
// the free-space wipe.
TEST_F(SeveralFilesTest, PastTheFilesHeldASavedOverFileIsRefusedAndTheWipeOffered) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < FilesToHold(); ++i) {
        names.push_back("a" + std::to_string(1000 + i));
        WriteFile(dir_ / names.back());
    }
    names.push_back("zdoc.txt");
    WriteFile(dir_ / "zdoc.txt", "confirmed");
    MainWindow::Services services = Recording();
    services.ask_user = [this](const QString& text, MessageKind, DialogButtons) {
        questions_.push_back(text);
        if (questions_.size() > 1) {
            return kAnswerNo;
        }
        WriteFile(dir_ / ".doc.new", "the new version");
        std::filesystem::rename(dir_ / ".doc.new", dir_ / "zdoc.txt");
        return kAnswerYes;
    };
    Create(services);
    window_->OpenPaths(names);
    Show();
    PressDelete();

    ASSERT_EQ(states_.size(), 1u);
    EXPECT_TRUE(states_[0].contains("another file than the one confirmed"))
        << states_[0].toStdString();
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[1], WipeFreeSpaceQuestion(dir_.path()));
    EXPECT_EQ(Contents(dir_ / "zdoc.txt"), "the new version");
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"zdoc.txt"});
    ExpectNoLeftovers();
}

// A long run shows one progress window that names the file and its place.
TEST_F(SeveralFilesTest, ProgressWindowSaysWhichFileOfHowMany) {
    WriteFile(dir_ / "a");
    WriteFile(dir_ / "b");
    std::promise<void> seen;
    std::shared_future<void> released = seen.get_future().share();
    MainWindow::Services services = Recording();
    services.delete_file = [released](const std::filesystem::path& path,
                                      const ProgressCallback& progress) {
        progress(0, 1);
        if (path.filename() == "b") {
            released.wait_for(std::chrono::seconds(40));
        }
        std::filesystem::remove(path);
        progress(1, 1);
    };
    answer_ = kAnswerYes;
    Create(services);
    window_->OpenPaths({"a", "b"});
    Show();

    QString label;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<ProgressWindow*>(widget);
            if (progress && progress->isVisible() && label.isEmpty()) {
                label = progress->findChild<QLabel*>("fileLabel")->text();
                if (label.endsWith("(file 2 of 2)")) {
                    watcher.stop();
                    seen.set_value();
                } else {
                    label.clear();
                }
            }
        }
    });
    watcher.start(10);
    QTimer::singleShot(testing::kWaitMs, &watcher, [&] {
        if (watcher.isActive()) {
            watcher.stop();
            seen.set_value();
        }
    });
    PressDelete();

    EXPECT_EQ(label, QString::fromStdString("Overwriting " + (dir_ / "b") + " (file 2 of 2)"));
    EXPECT_FALSE(Exists(dir_ / "a") || Exists(dir_ / "b"));
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace tarnex

namespace tarnex {
namespace {

// A long run that ends while the user is elsewhere is told on the desktop;
// a short one, or one watched in the active window, is not.
TEST_F(SeveralFilesTest, ALongRunThatEndsUnwatchedIsAnnouncedOnTheDesktop) {
    struct Case {
        const char* what;
        int seconds;
        bool failing;
        std::vector<QString> notices;
    };
    // The seconds are per file and there are two files: 11 makes a run of 22 seconds, 4 one of 8.
    // In the failing case the clock moves before the throw, so that run also lasts 22.
    const Case cases[] = {
        {"long", 11, false, {"Deleted 2 files"}},
        {"short", 4, false, {}},
        {"long and failed", 11, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir_ / "a");
        WriteFile(dir_ / "b");
        QDateTime now(QDate(2026, 12, 23), QTime(10, 0));
        std::vector<QString> notices;
        MainWindow::Services services = Recording();
        // The clock moves only inside delete_file, so the length of a run is exact and the test
        // doesn't wait for it.
        services.now = [&] { return now; };
        services.notify = [&](const QString& text) { notices.push_back(text); };
        services.delete_file = [&](const std::filesystem::path& path, const ProgressCallback&) {
            now = now.addSecs(c.seconds);
            if (c.failing && path.filename() == "b") {
                throw FileError(error_code::kAccessDenied, "File access denied");
            }
            std::filesystem::remove(path);
        };
        answer_ = kAnswerYes;
        Create(services);
        window_->OpenPaths({"a", "b"});
        // Never shown, so never the active window.
        emit files_->DeleteRequested();
        std::vector<QString> expected = c.notices;
        // A long run that fails is announced too, with the same text as its error box. The check
        // for an empty list keeps back() from being called on nothing.
        if (c.failing) {
            expected = {errors_.empty() ? QString() : errors_.back()};
        }
        EXPECT_EQ(notices, expected);
        // A failed run leaves "b" behind. Removing a file that is already gone is no error here,
        // so the same cleanup serves all cases.
        std::filesystem::remove(dir_ / "a");
        std::filesystem::remove(dir_ / "b");
        errors_.clear();
    }
}

}  // namespace
}  // namespace tarnex
