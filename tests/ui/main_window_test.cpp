#include "ui/windows/main_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "app/directory_reader.h"
#include "app/report_check.h"
#include "app/run_services.h"
#include "core/secure_delete.h"
#include "tests/ui/window_test_support.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/outcome_label.h"
#include "ui/widgets/speed_button.h"

namespace tarnex {
namespace {

using testing::ClickRow;
using testing::DoubleClickRow;
using testing::Exists;
using testing::PressKey;
using testing::TempDir;
using testing::WhenModalShown;
using testing::WriteFile;

// One question as the window put it to ask_user, kept so that a test can check the wording, kind
// and buttons after the command has run.
struct Shown {
    QString text;
    MessageKind type;
    DialogButtons buttons;
};

// The main window opened on a temporary directory, with the dialogs replaced
// by recorders unless a test asks for the real ones.
class MainWindowTest : public ::testing::Test {
  protected:
    // The current directory changes before a window exists, because Open is told no directory and
    // the tests expect the window to list dir_. The old one is read in the initializer, before the
    // body changes it.
    MainWindowTest() : previous_directory_(CurrentDirectory()) {
        WriteFile(dir_ / "a.txt");
        ChangeCurrentDirectory(dir_.path());
    }
    // The window has to go first. Members are destroyed in reverse order of declaration, so
    // without the reset the recorders declared after window_ would be gone while the window still
    // held lambdas that write to them. The current directory is put back while dir_ still exists.
    ~MainWindowTest() override {
        window_.reset();
        ChangeCurrentDirectory(previous_directory_);
    }

    // Creates and shows the window; the services not set here are recorders.
    // The storage check reports `findings_` unless the real one is asked for:
    // the real one's findings depend on the disks of the machine.
    void Open(MainWindow::Services services = {}, bool real_dialog = false,
              bool real_check = false) {
        if (!real_check && !services.check_storage) {
            services.check_storage = [this](const std::vector<std::string>& paths) {
                checked_.insert(checked_.end(), paths.begin(), paths.end());
                return std::vector<std::vector<Finding>>(paths.size(), findings_);
            };
        }
        if (!real_dialog && !services.ask_user) {
            services.ask_user = [this](const QString& text, MessageKind type,
                                       DialogButtons buttons) {
                shown_.push_back({text, type, buttons});
                return answer_;
            };
        }
        if (!services.free_space.journal_estimate) {
            services.free_space.journal_estimate = [](const std::string&) {
                return std::make_pair(JournalSurvey{}, std::chrono::nanoseconds(0));
            };
            services.free_space.journal_pass = [](const std::string&, const JournalPassOptions&) {
                return JournalPassOutcome{};
            };
        }
        if (!services.free_space.survey) {
            // The free-space window looks at the file system off the window's thread.
            services.free_space.survey = [this](const std::string& directory) {
                const std::lock_guard lock(surveyed_mutex_);
                surveyed_.push_back(directory);
                return FreeSpaceSurvey{};
            };
            services.free_space.estimate_rate = [](const std::string&, const FreeSpaceSurvey&) {
                return FillRateEstimate{};
            };
        }
        if (!services.show_error) {
            services.show_error = [this](const QString& message, const QString& state) {
                errors_.push_back(message);
                states_.push_back(state);
            };
        }
        window_ = std::make_unique<MainWindow>(std::move(services));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        files_ = window_->findChild<FileListBox*>("fileList");
        directories_ = window_->findChild<DirectoryListBox*>("directoryList");
        delete_ = window_->findChild<SpeedButton*>("deleteButton");
        ASSERT_TRUE(files_ && directories_ && delete_);
    }

    // Clicks the row as a user would and then checks that the window took it for the selected
    // path. It expects that path in dir_ itself, so it cannot be used after another directory has
    // been opened.
    void Select(const std::string& name) {
        const int row = files_->RowOf(name);
        ASSERT_GE(row, 0) << name << " is not listed";
        ClickRow(files_, row);
        ASSERT_EQ(window_->SelectedPath(), dir_ / name);
    }

    // Looks at the list as it stands and not at the disk, which is how the tests tell a list that
    // was re-read from one that was not.
    bool Listed(const std::string& name) const { return files_->RowOf(name) >= 0; }

