// The window's ways into a folder delete: the Delete key on the directory
// list's highlighted folder and the lists' context menus.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/ui/opened_window.h"
#include "ui/widgets/outcome_label.h"

namespace tarnex {
namespace {

using testing::Exists;
using testing::WriteFile;

// The tree is laid out by the constructor, so it is on disk before a test calls Create(). "doomed"
// is the folder the tests delete, and "kept" stands beside it to show that a delete stays inside
// the folder it was asked for.
class FolderDeleteWindowTest : public testing::OpenedWindowTest {
  protected:
    // "doomed" holds 5 bytes in a.txt and 3 in inner/b.txt, and the first test checks the
    // resulting 8 bytes, so changing these contents changes that expected text. The outer folder
    // is made first because mkdir creates a single level.
    FolderDeleteWindowTest() {
        EXPECT_EQ(mkdir((dir_ / "doomed").c_str(), 0755), 0);
        EXPECT_EQ(mkdir((dir_ / "doomed/inner").c_str(), 0755), 0);
        EXPECT_EQ(mkdir((dir_ / "kept").c_str(), 0755), 0);
        WriteFile(dir_ / "doomed/a.txt", "12345");
        WriteFile(dir_ / "doomed/inner/b.txt", "123");
        WriteFile(dir_ / "kept/c.txt", "kept");
    }

