// What a screen reader and the keyboard find: every control named, with its
// role, and the keys that act without the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <map>

#include "tests/ui/opened_window.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/about_window.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

using testing::PressKey;
using testing::WriteFile;

struct Named {
    const char* object;
    QAccessible::Role role;
    const char* name;
};

void ExpectNamed(const QWidget& window, const std::vector<Named>& controls) {
    for (const Named& control : controls) {
        SCOPED_TRACE(control.object);
        auto* widget = window.findChild<QWidget*>(control.object);
        ASSERT_TRUE(widget);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(access && access->isValid());
        EXPECT_EQ(access->role(), control.role);
        EXPECT_EQ(access->text(QAccessible::Name), control.name);
    }
}

// The names of a list's entries as assistive technology reads them.
std::vector<QString> EntryNames(QWidget* list) {
    std::vector<QString> names;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < access->childCount(); ++i) {
        QAccessibleInterface* child = access->child(i);
        if (child && child->role() == QAccessible::ListItem) {
            names.push_back(child->text(QAccessible::Name));
        }
    }
    return names;
}

std::vector<QString> EntryDescriptions(QWidget* list) {
    std::vector<QString> descriptions;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < access->childCount(); ++i) {
        QAccessibleInterface* child = access->child(i);
        if (child && child->role() == QAccessible::ListItem) {
            descriptions.push_back(child->text(QAccessible::Description));
        }
    }
    return descriptions;
}

class AccessibilityTest : public testing::OpenedWindowTest {};

// An error is read out as an alert, a question as a dialog; the icon beside
// the text says which it is.
TEST(MessageAccessibilityTest, ErrorsAreAlertsAndTheIconIsNamed) {
    struct Case {
        std::function<void()> show;
        QAccessible::Role role;
        const char* icon;
    };
    const Case cases[] = {
        {[] { ShowErrorBox(QStringLiteral("File not found")); }, QAccessible::AlertMessage,
         "Error"},
        {[] {
             AskUser(QStringLiteral("Delete.. x"), MessageKind::kWarning, kYesButton | kNoButton);
         },
         QAccessible::Dialog, "Warning"},
        {[] { AskUser(QStringLiteral("No files"), MessageKind::kInformation, kOkButton); },
         QAccessible::Dialog, "Information"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        testing::WhenModalShown([&](QWidget* modal) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(modal)->role(), c.role);
            auto* icon = modal->findChild<QLabel*>("Image");
            ASSERT_TRUE(icon);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(icon);
            EXPECT_EQ(access->role(), QAccessible::Graphic);
            EXPECT_EQ(access->text(QAccessible::Name), c.icon);
            PressKey(modal, Qt::Key_Escape);
        });
        c.show();
    }
}

TEST_F(AccessibilityTest, EveryControlHasANameAndARole) {
    WriteFile(dir_ / "a.txt");
    WriteFile(dir_ / "b.txt");
    Create();
    Show();
    ExpectNamed(*window_, {
                              {"directoryList", QAccessible::List, "Directories"},
                              {"fileList", QAccessible::List, "Files"},
                              {"dateEdit", QAccessible::EditableText, "Date"},
                              {"timeEdit", QAccessible::EditableText, "Time"},
                              {"deleteButton", QAccessible::Button, "Delete"},
                              {"aboutButton", QAccessible::Button, "About"},
                              {"closeButton", QAccessible::Button, "Close"},
                          });
    EXPECT_EQ(EntryNames(files_), (std::vector<QString>{"a.txt", "b.txt"}));
    const std::vector<QString> directories = EntryNames(directories_);
    ASSERT_FALSE(directories.empty());
    EXPECT_EQ(directories.back(), QString::fromStdString(BaseName(dir_.path())));
    // The folder glyphs tell the open directory from those around it.
    const std::vector<QString> glyphs = EntryDescriptions(directories_);
    ASSERT_GE(glyphs.size(), 2u);
    EXPECT_EQ(glyphs.front(), "Folder above the open one");
    EXPECT_EQ(glyphs.back(), "Open folder");

    AboutWindow about;
    ExpectNamed(about, {{"logo", QAccessible::Graphic, "Tarnex logo"},
                        {"closeButton", QAccessible::Button, "Close"}});
    // Announced as windows, not as fillers.
    for (QWidget* window : {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(&about)}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    }
    ProgressWindow progress(QStringLiteral("/tmp/x"));
    ExpectNamed(progress, {{"progressBar", QAccessible::ProgressBar, "Overwrite progress"}});
}

