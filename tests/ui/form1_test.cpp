/*
 * Drives TForm1 with clicks and key presses on its real widgets, over files in a temporary
 * directory. The fixture enters that directory first, a test then prepares its files and calls
 * Open(), which builds the window, fills in the services the test left out and looks up the
 * widgets the tests use. From there the usual path is Select() on a file, a click on the delete
 * button, and checks on the disk, the list and the recorded messages. Questions land in shown_ and
 * are answered from answer_, and errors land in errors_. Tests of the real dialogs instead queue a
 * WhenModalShown() handler before the click that opens the dialog.
 */
#include "ui/form1.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/secure_delete.h"
#include "tests/ui/window_test_support.h"
#include "ui/directory_reader.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/message_dlg.h"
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

// One call of the message_dlg service, kept with its arguments so that a test can check the
// wording, the kind of dialog and the buttons offered.
struct Shown {
    QString text;
    MsgDlgType type;
    MsgDlgButtons buttons;
};

// The main window opened on a temporary directory, with the dialogs replaced
// by recorders unless a test asks for the real ones.
class Form1Test : public ::testing::Test {
  protected:
    // The window is given no path and opens on the current directory, so the change must come
    // before Open(). That directory belongs to the whole process, which is why the old one is
    // saved first, for the destructor to restore.
    Form1Test() : previous_directory_(CurrentDirectory()) {
        WriteFile(dir_ / "a.txt");
        ChangeCurrentDirectory(dir_.path());
    }
    // The window goes first, while the recorders its services point to still exist. The process
    // then leaves the temporary directory before dir_, destroyed after this body, goes away.
    ~Form1Test() override {
        form_.reset();
        ChangeCurrentDirectory(previous_directory_);
    }

    // Creates and shows the window; the services not set here are recorders.
    void Open(TForm1::Services services = {}, bool real_dialog = false) {
        // A service set by the test wins over the recorder. With real_dialog the service stays
        // empty, and the window then shows its own MessageDialog.
        if (!real_dialog && !services.message_dlg) {
            services.message_dlg = [this](const QString& text, MsgDlgType type,
                                          MsgDlgButtons buttons) {
                shown_.push_back({text, type, buttons});
                return answer_;
            };
        }
        // This does not depend on real_dialog: a test that wants the real error box has to set
        // show_error itself.
        if (!services.show_error) {
            services.show_error = [this](const QString& message) { errors_.push_back(message); };
        }
        form_ = std::make_unique<TForm1>(std::move(services));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // The widgets are found by object name, so renaming one in the window makes the assertion
        // below fail. The pointers belong to form_ and are good for as long as that window lives.
        files_ = form_->findChild<FileListBox*>("FileListBox1");
        directories_ = form_->findChild<DirectoryListBox*>("DirectoryListBox1");
        delete_ = form_->findChild<SpeedButton*>("SpeedButton1");
        ASSERT_TRUE(files_ && directories_ && delete_);
    }

    // Selects by a real click on the row and checks that the window took the file over as its
    // selected path. The name must already be listed, so files written after Open() need a re-read
    // first.
    void Select(const std::string& name) {
        const int row = files_->RowOf(name);
        ASSERT_GE(row, 0) << name << " is not listed";
        ClickRow(files_, row);
        ASSERT_EQ(form_->SelectedPath(), dir_ / name);
    }

    bool Listed(const std::string& name) const { return files_->RowOf(name) >= 0; }

    TempDir dir_;
    // Where the process was before the test, restored by the destructor.
    std::string previous_directory_;
    std::unique_ptr<TForm1> form_;
    FileListBox* files_ = nullptr;
    DirectoryListBox* directories_ = nullptr;
    SpeedButton* delete_ = nullptr;
    std::vector<Shown> shown_;
    std::vector<QString> errors_;
    // What the recorder answers to a question. It starts as Yes, so a test that sets nothing has
    // its deletes confirmed.
    int answer_ = kMrYes;
};