    // Makes the folder the list's current row and gives the list the focus, so that a following
    // Delete key has a target. Call it after Create() and Show(). A failed assertion leaves this
    // helper but not the test that called it.
    void Highlight(const std::string& folder) {
        const int row = directories_->RowOf(folder);
        ASSERT_GE(row, 0) << folder;
        directories_->setCurrentIndex(directories_->model()->index(row, 0));
        directories_->setFocus();
    }
};

TEST_F(FolderDeleteWindowTest, TheDeleteKeyOnAHighlightedFolderAsksWithItsTotalsThenDeletesIt) {
    Create();
    Show();
    Highlight(dir_ / "doomed");
    // The answer has to be in place before the key is sent, because the question is put and
    // answered while the key press is being handled.
    answer_ = kAnswerNo;
    QTest::keyClick(directories_, Qt::Key_Delete);
    ASSERT_EQ(questions_.size(), 1u);
    // The folder total counts "doomed" itself as well as "inner", which gives 2, and the bytes are
    // 5 + 3 = 8.
    EXPECT_EQ(questions_[0], QString::fromStdString("Delete.. " + (dir_ / "doomed") +
                                                    "\nand everything in it: 2 files in 2 "
                                                    "folders, 8 bytes"));
    EXPECT_TRUE(Exists(dir_ / "doomed/inner/b.txt"));

    // There is no second Highlight() call: the declined question must have left the folder
    // highlighted for this key press to find it.
    answer_ = kAnswerYes;
    QTest::keyClick(directories_, Qt::Key_Delete);
    EXPECT_FALSE(Exists(dir_ / "doomed"));
    EXPECT_TRUE(Exists(dir_ / "kept/c.txt"));
    EXPECT_EQ(directories_->RowOf(dir_ / "doomed"), -1) << "the list still shows the folder";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(FolderDeleteWindowTest, AFolderDeletedWholeOffersToCleanTheJournalThatKeepsItsNames) {
    MainWindow::Services services = Recording();
    std::vector<std::string> looked_at;
    services.keeps_journal = [&](const std::string& directory) {
        looked_at.push_back(directory);
        return true;
    };
    services.ask_user = [this](const QString& text, MessageKind, DialogButtons) {
        questions_.push_back(text);
        return questions_.size() == 1 ? kAnswerYes : kAnswerNo;  // no to the offer
    };
    Create(std::move(services));
    Show();
    Highlight(dir_ / "doomed");
    QTest::keyClick(directories_, Qt::Key_Delete);
    EXPECT_FALSE(Exists(dir_ / "doomed"));
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_TRUE(questions_[1].startsWith(
        QString::fromStdString("The journal of the file system that holds " + dir_.path() +
                               " may still keep the deleted names. Clean the journal now?")))
        << questions_[1].toStdString();
    EXPECT_EQ(looked_at, std::vector<std::string>{dir_.path()});
    EXPECT_EQ(window_->findChild<FreeSpaceWindow*>(), nullptr) << "opened after a no";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(FolderDeleteWindowTest, DeletingTheOpenDirectoryOrOneAboveItShowsWhatIsLeftAbove) {
    Create();
    Show();
    window_->OpenPaths({dir_ / "doomed/inner"});
    Highlight(dir_ / "doomed");
    answer_ = kAnswerYes;
    QTest::keyClick(directories_, Qt::Key_Delete);
    EXPECT_FALSE(Exists(dir_ / "doomed"));
    EXPECT_EQ(directories_->Directory(), dir_.path());
    // The strip keeps what the run did, though the window moved up.
    auto* strip = window_->findChild<OutcomeLabel*>("verdictLabel");
    EXPECT_TRUE(strip->HasOutcome());
    EXPECT_TRUE(strip->text().endsWith(" deleted")) << strip->text().toStdString();
    EXPECT_TRUE(strip->Details().startsWith("Deleted ")) << strip->Details().toStdString();
}

// The file managers' way in: the window opens on the parent and asks at once.
TEST_F(FolderDeleteWindowTest, AFolderChosenForDeletionIsAskedAboutOnceTheWindowIsShown) {
    Create();
    window_->ChooseFolderForDeletion(dir_ / "doomed");
    EXPECT_TRUE(questions_.empty()) << "asked before the window was shown";
    answer_ = kAnswerYes;
    // Not Show(): the delete starts with the window, and while it runs its
    // progress may take the activation Show() waits for. A loaded machine
    // (or a sanitizer build) can take seconds to count the tree off the
    // window thread; the wait ends as soon as the question comes.
    window_->show();
    QTRY_COMPARE_WITH_TIMEOUT(questions_.size(), std::size_t(1), 60000);
    EXPECT_TRUE(questions_[0].startsWith(QString::fromStdString("Delete.. " + (dir_ / "doomed"))));
    EXPECT_FALSE(Exists(dir_ / "doomed"));
    EXPECT_EQ(directories_->Directory(), dir_.path());
}

TEST_F(FolderDeleteWindowTest, ARefusedFolderIsToldWhyAndNothingChanges) {
    Create();
    Show();
    Highlight("/");
    // Yes is the answer that would let a delete go ahead, so the refusal cannot be put down to the
    // answer. It arrives through the same recorder as a question, hence the count of one.
    answer_ = kAnswerYes;
    QTest::keyClick(directories_, Qt::Key_Delete);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(questions_[0].contains(QStringLiteral("never deleted")))
        << questions_[0].toStdString();
}

TEST_F(FolderDeleteWindowTest, BothListsOfferDeleteInTheirContextMenus) {
    Create();
    Show();
    answer_ = kAnswerNo;
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(directories_), static_cast<QAbstractItemView*>(files_)}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // The fixture writes no file directly into the temporary directory, so the file list needs
        // "kept" opened to have a row to click on. This happens in the second pass, after the
        // directory list has been tried.
        if (list == files_) {
            window_->OpenPaths({dir_ / "kept"});
        }
        // An empty list would give row -1 and an invalid rectangle, which the next assertion stops
        // on.
        const QRect rect = list->visualRect(list->model()->index(list->model()->rowCount() - 1, 0));
        ASSERT_TRUE(rect.isValid());
        // The recorder keeps its questions across both passes, so the count is compared with its
        // value before the menu: 0 to 1 for the directories, then 1 to 2 for the files.
        const std::size_t asked = questions_.size();
        // Queued before the event is sent, because sendEvent() does not return until the menu is
        // closed. The timer fires in the menu's own event loop, while the locals captured by
        // reference are still alive.
        QTimer::singleShot(0, [&] {
            auto* menu = list->findChild<QMenu*>();
            ASSERT_NE(menu, nullptr);
            ASSERT_GE(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&Delete"));
            if (list == directories_) {
                const QList<QAction*> actions = menu->actions();
                EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](QAction* a) {
                    return a->objectName() == "wipeFreeSpaceAction";
                })) << "the list's own actions are gone from its menu";
            }
            // Triggering the action from code does not close the menu, so it is closed explicitly
            // to let sendEvent() return.
            menu->actions()[0]->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(),
                                list->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(list->viewport(), &event);
        EXPECT_EQ(questions_.size(), asked + 1) << "Delete in the menu asked nothing";
    }
    EXPECT_TRUE(Exists(dir_ / "kept/c.txt"));
}

// "Empty the Trash securely" asks once with the totals and destroys what the
// trash holds and the original paths its info files keep, through the same
// worker; the trash's own folders stay. The question counts what the user
// trashed, as the desktop lists it: a link is one item, a record none.
TEST_F(FolderDeleteWindowTest, EmptyingTheTrashAsksOnceWithTheTotalsThenDestroysIt) {
    const std::string trash = dir_ / "kept/Trash";
    for (const char* folder : {"/files/old", "/info"}) {
        ASSERT_TRUE(std::filesystem::create_directories(trash + folder));
    }
    WriteFile(trash + "/files/note.txt", "secret");
    WriteFile(trash + "/files/old/x", "more");
    WriteFile(trash + "/info/note.txt.trashinfo", "Path=/home/u/note.txt");
    WriteFile(trash + "/info/old.trashinfo", "Path=/home/u/old");
    ASSERT_EQ(symlink("/etc/hostname", (trash + "/files/link").c_str()), 0);
    WriteFile(trash + "/info/link.trashinfo", "Path=/home/u/link");
    WriteFile(trash + "/directorysizes", "4 1 old\n");
    MainWindow::Services services = Recording();
    services.trash_locations = [&] { return TrashLocations{trash, {}}; };
    Create(std::move(services));
    Show();
    auto* action = window_->findChild<QAction*>("emptyTrashAction");
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->shortcut().isEmpty());
    EXPECT_TRUE(directories_->actions().contains(action)) << "not in the directory list's menu";

