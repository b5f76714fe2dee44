// The file list as it follows the directory: selections of many names, the
// list kept current when other programs change the directory, and names
// too long for the list.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "tests/ui/opened_window.h"
#include "ui/text.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/file_list_box.h"

namespace tarnex {
namespace {

using testing::PressKey;
using testing::WriteFile;

class FileListTest : public testing::OpenedWindowTest {
  protected:
    std::vector<std::string> Paths(std::initializer_list<const char*> names) const {
        std::vector<std::string> paths;
        for (const char* name : names) {
            paths.push_back(dir_ / name);
        }
        return paths;
    }
};

// Neighbouring names make one range, so that selecting every file of a
// directory of a million costs one range and not a million.
TEST_F(FileListTest, SelectedNamesBecomeOneRangeForEachRunOfNeighbours) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        WriteFile(dir_ / name);
    }
    Create();
    Show();
    struct Case {
        std::vector<std::string> names;
        qsizetype ranges;
    };
    const Case cases[] = {
        {{"d", "b", "c"}, 1},
        {{"a", "b", "c", "d", "e"}, 1},
        {{"e", "a", "c"}, 3},
        {{"a", "b", "d", "e", "b"}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(files_->SelectNames(c.names).empty());
        EXPECT_EQ(files_->selectionModel()->selection().size(), c.ranges);
        std::vector<std::string> sorted = c.names;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        std::vector<std::string> expected;
        for (const std::string& name : sorted) {
            expected.push_back(dir_ / name);
        }
        EXPECT_EQ(files_->FileNames(), expected);
        // What a delete asks about: each run's rows in turn, no string kept.
        const SelectedPaths selected(files_->Selection());
        EXPECT_EQ(selected.ToStrings(), expected);
        EXPECT_EQ(selected.Prefix(0), dir_.path() + "/");
        EXPECT_EQ(window_->SelectedPath(), expected.front());
    }
}

// Another program adds and removes files: the list follows by itself and
// by F5, and what stays selected is what is still there.
TEST_F(FileListTest, ChangesByOthersAreListedAndTheSelectionStaysWhereTheNamesRemain) {
    for (const char* name : {"a", "b", "c"}) {
        WriteFile(dir_ / name);
    }
    Create();
    Show();
    files_->SelectNames({"a", "c"});

    std::filesystem::remove(dir_ / "c");
    WriteFile(dir_ / "B2");
    // F5 reads at once, before the watch has settled.
    PressKey(window_.get(), Qt::Key_F5);
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"a", "b", "B2"}));
    EXPECT_EQ(files_->FileNames(), Paths({"a"}));

    files_->SelectNames({"a", "b"});
    std::filesystem::remove(dir_ / "a");
    WriteFile(dir_ / "0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return files_->RowOf("0") == 0; }, testing::kWaitMs));
    EXPECT_EQ(files_->Names(), (std::vector<std::string>{"0", "b", "B2"}));
    EXPECT_EQ(files_->FileNames(), Paths({"b"}));
    EXPECT_EQ(window_->SelectedPath(), dir_ / "b");
    EXPECT_TRUE(errors_.empty());
}

std::optional<QString> TooltipOfRow(QListView* list, int row) {
    const QRect rect =
        list->visualRect(list->model()->index(row, 0)).intersected(list->viewport()->rect());
    QHelpEvent help(QEvent::ToolTip, rect.center(), list->viewport()->mapToGlobal(rect.center()));
    QToolTip::hideText();
    QApplication::sendEvent(list->viewport(), &help);
    if (!QToolTip::isVisible()) {
        return std::nullopt;
    }
    return QToolTip::text();
}

TEST_F(FileListTest, OnlyANameCutShortHasATooltipAndItIsTheWholeEscapedName) {
    const std::string long_name = std::string(120, 'x') + "\n\xff" + "end";
    WriteFile(dir_ / "a");
    WriteFile(dir_ / long_name);
    Create();
    Show();
    EXPECT_EQ(TooltipOfRow(files_, files_->RowOf("a")), std::nullopt);
    EXPECT_EQ(TooltipOfRow(files_, files_->RowOf(long_name)), DisplayText(long_name));
}