TEST_F(Form1Test, LayoutMatchesTheWindowDescription) {
    Open();
    EXPECT_EQ(form_->objectName(), "Form1");
    EXPECT_EQ(form_->windowTitle(), "Tarnex Ver 1.0");
    EXPECT_EQ(form_->size(), QSize(282, 238));
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(delete_->toolTip(), "Delete files");
    EXPECT_EQ(delete_->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form_->findChild<QLineEdit*>("Edit1")->text(), "");
    EXPECT_EQ(form_->findChild<QLineEdit*>("Edit2")->text(), "  ");
    EXPECT_TRUE(form_->findChild<QLabel*>("Label1")->isHidden());
    // The glyph's bottom-left colour is transparent, the rest drawn.
    const QImage glyph = delete_->GlyphImage(true).toImage();
    EXPECT_EQ(glyph.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(glyph.pixel(0, 15)), 0);

    // The panels follow the width but not the height: Panel1 and Panel3 widen to 400, while their
    // heights still add up to the original 212 + 26 = 238. Panel4 keeps its place and size.
    form_->resize(400, 300);
    EXPECT_EQ(form_->findChild<QWidget*>("Panel1")->geometry(), QRect(0, 0, 400, 212));
    EXPECT_EQ(form_->findChild<QWidget*>("Panel3")->geometry(), QRect(0, 212, 400, 26));
    EXPECT_EQ(form_->findChild<QWidget*>("Panel4")->geometry(), QRect(156, 2, 124, 208));
}

TEST_F(Form1Test, DeleteWithNothingSelectedSaysSoAndRereads) {
    Open();
    // Written after the window has read the directory. The assertion that it is not listed yet is
    // what makes its later appearance proof of a re-read.
    WriteFile(dir_ / "new.txt");
    ASSERT_FALSE(Listed("new.txt"));

    QTest::mouseClick(delete_, Qt::LeftButton);

    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "No files are selected ");
    EXPECT_EQ(shown_[0].type, MsgDlgType::kInformation);
    EXPECT_EQ(shown_[0].buttons, MsgDlgButtons(kMbOk));
    EXPECT_TRUE(Listed("new.txt"));
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

// The real dialog, answered the three ways that must not delete.
TEST_F(Form1Test, DeclinedConfirmationDeletesNothing) {
    struct Case {
        const char* how;
        std::function<void(MessageDialog*)> answer;
    };
    const Case cases[] = {
        {"No button",
         [](MessageDialog* d) { QTest::mouseClick(d->Button(kMrNo), Qt::LeftButton); }},
        {"Esc", [](MessageDialog* d) { PressKey(d, Qt::Key_Escape); }},
        {"close box", [](MessageDialog* d) { d->windowHandle()->close(); }},
    };
    // The delete itself is replaced by a flag, so a declined question that still reached the
    // service would be noticed even if the file survived.
    bool deleted = false;
    TForm1::Services services;
    services.delete_file = [&](const std::filesystem::path&, const ProgressCallback&) {
        deleted = true;
    };
    Open(services, /*real_dialog=*/true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Select("a.txt");
        WriteFile(dir_ / "new.txt");
        QString text;
        // The handler has to be queued before the click, because mouseClick() does not return
        // until the modal dialog is closed. The text is copied out here, while the dialog is still
        // open.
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
        // Declining also clears the selection, so the next pass has to select the file anew.
        EXPECT_TRUE(form_->SelectedPath().empty());
        EXPECT_TRUE(files_->selectionModel()->selectedRows().isEmpty());
        ASSERT_EQ(unlink((dir_ / "new.txt").c_str()), 0);
    }
}