    TempDir dir_;
    std::string previous_directory_;
    std::unique_ptr<MainWindow> window_;
    // These three belong to window_ and are valid only while it lives; each Open sets them anew.
    FileListBox* files_ = nullptr;
    DirectoryListBox* directories_ = nullptr;
    SpeedButton* delete_ = nullptr;
    std::vector<Shown> shown_;
    std::vector<QString> errors_;
    std::vector<QString> states_;
    // Returned by the recording ask_user for every question, whichever buttons it offers. It is
    // read when the question comes, so it may be set before or after Open.
    Answer answer_ = kAnswerYes;
    std::vector<Finding> findings_;
    // Grows with each call of the recording check; a test that looks at one delete clears it
    // first.
    std::vector<std::filesystem::path> checked_;
    // Guards surveyed_, which is filled on another thread than the one the test runs on.
    std::mutex surveyed_mutex_;
    std::vector<std::string> surveyed_;
};

TEST_F(MainWindowTest, LayoutMatchesTheWindowDescription) {
    Open();
    EXPECT_EQ(window_->objectName(), "MainWindow");
    EXPECT_EQ(window_->windowTitle(), "Tarnex Ver 1.0");
    EXPECT_EQ(window_->size(), QSize(282, 238));
    EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(delete_->toolTip(), "Delete files");
    EXPECT_EQ(delete_->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window_->findChild<QLineEdit*>("dateEdit")->text(), "");
    // Read straight after Open, before the clock has put its text into the two fields; the clock
    // test has to wait for that.
    EXPECT_EQ(window_->findChild<QLineEdit*>("timeEdit")->text(), "  ");
    EXPECT_TRUE(window_->findChild<QLabel*>("selectedPathLabel")->isHidden());
    // The glyph's bottom-left colour is transparent, the rest drawn.
    const QImage glyph = delete_->GlyphImage(true).toImage();
    // Pixel rows count from the top, so in a glyph of 16 rows the last is row 15 and (0, 15) is
    // the bottom-left corner.
    EXPECT_EQ(glyph.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(glyph.pixel(0, 15)), 0);

    // A larger window stretches both strips to its width, one below the
    // other at the top; what they hold stays where it was.
    auto* top = window_->findChild<QWidget*>("topStrip");
    auto* bottom = window_->findChild<QWidget*>("bottomStrip");
    auto* commands = window_->findChild<QWidget*>("commandPanel");
    const QRect top_before = top->geometry();
    const QRect commands_before = commands->geometry();
    window_->resize(400, 300);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 400, top_before.height()));
    // The bottom of a QRect is its last row inside, one less than top plus height. A top strip of
    // height 40 ends at row 39, and adding 1 gives row 40, where the lower strip has to begin
    // without gap or overlap.
    EXPECT_EQ(bottom->geometry().topLeft(), top->geometry().bottomLeft() + QPoint(0, 1));
    EXPECT_EQ(bottom->width(), 400);
    EXPECT_EQ(commands->geometry(), commands_before);
}

TEST_F(MainWindowTest, DeleteWithNothingSelectedSaysSoAndRereads) {
    Open();
    WriteFile(dir_ / "new.txt");
    // The file was written after the list had been read. That it is missing here makes its
    // presence after the click proof of a re-read.
    ASSERT_FALSE(Listed("new.txt"));

    QTest::mouseClick(delete_, Qt::LeftButton);

    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "No files are selected ");
    EXPECT_EQ(shown_[0].type, MessageKind::kInformation);
    EXPECT_EQ(shown_[0].buttons, DialogButtons(kOkButton));
    EXPECT_TRUE(Listed("new.txt"));
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

// The real dialog, answered the three ways that must not delete.
TEST_F(MainWindowTest, DeclinedConfirmationDeletesNothing) {
    struct Case {
        const char* how;
        std::function<void(MessageDialog*)> answer;
    };
    const Case cases[] = {
        {"No button",
         [](MessageDialog* d) { QTest::mouseClick(d->Button(kAnswerNo), Qt::LeftButton); }},
        {"Esc", [](MessageDialog* d) { PressKey(d, Qt::Key_Escape); }},
        {"close box", [](MessageDialog* d) { d->windowHandle()->close(); }},
    };
    bool deleted = false;
    MainWindow::Services services;
    // Stands in for the delete and only notes that it was called, so the test sees an attempt even
    // though no file would be lost by it.
    services.delete_file = [&](const std::filesystem::path&, const ProgressCallback&) {
        deleted = true;
    };
    Open(services, /*real_dialog=*/true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Select("a.txt");
        WriteFile(dir_ / "new.txt");
        QString text;
        // Has to be arranged before the click, which returns only when the dialog has been
        // answered. The dialog is gone by then, so its text is copied out while it is up.
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<MessageDialog*>(modal);
            ASSERT_TRUE(dialog);
            text = dialog->findChild<QLabel*>("Message")->text();
            c.answer(dialog);
        });
        QTest::mouseClick(delete_, Qt::LeftButton);

        EXPECT_EQ(text, QString::fromStdString("Delete.. " + (dir_ / "a.txt")));
        EXPECT_FALSE(deleted);
        EXPECT_TRUE(Exists(dir_ / "a.txt"));
        EXPECT_TRUE(Listed("new.txt")) << "the list was not re-read";
        EXPECT_TRUE(window_->SelectedPath().empty());
        EXPECT_TRUE(files_->selectionModel()->selectedRows().isEmpty());
        ASSERT_EQ(unlink((dir_ / "new.txt").c_str()), 0);
    }
}

