// Paths from the command line or a drop: where the window opens and what it
// selects. Nothing is ever deleted on the way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "tests/ui/opened_window.h"
#include "ui/shell.h"

namespace tarnex {
namespace {

using testing::Exists;
using testing::PressKey;
using testing::WriteFile;

class OpenPathsTest : public testing::OpenedWindowTest {
  protected:
    OpenPathsTest() {
        EXPECT_EQ(mkdir((dir_ / "sub").c_str(), 0755), 0);
        EXPECT_EQ(mkdir((dir_ / "other").c_str(), 0755), 0);
        for (const char* name : {"sub/a.txt", "sub/b.txt", "sub/c.txt", "sub/bad\xff name",
                                 "other/d.txt", "other/forged\nline", "top.txt"}) {
            WriteFile(dir_ / name, name);
        }
        EXPECT_EQ(symlink("sub/a.txt", (dir_ / "link").c_str()), 0);
    }

    // Everything given is still there, as it was.
    void ExpectNothingDeleted() {
        for (const char* name : {"sub/a.txt", "sub/b.txt", "sub/c.txt", "sub/bad\xff name",
                                 "other/d.txt", "other/forged\nline", "top.txt"}) {
            EXPECT_TRUE(Exists(dir_ / name)) << name;
        }
    }

    // Drops `uris` on the window as a file manager would, offering a move.
    bool Drop(const QList<QUrl>& uris) {
        // The events only borrow the mime data, so it must outlive both of them and is deleted
        // here on either way out.
        auto* data = new QMimeData;
        data->setUrls(uris);
        const QPoint centre = window_->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent hands the event straight to the window and skips Qt's search for a child under
        // the cursor. That is why the drop test checks separately that no child accepts drops.
        QApplication::sendEvent(window_.get(), &enter);
        // As in a real drag, a refused enter means no drop event follows.
        if (!enter.isAccepted()) {
            delete data;
            return false;
        }
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "a move would let the source delete";
        QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        delete data;
        return drop.isAccepted();
    }
};

TEST_F(OpenPathsTest, WhereTheWindowOpensAndWhatItSelects) {
    const std::string sub = dir_ / "sub";
    const std::string elsewhere_header =
        "Only files of one directory are selected together; not in " + sub + ", so not selected:";
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        std::string directory;
        std::vector<std::string> selected;
        std::vector<QString> errors;
    };
    const Case cases[] = {
        {"a file, relative", {"sub/a.txt"}, sub, {sub + "/a.txt"}, {}},
        {"a file, absolute, through dots",
         {dir_ / "other/../sub/./b.txt"},
         sub,
         {sub + "/b.txt"},
         {}},
        {"a directory", {dir_ / "other"}, dir_ / "other", {}, {}},
        {"a name that is not valid UTF-8", {"sub/bad\xff name"}, sub, {sub + "/bad\xff name"}, {}},
        {"several files of one directory",
         {"sub/c.txt", "sub/a.txt", "sub/c.txt"},
         sub,
         {sub + "/a.txt", sub + "/c.txt"},
         {}},
        {"files elsewhere are refused in one message",
         {"sub/a.txt", "other/d.txt", "top.txt", "sub/b.txt", "other"},
         sub,
         {sub + "/a.txt", sub + "/b.txt"},
         {QString::fromStdString(elsewhere_header + "\nother/d.txt\ntop.txt\nother")}},
        {"a path that does not exist",
         {"no/such.txt"},
         dir_.path(),
         {},
         {"no/such.txt: File not found"}},
        {"a path through a file", {"top.txt/x"}, dir_.path(), {}, {"top.txt/x: Invalid filename"}},
        {"a symbolic link", {"link"}, dir_.path(), {}, {"link: Not a plain file or a directory"}},
        // Each name as the window shows names: none can forge a line of its own.
        {"names that would forge a line",
         {"sub/a.txt", "other/forged\nline", "gone\nSelected: all"},
         sub,
         {sub + "/a.txt"},
         {QString::fromStdString("gone\\nSelected: all: File not found\n" + elsewhere_header +
                                 "\nother/forged\\nline")}},
        {"a missing path among files",
         {"gone.txt", "sub/a.txt"},
         sub,
         {sub + "/a.txt"},
         {"gone.txt: File not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangeCurrentDirectory(dir_.path());
        errors_.clear();
        Create();
        window_->OpenPaths(c.paths);

        EXPECT_EQ(directories_->Directory(), c.directory);
        EXPECT_EQ(files_->Directory(), c.directory);
        EXPECT_EQ(CurrentDirectory(), c.directory);
        EXPECT_EQ(files_->FileNames(), c.selected);
        EXPECT_EQ(window_->SelectedPath(), c.selected.empty() ? "" : c.selected.front());
        // All that went wrong shows in one error box.
        ASSERT_LE(errors_.size(), 1u);
        std::vector<QString> lines;
        if (!errors_.empty()) {
            lines.push_back(errors_.front());
        }
        EXPECT_EQ(lines, c.errors);
        EXPECT_TRUE(questions_.empty());
        ExpectNothingDeleted();
    }
}

// As `tarnex FILE` starts: the file list has the focus, so the Delete key
// goes straight to the confirmation.
TEST_F(OpenPathsTest, GivenFileIsSelectedSoDeleteAsksAtOnce) {
    Create();
    window_->OpenPaths({dir_ / "sub/b.txt"});
    Show();
    EXPECT_EQ(QApplication::focusWidget(), files_);

    PressKey(window_.get(), Qt::Key_Delete);

    // answer_ is still kAnswerNo, so the question is recorded and declined, and the file must
    // survive.
    EXPECT_EQ(questions_,
              std::vector<QString>{QString::fromStdString("Delete.. " + (dir_ / "sub/b.txt"))});
    ExpectNothingDeleted();
    EXPECT_TRUE(errors_.empty());
}

TEST_F(OpenPathsTest, DroppedFilesAreSelectedAsTheCommandLineWould) {
    Create();
    Show();
    // Qt gives a drop to the nearest widget that takes drops; no control may
    // take it before the window does.
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        EXPECT_FALSE(child->acceptDrops()) << child->objectName().toStdString();
    }
    const std::string sub = dir_ / "sub";
    // The name that is not valid UTF-8 arrives percent-encoded.
    const QUrl odd =
        QUrl::fromEncoded(QByteArray("file://") +
                          QByteArray::fromStdString(sub).toPercentEncoding("/") + "/bad%FF%20name");
    // c.txt is dropped first but comes second below: the selection follows the list, not the order
    // of the drop.
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(QString::fromStdString(sub + "/c.txt")), odd}));

    EXPECT_EQ(files_->Directory(), sub);
    EXPECT_EQ(files_->FileNames(),
              (std::vector<std::string>{sub + "/bad\xff name", sub + "/c.txt"}));
    EXPECT_EQ(QApplication::focusWidget(), files_);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(questions_.empty());
    ExpectNothingDeleted();
}