TEST_F(Form1Test, YesDeletesTheFileAndASecondDeleteFindsNothingSelected) {
    WriteFile(dir_ / "b.txt");
    Open({}, /*real_dialog=*/true);
    Select("a.txt");

    QString confirmation;
    WhenModalShown([&](QWidget* modal) {
        confirmation = modal->findChild<QLabel*>("Message")->text();
        EXPECT_EQ(modal->windowTitle(), "Warning");
        // Return presses the dialog's default button, which for this question has to be Yes: the
        // file is expected to be gone afterwards.
        PressKey(modal, Qt::Key_Return);
    });
    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(confirmation, QString::fromStdString("Delete.. " + (dir_ / "a.txt")));
    EXPECT_FALSE(Exists(dir_ / "a.txt"));
    // Neither of these two names may be left behind in the directory once the file has been
    // deleted.
    EXPECT_FALSE(Exists(dir_ / "~"));
    EXPECT_FALSE(Exists(dir_ / "~~~~~~~~.~~~"));
    EXPECT_TRUE(Exists(dir_ / "b.txt"));
    EXPECT_FALSE(Listed("a.txt"));
    EXPECT_TRUE(form_->SelectedPath().empty());

    // No file is selected after the delete, so the same button now brings the information dialog.
    // That b.txt survives shows the selection did not slide on to the next file.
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

TEST_F(Form1Test, OpeningAnotherDirectoryEmptiesTheSelection) {
    ASSERT_EQ(mkdir((dir_ / "SubDir").c_str(), 0755), 0);
    WriteFile(dir_ / "SubDir/Inner.TXT");
    Open();
    Select("a.txt");

    DoubleClickRow(directories_, directories_->RowOf(dir_ / "SubDir"));

    EXPECT_EQ(directories_->Directory(), dir_ / "SubDir");
    EXPECT_EQ(files_->Directory(), dir_ / "SubDir");
    // The process's current directory moves along with the two lists, so the three have to agree
    // after the double click.
    EXPECT_EQ(CurrentDirectory(), dir_ / "SubDir");
    EXPECT_TRUE(form_->SelectedPath().empty());
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"Inner.TXT"});
    // The path selected in the former directory must not outlive the change: the click has to
    // report an empty selection rather than ask about a.txt.
    QTest::mouseClick(delete_, Qt::LeftButton);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "No files are selected ");

    // Names keep their case: the selection names the file that exists.
    ClickRow(files_, 0);
    EXPECT_EQ(form_->SelectedPath(), dir_ / "SubDir/Inner.TXT");
}

TEST_F(Form1Test, DirectoryThatCannotBeEnteredKeepsBothLists) {
    ASSERT_EQ(mkdir((dir_ / "gone").c_str(), 0755), 0);
    Open();
    // Removed after the window has listed it, so the row is still there to double-click although
    // the directory can no longer be entered.
    ASSERT_EQ(rmdir((dir_ / "gone").c_str()), 0);

    DoubleClickRow(directories_, directories_->RowOf(dir_ / "gone"));

    EXPECT_EQ(errors_, std::vector<QString>{"File not found"});
    EXPECT_EQ(directories_->Directory(), dir_.path());
    EXPECT_EQ(files_->Directory(), dir_.path());
    EXPECT_TRUE(Listed("a.txt"));
}

TEST_F(Form1Test, HiddenReadOnlyAndInvalidUtf8FilesAreListedAndDeleted) {
    struct Case {
        std::string name;
        mode_t mode;
    };
    const Case cases[] = {{".hidden", 0644}, {"read-only", 0444}, {"bad\xff\xfe name", 0644}};
    for (const Case& c : cases) {
        WriteFile(dir_ / c.name);
        ASSERT_EQ(chmod((dir_ / c.name).c_str(), c.mode), 0);
    }
    Open();
    // The row is looked up by the raw bytes, while the text shown has replacement characters for
    // the two invalid ones. Display text therefore cannot serve to find or delete the file; the
    // bytes must be kept.
    const QModelIndex bad = files_->model()->index(files_->RowOf("bad\xff\xfe name"), 0);
    EXPECT_EQ(bad.data().toString(), QString::fromUtf8("bad\xff\xfe name"));
    EXPECT_TRUE(bad.data().toString().contains(QChar::ReplacementCharacter));

    // No delete service is set here, so the window's own delete runs, on the file with mode 0444
    // as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.name);
        QTest::mouseClick(delete_, Qt::LeftButton);
        EXPECT_FALSE(Exists(dir_ / c.name));
        EXPECT_FALSE(Listed(c.name));
    }
    // The streamed message is evaluated just when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(errors_.empty()) << errors_.front().toStdString();
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

TEST_F(Form1Test, SymbolicLinksAreNotListed) {
    ASSERT_EQ(symlink("a.txt", (dir_ / "link").c_str()), 0);
    // A named pipe is left out of the list too, and so is a link although it leads to a listed
    // regular file.
    ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0644), 0);
    Open();
    EXPECT_EQ(files_->Names(), std::vector<std::string>{"a.txt"});
}