TEST_F(MainWindowTest, YesDeletesTheFileAndASecondDeleteFindsNothingSelected) {
    WriteFile(dir_ / "b.txt");
    Open({}, /*real_dialog=*/true);
    Select("a.txt");

    QString confirmation;
    WhenModalShown([&](QWidget* modal) {
        confirmation = modal->findChild<QLabel*>("Message")->text();
        EXPECT_EQ(modal->windowTitle(), "Warning");
        PressKey(modal, Qt::Key_Y);
    });
    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(confirmation, QString::fromStdString("Delete.. " + (dir_ / "a.txt")));
    EXPECT_FALSE(Exists(dir_ / "a.txt"));
    EXPECT_FALSE(Exists(dir_ / "~"));
    EXPECT_FALSE(Exists(dir_ / "~~~~~~~~.~~~"));
    EXPECT_TRUE(Exists(dir_ / "b.txt"));
    EXPECT_FALSE(Listed("a.txt"));
    EXPECT_TRUE(window_->SelectedPath().empty());

    QString second;
    WhenModalShown([&](QWidget* modal) {
        second = modal->findChild<QLabel*>("Message")->text();
        EXPECT_EQ(modal->windowTitle(), "Information");
        PressKey(modal, Qt::Key_Return);
    });
    QTest::mouseClick(delete_, Qt::LeftButton);
    EXPECT_EQ(second, "No files are selected ");
    EXPECT_TRUE(Exists(dir_ / "b.txt"));
}

TEST_F(MainWindowTest, OpeningAnotherDirectoryEmptiesTheSelection) {
    ASSERT_EQ(mkdir((dir_ / "SubDir").c_str(), 0755), 0);
    WriteFile(dir_ / "SubDir/Inner.TXT");
    Open();
    Select("a.txt");

    DoubleClickRow(directories_, directories_->RowOf(dir_ / "SubDir"));

    EXPECT_EQ(directories_->Directory(), dir_ / "SubDir");
    EXPECT_EQ(files_->Directory(), dir_ / "SubDir");
    // The process's own current directory follows the list too, which is one reason why the
    // fixture restores the earlier one at the end.
    EXPECT_EQ(CurrentDirectory(), dir_ / "SubDir");
    EXPECT_TRUE(window_->SelectedPath().empty());
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"Inner.TXT"});
    // The command must not fall back on a.txt, which was selected in the directory the window has
    // left.
    QTest::mouseClick(delete_, Qt::LeftButton);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "No files are selected ");

    // Names keep their case: the selection names the file that exists.
    ClickRow(files_, 0);
    EXPECT_EQ(window_->SelectedPath(), dir_ / "SubDir/Inner.TXT");
}

TEST_F(MainWindowTest, DirectoryThatCannotBeEnteredKeepsBothLists) {
    ASSERT_EQ(mkdir((dir_ / "gone").c_str(), 0755), 0);
    Open();
    // Removed only after the window has read its lists, so the row for the directory is still
    // there to be double-clicked while entering it fails.
    ASSERT_EQ(rmdir((dir_ / "gone").c_str()), 0);

    DoubleClickRow(directories_, directories_->RowOf(dir_ / "gone"));

    EXPECT_EQ(errors_, std::vector<QString>{"File not found"});
    EXPECT_EQ(directories_->Directory(), dir_.path());
    EXPECT_EQ(files_->Directory(), dir_.path());
    EXPECT_TRUE(Listed("a.txt"));
}

TEST_F(MainWindowTest, AReReadThatFailsKeepsTheListedFiles) {
    ASSERT_EQ(mkdir((dir_ / "SubDir").c_str(), 0755), 0);
    WriteFile(dir_ / "SubDir/one");
    WriteFile(dir_ / "SubDir/Two");
    Open();
    DoubleClickRow(directories_, directories_->RowOf(dir_ / "SubDir"));
    // The order takes no account of case. By byte value 'T' (84) would come before 'o' (111) and
    // put Two first.
    ASSERT_EQ(files_->Names(), (std::vector<std::string>{"one", "Two"}));
    std::filesystem::remove_all(dir_ / "SubDir");

    // With nothing selected the command says so and then re-reads the list.
    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(errors_, std::vector<QString>{"File not found"});
    EXPECT_EQ(files_->Directory(), dir_ / "SubDir");
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"one", "Two"}));
    // Looking up a row still works on the names that were kept, although the directory behind them
    // is gone.
    EXPECT_EQ(files_->RowOf("Two"), 1);
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