    answer_ = kAnswerNo;
    action->trigger();
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].toStdString(), "Empty the Trash securely: 3 items, 10 bytes");
    EXPECT_TRUE(Exists(trash + "/files/old/x"));

    answer_ = kAnswerYes;
    action->trigger();
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(std::filesystem::is_empty(trash + "/files"));
    EXPECT_TRUE(std::filesystem::is_empty(trash + "/info"));
    EXPECT_FALSE(Exists(trash + "/directorysizes"));
    EXPECT_TRUE(Exists(dir_ / "kept/c.txt"));
    auto* strip = window_->findChild<OutcomeLabel*>("verdictLabel");
    EXPECT_EQ(strip->text(), QString::fromUtf8("6 deleted"));
    EXPECT_EQ(strip->Details(), "Deleted 6 files in 1 folder, 72 bytes.");
}

// A shared .Trash without the sticky bit is left out, as any user could
// have made it; the question says so, since the desktop lists its files.
TEST_F(FolderDeleteWindowTest, ASharedTrashWithoutTheStickyBitIsLeftAndSaidSo) {
    const std::string trash = dir_ / "kept/Trash";
    ASSERT_TRUE(std::filesystem::create_directories(trash + "/files"));
    WriteFile(trash + "/files/note.txt", "secret");
    const std::string volume = dir_ / "volume";
    const std::string shared = volume + "/.Trash/" + std::to_string(::getuid());
    ASSERT_TRUE(std::filesystem::create_directories(shared + "/files"));
    ASSERT_EQ(::chmod((volume + "/.Trash").c_str(), 0777), 0);
    WriteFile(shared + "/files/theirs.txt", "left");
    MainWindow::Services services = Recording();
    services.trash_locations = [&] { return TrashLocations{trash, {volume}}; };
    Create(std::move(services));
    Show();
    answer_ = kAnswerYes;
    window_->findChild<QAction*>("emptyTrashAction")->trigger();
    ASSERT_FALSE(questions_.empty());
    EXPECT_EQ(questions_[0].toStdString(),
              "Empty the Trash securely: 1 item, 6 bytes\nLeft as it is: '" + shared +
                  "', though the desktop may list its files as trashed: '" + volume +
                  "/.Trash' is not a shared folder with the sticky bit, so any user could have "
                  "put it there.");
    EXPECT_FALSE(Exists(trash + "/files/note.txt"));
    std::ifstream left(shared + "/files/theirs.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "left");
}

}  // namespace
}  // namespace tarnex