TEST_F(Form1Test, FailingDeleteShowsTheErrorAndLeavesTheList) {
    TForm1::Services services;
    // The service reports failure by throwing FileError. The window has to catch it and pass its
    // message on to show_error.
    services.delete_file = [](const std::filesystem::path&, const ProgressCallback&) {
        throw FileError(error_code::kAccessDenied, "File access denied");
    };
    Open(services);
    Select("a.txt");
    // Present on disk but unlisted, this file tells whether a re-read took place. After a failure
    // none may, and a.txt must remain selected.
    WriteFile(dir_ / "new.txt");

    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(errors_, std::vector<QString>{"File access denied"});
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
    EXPECT_FALSE(Listed("new.txt")) << "the list was re-read after a failure";
    EXPECT_EQ(form_->SelectedPath(), dir_ / "a.txt");
}

TEST_F(Form1Test, RealErrorBoxShowsTheMessageWithAFullStop) {
    TForm1::Services services;
    services.delete_file = [](const std::filesystem::path&, const ProgressCallback&) {
        throw FileError(error_code::kDiskFull, "Disk full");
    };
    // As this is set, Open() installs no error recorder. The confirmation is still recorded and
    // answered Yes, so the error box is the one modal window the handler meets.
    services.show_error = &ShowErrorBox;
    Open(services);
    Select("a.txt");

    // Filled in by the handler while the box is open, and compared after the click has closed it.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modality = box->windowModality();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(delete_, Qt::LeftButton);

    EXPECT_EQ(title, "Tarnex");
    EXPECT_EQ(text, "Disk full.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(Exists(dir_ / "a.txt"));
}

// Needs a file of its own in "/", which only a privileged run may create.
TEST_F(Form1Test, ConfirmationForAFileInTheRoot) {
    const std::string name = "tarnex-confirm-" + std::to_string(getpid());
    // O_EXCL makes the call fail on an existing file instead of taking it over, and the process
    // number in the name keeps simultaneous runs apart.
    const int fd = open(("/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        GTEST_SKIP() << "cannot create a file in /: " << strerror(errno);
    }
    close(fd);
    ChangeCurrentDirectory("/");
    // With No as the answer the window leaves the file alone, and the test removes it itself
    // below.
    answer_ = kMrNo;
    Open();
    const int row = files_->RowOf(name);
    // A missing row is not asserted at once, because the assertion would leave the test before
    // unlink() and the file would stay in "/". The check follows after the removal.
    if (row >= 0) {
        ClickRow(files_, row);
        QTest::mouseClick(delete_, Qt::LeftButton);
    }
    unlink(("/" + name).c_str());
    ASSERT_GE(row, 0);
    ASSERT_EQ(shown_.size(), 1u);
    // The root already ends in a slash, so the path must read "/name" and not "//name".
    EXPECT_EQ(shown_[0].text, QString::fromStdString("Delete.. /" + name));
    // The directory list holds the root alone, as its first entry.
    EXPECT_EQ(directories_->Directory(), "/");
    EXPECT_EQ(directories_->Paths().front(), "/");
}

TEST_F(Form1Test, ClockShowsTheInjectedTimeWithTheRegionalSettings) {
    TForm1::Services services;
    // 15:07:09 on 21 December 1997 has to come out as "3:07:09 pm" and "12/21/97": a twelve-hour
    // clock without a leading zero, and the month first with a two-digit year.
    services.now = [] { return QDateTime(QDate(1997, 12, 21), QTime(15, 7, 9)); };
    Open(services);
    auto* date = form_->findChild<QLineEdit*>("Edit1");
    auto* time = form_->findChild<QLineEdit*>("Edit2");
    // The date may be filled in some time after the window opens, so it is waited for. The time is
    // then compared without a wait, as both are expected to be set together.
    QTRY_COMPARE_WITH_TIMEOUT(date->text(), QString("12/21/97"), 3000);
    EXPECT_EQ(time->text(), "3:07:09 pm");
}

TEST_F(Form1Test, CloseButtonClosesTheWindow) {
    Open();
    // The spy must be connected before the click or it would miss the signal. Closing does not
    // destroy the window, which form_ owns, so its visibility can still be asked for.
    QSignalSpy closed(form_.get(), &TForm1::Closed);
    QTest::mouseClick(form_->findChild<SpeedButton*>("SpeedButton6"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace tarnex