TEST_F(MainWindowTest, HiddenReadOnlyAndInvalidUtf8FilesAreListedAndDeleted) {
    struct Case {
        std::string name;
        mode_t mode;
    };
    // The bytes FF and FE never occur in valid UTF-8. The space after \xfe matters to the compiler
    // as well: a hex escape takes in every hex digit that follows it.
    const Case cases[] = {{".hidden", 0644}, {"read-only", 0444}, {"bad\xff\xfe name", 0644}};
    for (const Case& c : cases) {
        WriteFile(dir_ / c.name);
        // The mode is set after the contents are written, because a file with mode 0444 could not
        // be opened for writing by an ordinary user.
        ASSERT_EQ(chmod((dir_ / c.name).c_str(), c.mode), 0);
    }
    Open();
    // The row is found by the raw bytes of the name, while the text on display shows each invalid
    // byte as an escape. The two must stay apart, or the delete would look for a file with the
    // displayed name.
    const QModelIndex bad = files_->model()->index(files_->RowOf("bad\xff\xfe name"), 0);
    EXPECT_EQ(bad.data().toString(), "bad\\xFF\\xFE name");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.name);
        QTest::mouseClick(delete_, Qt::LeftButton);
        EXPECT_FALSE(Exists(dir_ / c.name));
        EXPECT_FALSE(Listed(c.name));
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front().toStdString();
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

TEST_F(MainWindowTest, SymbolicLinksAreNotListed) {
    // The link leads to a regular file that is listed itself, so it would turn up here if the
    // reader followed links. The fifo covers an entry that is neither file, directory nor link.
    ASSERT_EQ(symlink("a.txt", (dir_ / "link").c_str()), 0);
    ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0644), 0);
    Open();
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"a.txt"});
}

TEST_F(MainWindowTest, AFailedDeleteSaysWhereTheFileIsAndTheListShowsItThere) {
    // Someone's "~" stops the delete before anything changes.
    WriteFile(dir_ / "~");
    Open();
    Select("a.txt");

    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(errors_, std::vector<QString>{"File access denied"});
    // Below the message: what the system said and during which step, then
    // where the file is.
    EXPECT_EQ(states_, std::vector<QString>{
                           "Another file already has one of the temporary names (~~~~~~~~.~~~ or "
                           "~). It happened while the file was looked up.\n"
                           "Nothing was changed."});
    EXPECT_TRUE(Listed("a.txt"));

    // With the "~" out of the way, the file goes.
    std::filesystem::remove(dir_ / "~");
    // F5 re-reads the list, which still has a row for the "~" just removed.
    PressKey(window_.get(), Qt::Key_F5);
    Select("a.txt");
    QTest::mouseClick(delete_, Qt::LeftButton);
    // Still the one error from the first attempt: the second delete added none.
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(files_->Names().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(MainWindowTest, RealErrorBoxShowsTheMessageWithAFullStopAndWhereTheFileStandsBelow) {
    MainWindow::Services services;
    // Throws without touching the file. The state it carries is all the window has to go by, so
    // the box says the file is named ~ while a.txt is in fact still in place, as the last check
    // confirms.
    services.delete_file = [](const std::filesystem::path&, const ProgressCallback&) {
        throw FileError(error_code::kDiskFull, "Disk full", "write",
                        FileState::kNamedLastPartlyOverwritten);
    };
    // Being set here, it is not replaced by the recorder in Open. The confirmation is still
    // answered by the recorder, so the error box is the only modal window that appears.
    services.show_error = &ShowErrorBox;
    Open(services);
    Select("a.txt");

    QString title, text, name;
    Qt::WindowModality modality = Qt::NonModal;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<MessageDialog*>(modal);
        ASSERT_TRUE(box);
        name = box->objectName();
        title = box->windowTitle();
        text = box->findChild<QLabel*>("Message")->text();
        modality = box->windowModality();
        ASSERT_TRUE(box->Button(kAnswerOk));
        EXPECT_FALSE(box->Button(kAnswerYes));
        QTest::mouseClick(box->Button(kAnswerOk), Qt::LeftButton);
    });
    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(name, "ErrorBox");
    EXPECT_EQ(title, "Tarnex");
    // The message and its full stop, then on a line of its own (wrapped only
    // where the screen is narrow) where the file stands.
    ASSERT_TRUE(text.startsWith("Disk full.\n")) << text.toStdString();
    // "Disk full." is 10 characters and the line feed makes 11, so mid(11) starts at the second
    // sentence. Wrapping leaves the spaces at the line ends, so taking out the line feeds gives
    // back the sentence as it was.
    EXPECT_EQ(text.mid(11).remove(QLatin1Char('\n')),
              "The file is now named ~ and has been partly overwritten.");
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

// Needs a file of its own in "/", which only a privileged run may create.
TEST_F(MainWindowTest, ConfirmationListsTheStorageFindingsAfterABlankLine) {
    struct Case {
        std::vector<Finding> findings;
        std::string text;
    };
    const std::string path = dir_ / "a.txt";
    Finding journal(FindingKind::kJournal);
    journal.file_system = "ext4";
    // Without findings the text ends with the path and has no blank line. With findings a blank
    // line follows, then one bulleted line for each in the order the check gave them; the journal
    // finding also names its file system.
    const Case cases[] = {
        {{}, "Delete.. " + path},
        {{Finding(FindingKind::kOpenElsewhere)},
         "Delete.. " + path +
             "\n\n\u2022 Another program has this file open: it may keep the old contents or "
             "write them back."},
        {{journal, Finding(FindingKind::kOpenElsewhere)},
         "Delete.. " + path +
             "\n\n\u2022 This file system (ext4) also writes file data to its journal: copies "
             "of the old contents may stay there.\n\u2022 Another program has this file open: "
             "it may keep the old contents or write them back."},
    };
    // No keeps a.txt in place, so one window and one file serve all the cases.
    answer_ = kAnswerNo;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        findings_ = c.findings;
        shown_.clear();
        checked_.clear();
        Select("a.txt");
        QTest::mouseClick(delete_, Qt::LeftButton);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].text, QString::fromStdString(c.text));
        EXPECT_EQ(shown_[0].type, MessageKind::kWarning);
        EXPECT_EQ(shown_[0].buttons, kYesButton | kNoButton);
        // The check is asked once for each click, about the selected path alone.
        EXPECT_EQ(checked_, std::vector<std::filesystem::path>{path});
    }
    EXPECT_TRUE(Exists(dir_ / "a.txt"));

    // Nothing selected: nothing to check.
    checked_.clear();
    // The last declined delete emptied the selection, so this click ends in the message that
    // nothing is selected.
    QTest::mouseClick(delete_, Qt::LeftButton);
    EXPECT_TRUE(checked_.empty());
}