TEST_F(FileListTest, ADeepFolderNameEndsInAnEllipsisWithTheWholeNameInItsTooltip) {
    const std::string deep = std::string(150, 'd') + "-end";
    std::filesystem::create_directory(dir_ / deep);
    std::filesystem::create_directory(dir_ / "short");
    Create();
    Show();
    auto* list = window_->findChild<DirectoryListBox*>("directoryList");
    const int row = list->RowOf(dir_ / deep);
    ASSERT_GE(row, 0);
    EXPECT_EQ(TooltipOfRow(list, list->RowOf(dir_ / "short")), std::nullopt);
    EXPECT_EQ(TooltipOfRow(list, row), QString::fromStdString(deep));
}

// The keyboard reaches what the mouse does: Shift+F10 opens the menu as the
// Menu key does, Space selects the file under the focus, and the first Down
// after Tab goes to the first file.
TEST_F(FileListTest, TheKeyboardSelectsAndOpensTheMenuAsTheMouseDoes) {
    WriteFile(dir_ / "a");
    WriteFile(dir_ / "b");
    Create();
    Show();
    auto* directories = window_->findChild<DirectoryListBox*>("directoryList");
    directories->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(directories, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), files_);
    QTest::keyClick(files_, Qt::Key_Down);
    EXPECT_EQ(files_->FileNames(), Paths({"a"})) << "Down skipped the first file";

    files_->clearSelection();
    files_->setCurrentIndex(QModelIndex());
    QTest::keyClick(files_, Qt::Key_Space);
    EXPECT_EQ(files_->FileNames(), Paths({"a"}));
    QTest::keyClick(files_, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(files_, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(files_->FileNames(), Paths({"a", "b"}));
    QTest::keyClick(files_, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(files_->FileNames(), Paths({"a"}));

    for (QWidget* list : {static_cast<QWidget*>(files_), static_cast<QWidget*>(directories)}) {
        QString opened;
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(opened, list == files_ ? "fileMenu" : "directoryMenu");
    }
}

// The list finds its rows by their number alone: far down a long list the
// keys, the mouse and the painted rows must still agree on which row is
// where, and a drag or Shift+click over thousands of rows is one range.
TEST_F(FileListTest, FarDownALongListTheKeysAndTheMouseMeetTheRowsShown) {
    constexpr int kFiles = 2000;
    for (int i = 0; i < kFiles; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%05d", i);
        WriteFile(dir_ / name);
    }
    Create();
    Show();
    files_->setFocus(Qt::OtherFocusReason);
    const auto shown = [&](int row) {
        const QRect rect = files_->visualRect(files_->model()->index(row, 0));
        return rect.isValid() && files_->viewport()->rect().contains(rect) &&
               files_->indexAt(rect.center()).row() == row;
    };
    QTest::keyClick(files_, Qt::Key_Down);
    QTest::keyClick(files_, Qt::Key_End);
    ASSERT_EQ(files_->currentIndex().row(), kFiles - 1);
    EXPECT_TRUE(shown(kFiles - 1));
    QTest::keyClick(files_, Qt::Key_PageUp);
    const int up = files_->currentIndex().row();
    EXPECT_LT(up, kFiles - 2) << "PageUp moved one row at most";
    EXPECT_TRUE(shown(up));

    files_->scrollTo(files_->model()->index(1000, 0), QAbstractItemView::PositionAtTop);
    ASSERT_TRUE(shown(1000));
    testing::ClickRow(files_, 1000);
    QTest::keyClick(files_, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(files_->selectionModel()->selection().size(), 1);
    const FileSelection selection = files_->Selection();
    ASSERT_EQ(selection.runs, (std::vector<std::pair<int, int>>{{1000, kFiles - 1}}));
    EXPECT_EQ(SelectedPaths(selection).Name(0), "f01000");

    QTest::keyClick(files_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(files_->selectionModel()->selection().size(), 1);
    EXPECT_EQ(files_->Selection().size(), std::size_t(kFiles));
}

}  // namespace
}  // namespace tarnex