TEST_F(OpenPathsTest, AFolderDroppedAloneIsChosenForDeletionNotOpened) {
    Create();
    Show();
    // Remembered so that the end of the test can show the list stayed where it was, instead of
    // moving into the dropped folder.
    const std::string opened = files_->Directory();
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(QString::fromStdString(dir_ / "sub"))}));
    // A loaded machine (or a sanitizer build) can take seconds to count the
    // tree off the window thread; the wait ends as soon as the question comes.
    QTRY_COMPARE_WITH_TIMEOUT(questions_.size(), std::size_t(1), 60000);
    // The 4 files are a.txt, b.txt, c.txt and the one with the invalid name. Only the start is
    // compared, as more text may follow the count.
    EXPECT_TRUE(questions_[0].startsWith(
        QString::fromStdString("Delete.. " + (dir_ / "sub") + "\nand everything in it: 4 files")))
        << questions_[0].toStdString();
    EXPECT_EQ(files_->Directory(), opened);
    ExpectNothingDeleted();
}

TEST_F(OpenPathsTest, RemoteDropsAreRefusedWithAMessage) {
    Create();
    Show();
    // A file URL that names another host counts as remote, just like sftp. The local file in the
    // same drop is still taken, so the drop as a whole is accepted and both refused URLs share one
    // message.
    ASSERT_TRUE(Drop({QUrl("sftp://server/home/me/a.txt"), QUrl("file://otherhost/b.txt"),
                      QUrl::fromLocalFile(QString::fromStdString(dir_ / "top.txt"))}));

    EXPECT_EQ(errors_, std::vector<QString>{"Only files on this computer can be shredded; not "
                                            "opened:\nsftp://server/home/me/a.txt\n"
                                            "file://otherhost/b.txt"});
    EXPECT_EQ(files_->FileNames(), std::vector<std::string>{dir_ / "top.txt"});
    EXPECT_TRUE(questions_.empty());
    ExpectNothingDeleted();

    // Text without URLs is not taken at all.
    auto* text = new QMimeData;
    // The text is the path of an existing file, so the refusal can only come from the lack of
    // URLs.
    text->setText(QString::fromStdString(dir_ / "sub/a.txt"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    delete text;
}

// The whole start-up with paths: the error box comes before the window,
// which then shows the working directory.
TEST_F(OpenPathsTest, StartUpWithAMissingPathShowsTheErrorThenTheWorkingDirectory) {
    std::vector<QString> errors;
    // Starts as true so that the final check passes only if a main window already existed, still
    // hidden, when the error came up.
    bool window_shown_at_error = true;
    MainWindow::Services services = Recording();
    // Replaces only the error recorder, because this test has to look at the windows at the very
    // moment of the error; the other services stay as Recording made them.
    services.show_error = [&](const QString& message, const QString&) {
        errors.push_back(message);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow*>(window)) {
                window_shown_at_error = window->isVisible();
            }
        }
    };
    // The timer can fire only once an event loop runs inside RunWindows. Closing the window there
    // is what lets that blocking call return.
    QTimer::singleShot(0, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<MainWindow*>(window); main && main->isVisible()) {
                EXPECT_EQ(main->findChild<FileListBox*>("fileList")->Directory(), dir_.path());
                main->close();
            }
        }
    });
    EXPECT_EQ(RunWindows(services, {"missing.txt"}), 0);
    EXPECT_EQ(errors, std::vector<QString>{"missing.txt: File not found"});
    EXPECT_FALSE(window_shown_at_error);
}

}  // namespace
}  // namespace tarnex