TEST_F(MainWindowTest, ConfirmationSaysFirstWhenTheDeleteCannotSucceed) {
    WriteFile(dir_ / "~", "someone's");
    answer_ = kAnswerNo;
    Open({}, /*real_dialog=*/false, /*real_check=*/true);
    Select("a.txt");
    QTest::mouseClick(delete_, Qt::LeftButton);
    ASSERT_EQ(shown_.size(), 1u);
    // Only the start is compared: the real check may add findings about this machine's disks, and
    // this one has to come before them.
    EXPECT_TRUE(shown_[0].text.startsWith(QString::fromStdString(
        "Delete.. " + (dir_ / "a.txt") +
        "\n\n\u2022 The delete cannot succeed. Another file named ~ is in the directory of "
        "this file, and the delete needs that name.")))
        << shown_[0].text.toStdString();
    EXPECT_TRUE(Exists(dir_ / "a.txt") && Exists(dir_ / "~"));
}

TEST_F(MainWindowTest, RealCheckFindsASecondNameAndTheDialogKeepsItsButtons) {
    WriteFile(dir_ / "a.txt", "old contents");
    ASSERT_EQ(::link((dir_ / "a.txt").c_str(), (dir_ / "b.txt").c_str()), 0);
    Open({}, /*real_dialog=*/true, /*real_check=*/true);
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Y}) {
        Select("a.txt");
        QString text;
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<MessageDialog*>(modal);
            ASSERT_TRUE(dialog);
            text = dialog->findChild<QLabel*>("Message")->text();
            EXPECT_TRUE(dialog->Button(kAnswerYes) && dialog->Button(kAnswerNo));
            PressKey(dialog, Qt::Key(key));
        });
        QTest::mouseClick(delete_, Qt::LeftButton);
        // Other findings depend on this machine's disks; this one never does.
        EXPECT_TRUE(
            text.startsWith(QString::fromStdString("Delete.. " + (dir_ / "a.txt") + "\n\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains("This file has 1 other name")) << text.toStdString();
        // Long lines are wrapped in the dialog.
        EXPECT_TRUE(
            QString(text).remove('\n').contains("The other name in this directory is b.txt."))
            << text.toStdString();
        // Only Y deletes: Enter answers the default, No.
        EXPECT_EQ(Exists(dir_ / "a.txt"), key != Qt::Key_Y);
    }
    // The other name is left, empty.
    EXPECT_TRUE(Exists(dir_ / "b.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir_ / "b.txt"), 0u);
}

TEST_F(MainWindowTest, ConfirmationForAFileInTheRoot) {
    // The process id keeps test runs that go on at the same time apart, and O_EXCL makes the open
    // fail on a name that exists instead of taking over that file.
    const std::string name = "tarnex-confirm-" + std::to_string(getpid());
    const int fd = open(("/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        GTEST_SKIP() << "cannot create a file in /: " << strerror(errno);
    }
    close(fd);
    ChangeCurrentDirectory("/");
    answer_ = kAnswerNo;
    Open();
    // Select is of no use here, since it expects the file in dir_.
    const int row = files_->RowOf(name);
    if (row >= 0) {
        ClickRow(files_, row);
        QTest::mouseClick(delete_, Qt::LeftButton);
    }
    // The file goes before any ASSERT can end the test, so a failure leaves nothing behind in the
    // root. For the same reason the row is tested with a plain if above.
    unlink(("/" + name).c_str());
    ASSERT_GE(row, 0);
    ASSERT_EQ(shown_.size(), 1u);
    // One slash only: joining the root and the name must not give "//".
    EXPECT_EQ(shown_[0].text, QString::fromStdString("Delete.. /" + name));
    // The directory list holds the root alone, as its first entry.
    EXPECT_EQ(directories_->Directory(), "/");
    EXPECT_EQ(directories_->Paths().front(), "/");
}

TEST_F(MainWindowTest, ClockShowsTheInjectedTimeWithTheRegionalSettings) {
    MainWindow::Services services;
    services.now = [] { return QDateTime(QDate(1997, 12, 21), QTime(15, 7, 9)); };
    Open(services);
    auto* date = window_->findChild<QLineEdit*>("dateEdit");
    auto* time = window_->findChild<QLineEdit*>("timeEdit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return date->text() == "12/21/97"; }, testing::kWaitMs))
        << date->text().toStdString();
    EXPECT_EQ(time->text(), "3:07:09 pm");

    // The clock only shows: Tab never reaches it and a key typed at it changes nothing.
    auto* files = window_->findChild<QWidget*>("fileList");
    files->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), date);
        EXPECT_NE(QApplication::focusWidget(), time);
    }
    for (QLineEdit* edit : {date, time}) {
        const QString before = edit->text();
        QTest::keyClicks(edit, "x");
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), before);
    }
}

