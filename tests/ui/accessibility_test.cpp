// What a screen reader and the keyboard find: every control named, with its
// role, and the keys that act without the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "tests/ui/opened_window.h"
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

class AccessibilityTest : public testing::OpenedWindowTest {};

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

    AboutWindow about;
    ExpectNamed(about, {{"logo", QAccessible::Graphic, "Tarnex logo"},
                        {"closeButton", QAccessible::Button, "Close"}});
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

TEST(AboutKeysTest, EscHidesTheAboutWindowLikeItsClose) {
    AboutWindow about;
    about.Present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    about.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.isVisible());
}

}  // namespace
}  // namespace tarnex