TEST_F(AccessibilityTest, DeleteKeyInTheFileListRunsTheDeleteCommand) {
    WriteFile(dir_ / "a.txt");
    Create();
    Show();
    // In the directory list the key asks about the highlighted folder, the
    // open one here, with everything in it; the answer is no.
    PressKey(window_.get(), Qt::Key_Delete);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(questions_[0].startsWith(
        QString::fromStdString("Delete.. " + dir_.path() + "\nand everything in it: 1 file")))
        << questions_[0].toStdString();
    questions_.clear();

    files_->setFocus();
    PressKey(window_.get(), Qt::Key_Delete);
    EXPECT_EQ(questions_, std::vector<QString>{"No files are selected "});

    files_->SelectNames({"a.txt"});
    PressKey(window_.get(), Qt::Key_Delete);
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[1], QString::fromStdString("Delete.. " + (dir_ / "a.txt")));
    EXPECT_TRUE(testing::Exists(dir_ / "a.txt"));
}

TEST_F(AccessibilityTest, F1ShowsAboutAndCtrlQOrCtrlWCloses) {
    WriteFile(dir_ / "a.txt");
    AboutWindow about;
    for (const QKeyCombination close : {QKeyCombination(Qt::ControlModifier, Qt::Key_Q),
                                        QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(close).toString().toStdString());
        Create();
        window_->SetAboutWindow(&about);
        Show();
        bool closed = false;
        QObject::connect(window_.get(), &MainWindow::Closed, [&] { closed = true; });
        PressKey(window_.get(), Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }, testing::kWaitMs));
        about.hide();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        PressKey(window_.get(), close.key(), close.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, testing::kWaitMs));
        EXPECT_FALSE(window_->isVisible());
    }
}

// What the window shows at each moment of the Delete command, so that a
// click is never swallowed without a sign and a script can wait for the end.
TEST_F(AccessibilityTest, TheWindowIsBusyFromTheDeleteKeyUntilTheListIsCurrent) {
    WriteFile(dir_ / "a.txt");
    struct Seen {
        Qt::CursorShape cursor;
        bool busy;
    };
    std::map<std::string, Seen> seen;
    const auto look = [&](const std::string& when) {
        seen[when] = {
            window_->testAttribute(Qt::WA_SetCursor) ? window_->cursor().shape() : Qt::ArrowCursor,
            bool(QAccessible::queryAccessibleInterface(window_.get())->state().busy)};
    };
    MainWindow::Services services = Recording();
    services.check_storage = [&](const std::vector<std::string>& paths) {
        look("checking");
        return std::vector<std::vector<Finding>>(paths.size());
    };
    services.ask_user = [&](const QString&, MessageKind, DialogButtons) {
        look("asking");
        return kAnswerYes;
    };
    // Read on the worker thread while the window thread only waits.
    services.delete_file = [&](const std::filesystem::path& path, const ProgressCallback&) {
        look("deleting");
        std::filesystem::remove(path);
    };
    Create(std::move(services));
    Show();
    look("before");
    files_->SelectNames({"a.txt"});
    files_->setFocus();
    PressKey(window_.get(), Qt::Key_Delete);
    look("after");
    ASSERT_EQ(seen.size(), 5u);
    const std::pair<const char*, Seen> expected[] = {
        {"before", {Qt::ArrowCursor, false}}, {"checking", {Qt::WaitCursor, true}},
        {"asking", {Qt::ArrowCursor, true}},  {"deleting", {Qt::WaitCursor, true}},
        {"after", {Qt::ArrowCursor, false}},
    };
    for (const auto& [when, what] : expected) {
        EXPECT_EQ(seen[when].cursor, what.cursor) << when;
        EXPECT_EQ(seen[when].busy, what.busy) << when;
    }
    EXPECT_TRUE(files_->Names().empty());
}

TEST(AboutKeysTest, EscAndCtrlWHideTheAboutWindowLikeItsClose) {
    AboutWindow about;
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        about.Present();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(&about, key.key(), key.keyboardModifiers());
        EXPECT_FALSE(about.isVisible());
    }
    about.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.isVisible());
}

}  // namespace
}  // namespace tarnex