TEST_F(MainWindowTest, CloseButtonClosesTheWindow) {
    Open();
    // The spy only counts signals sent after it was made, so it comes before the click.
    QSignalSpy closed(window_.get(), &MainWindow::Closed);
    QTest::mouseClick(window_->findChild<SpeedButton*>("closeButton"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    // The window is hidden but not destroyed: window_ still owns it, so it can be asked.
    EXPECT_FALSE(window_->isVisible());
}

// After the delete the status panel says what the verification proved, and
// a verdict that leaves old contents opens a warning; where they may be left
// in free blocks, it offers to clean the free space there.
TEST_F(MainWindowTest, TheVerdictOfADeleteIsShownAndLeftoversAreWarnedOf) {
    struct Case {
        Verdict verdict;
        std::vector<FindingKind> findings;
        QString status;
        QString warning;  // how it begins; empty: none
        Answer answer;    // to the offer to clean the free space
    };
    const Case kCases[] = {
        {Verdict::kVerifiedOnDevice,
         {},
         "Deleted and verified on the device: a.txt",
         "",
         kAnswerNotNow},
        {Verdict::kMoved,
         {},
         "Deleted, but the overwrite went elsewhere: a.txt",
         "a.txt was deleted, but the old contents may remain",
         kAnswerWipeFreeSpace},
        {Verdict::kMoved,
         {},
         "Deleted, but the overwrite went elsewhere: a.txt",
         "a.txt was deleted, but the old contents may remain",
         kAnswerNotNow},
        // Foretold by the check: only the offer.
        {Verdict::kUnverifiable,
         {FindingKind::kCopyOnWrite},
         "Deleted, not verified: a.txt",
         "a.txt was deleted, but its file system writes anew",
         kAnswerWipeFreeSpace},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status.toStdString() + " " + std::to_string(c.answer));
        WriteFile(dir_ / "a.txt");
        MainWindow::Services services;
        services.delete_verified = [&](const std::filesystem::path& path,
                                       const ProgressCallback& progress) {
            SecureDelete(UserRunServices(), path, progress);
            FileVerdict verdict{path.native(), {}, c.findings};
            verdict.verification.verdict = c.verdict;
            verdict.verification.reason = VerifyReason::kExtentsMoved;
            // Every byte read, as a verdict over the file's contents has it.
            verdict.verification.bytes_checked = verdict.verification.bytes_total = 4;
            return verdict;
        };
        // Yes to the confirmation, then the case's answer to the offer.
        services.ask_user = [&](const QString& text, MessageKind type, DialogButtons buttons) {
            shown_.push_back({text, type, buttons});
            return shown_.size() == 1 ? kAnswerYes : c.answer;
        };
        Open(std::move(services));
        Select("a.txt");
        shown_.clear();
        QTest::mouseClick(delete_, Qt::LeftButton);

        EXPECT_FALSE(Exists(dir_ / "a.txt"));
        // The whole outcome starts with the status; the strip shows its summary.
        EXPECT_EQ(
            window_->findChild<QLabel*>("verdictLabel")->toolTip().split(QLatin1Char('\n')).front(),
            c.status);
        ASSERT_EQ(shown_.size(), c.warning.isEmpty() ? 1u : 2u);  // the confirmation first
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(shown_.back().type, MessageKind::kWarning);
            EXPECT_TRUE(shown_.back().text.startsWith(c.warning))
                << shown_.back().text.toStdString();
            EXPECT_TRUE(shown_.back().text.endsWith(QString::fromStdString(
                "Wipe Free Space overwrites what is left in the free blocks of the file system "
                "that holds " +
                dir_.path() + ".")))
                << shown_.back().text.toStdString();
            // The buttons say what they do.
            EXPECT_EQ(shown_.back().buttons, kWipeFreeSpaceButton | kNotNowButton);
        }
        auto* wipe = window_->findChild<FreeSpaceWindow*>();
        EXPECT_EQ(wipe != nullptr, c.answer == kAnswerWipeFreeSpace);
        if (wipe) {
            // The window looks at the file system off the window's thread.
            const auto surveyed = [&] {
                const std::lock_guard lock(surveyed_mutex_);
                return surveyed_;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return !surveyed().empty(); }, testing::kWaitMs));
            EXPECT_EQ(surveyed(), std::vector<std::string>{dir_.path()});
            const std::lock_guard lock(surveyed_mutex_);
            surveyed_.clear();
        }
        window_.reset();
    }
}

// The strip's summary fits whole whatever the names; a click on it, or
// Ctrl+I, opens the whole outcome, with each file's verdict and the share
// read. A failed run leaves its own outcome there too, and another directory
// clears it, the strip then counting the selection.
TEST_F(MainWindowTest, TheStripSumsUpEveryRunAndOpensItsWholeOutcome) {
    const std::string name = "the-yearly-report-of-the-accounts-department-final-version.pdf";
    WriteFile(dir_ / name);
    WriteFile(dir_ / "fails.txt");
    std::filesystem::create_directory(dir_ / "sub");
    WriteFile(dir_ / "sub/x");
    WriteFile(dir_ / "sub/y");
    MainWindow::Services services;
    services.delete_verified = [&](const std::filesystem::path& path,
                                   const ProgressCallback& progress) {
        if (path.filename() == "fails.txt") {
            throw FileError(error_code::kAccessDenied, "File access denied", "open");
        }
        SecureDelete(UserRunServices(), path, progress);
        FileVerdict verdict{path.native(), {}, {}};
        verdict.verification.verdict = Verdict::kVerifiedOnDevice;
        verdict.verification.bytes_checked = 6 << 20;
        verdict.verification.bytes_total = 100 << 20;
        return verdict;
    };
    std::vector<QString> outcomes;
    services.ask_user = [&](const QString& text, MessageKind type, DialogButtons) {
        if (type == MessageKind::kInformation) {
            outcomes.push_back(text);
        }
        return kAnswerYes;
    };
    services.show_error = [](const QString&, const QString&) {};
    Open(std::move(services));
    auto* strip = window_->findChild<OutcomeLabel*>("verdictLabel");
    ASSERT_TRUE(strip);
    Select(name);
    QTest::mouseClick(delete_, Qt::LeftButton);
    EXPECT_EQ(strip->text(), QString::fromUtf8("1 deleted \u00B7 1 verified"));
    EXPECT_EQ(strip->accessibleName(), strip->text()) << "a screen reader reads the summary";
    QTest::mouseClick(strip, Qt::LeftButton);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].contains(
        QString::fromStdString(name + ": verified on the device (6% sampled)")))
        << outcomes[0].toStdString();
    // A window's shortcut fires only in the active window, which a busy
    // machine makes so a moment after the click.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(outcomes.size(), 2u);

    // A run that fails says so there too.
    Select("fails.txt");
    QTest::mouseClick(delete_, Qt::LeftButton);
    EXPECT_EQ(strip->text(), QString::fromUtf8("0 deleted \u00B7 1 failed"));
    EXPECT_TRUE(strip->Details().contains("fails.txt")) << strip->Details().toStdString();

    // Another directory: no outcome, and what is selected of what is listed.
    window_->OpenPaths(std::vector<std::string>{dir_ / "sub/x"});
    EXPECT_FALSE(strip->HasOutcome());
    EXPECT_EQ(strip->text(), "1 of 2 files selected");
    QTest::mouseClick(strip, Qt::LeftButton);
    EXPECT_EQ(outcomes.size(), 2u) << "no outcome to open";
}

// Two names of one file: the first one's delete empties it, and the second
// finds nothing to overwrite. A read over no bytes is no verdict: the strip
// counts the second as deleted only, and its line says why.
TEST_F(MainWindowTest, AFileEmptiedByItsOtherNameIsDeletedWithoutAVerdict) {
    WriteFile(dir_ / "a.txt", "shared contents");
    ASSERT_EQ(::link((dir_ / "a.txt").c_str(), (dir_ / "b.txt").c_str()), 0);
    MainWindow::Services services;
    services.delete_verified = [](const std::filesystem::path& path,
                                  const ProgressCallback& progress) {
        const std::uint64_t size = std::filesystem::file_size(path);
        SecureDelete(UserRunServices(), path, progress);
        FileVerdict verdict{path.native(), {}, {}};
        verdict.verification.verdict = Verdict::kReadBack;
        verdict.verification.method = VerifyMethod::kFile;
        verdict.verification.bytes_checked = size;
        verdict.verification.bytes_total = size;
        return verdict;
    };
    services.ask_user = [](const QString&, MessageKind, DialogButtons) { return kAnswerYes; };
    Open(std::move(services));
    window_->OpenPaths({dir_ / "a.txt", dir_ / "b.txt"});
    QTest::mouseClick(delete_, Qt::LeftButton);
    EXPECT_FALSE(Exists(dir_ / "a.txt") || Exists(dir_ / "b.txt"));
    auto* strip = window_->findChild<OutcomeLabel*>("verdictLabel");
    EXPECT_EQ(strip->text(), QString::fromUtf8("2 deleted \u00B7 1 read back"));
    EXPECT_TRUE(strip->Details().contains(QString::fromStdString(
        dir_ / "b.txt" +
        ": it was empty by its turn (another of its names may have been deleted "
        "first), so there was nothing to overwrite or read back.")))
        << strip->Details().toStdString();
}

// The outcome of a run offers Save Certificate…: the run's report goes
// beside the certificate, whole, and is never written over another one.
TEST_F(MainWindowTest, TheOutcomeOfARunSavesItsCertificateBesideItsReport) {
    WriteFile(dir_ / "minutes.txt");
    MainWindow::Services services;
    services.delete_verified = [](const std::filesystem::path& path,
                                  const ProgressCallback& progress) {
        SecureDelete(UserRunServices(), path, progress);
        FileVerdict verdict{path.native(), {}, {FindingKind::kJournal}};
        verdict.verification.verdict = Verdict::kVerifiedOnDevice;
        verdict.verification.method = VerifyMethod::kDevice;
        verdict.verification.bytes_checked = 6;
        return verdict;
    };
    std::vector<DialogButtons> offered;
    services.ask_user = [&](const QString&, MessageKind type, DialogButtons buttons) {
        if (type == MessageKind::kInformation) {
            offered.push_back(buttons);
            return (buttons & kSaveCertificateButton) ? kAnswerSaveCertificate : kAnswerOk;
        }
        return kAnswerYes;
    };
    std::vector<QString> errors;
    services.show_error = [&](const QString& text, const QString&) { errors.push_back(text); };
    const std::string certificate = dir_ / "sub/certificate.html";
    services.choose_certificate_file = [&](QWidget*) { return certificate; };
    std::filesystem::create_directory(dir_ / "sub");
    Open(std::move(services));
    Select("minutes.txt");
    QTest::mouseClick(delete_, Qt::LeftButton);
    QTest::mouseClick(window_->findChild<OutcomeLabel*>("verdictLabel"), Qt::LeftButton);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered[0] & kSaveCertificateButton);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();

    const std::string report = dir_ / "sub/certificate.jsonl";
    std::ifstream in(report, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const ReportCheck check = CheckReportChain(bytes);
    ASSERT_TRUE(check.whole()) << ReportProblemText(check).toStdString() << bytes;
    ASSERT_EQ(check.lines.size(), 2u);
    EXPECT_EQ(check.lines[0].value("verification").toObject().value("verdict"),
              QStringLiteral("verified-on-device"));
    EXPECT_EQ(check.lines[0].value("size").toInteger(), 4);
    std::ifstream html(certificate, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(html), {}};
    EXPECT_NE(text.find(check.sha256), std::string::npos);
    EXPECT_NE(text.find("minutes.txt"), std::string::npos);
    EXPECT_NE(text.find("Journal copies"), std::string::npos);

    // Saved again: the report of that name stays as it was.
    QTest::mouseClick(window_->findChild<OutcomeLabel*>("verdictLabel"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("certificate.jsonl")) << errors[0].toStdString();
    std::ifstream again(report, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), bytes);
}

}  // namespace
}  // namespace tarnex
