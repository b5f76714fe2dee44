#include "tests/ui/window_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tarnex::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnex-ui-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in the buffer, so path_ is taken from pattern
    // only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp: " << strerror(errno);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // The overload with an error code does not throw on a file system error, so the failure can be
    // reported from a destructor.
    std::filesystem::remove_all(path_, error);
    EXPECT_FALSE(error) << path_ << ": " << error.message();
}

std::string TempDir::operator/(const std::string& name) const {
    return path_ + "/" + name;
}

void WriteFile(const std::string& path, const std::string& contents) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path << ": " << strerror(errno);
    ASSERT_EQ(write(fd, contents.data(), contents.size()), ssize_t(contents.size()));
    close(fd);
}

bool Exists(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return lstat(path.c_str(), &status) == 0;
}

namespace {

// How long a modal window may take to come up and take the focus, and to go
// once answered: far more than a loaded machine needs, under a sanitizer too.
constexpr int kModalBoundMs = 30000;

// The modal window once it can be answered: shown, and the active window,
// for until then its buttons' Alt shortcuts go nowhere.
QWidget* AnswerableModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && QApplication::activeWindow() == modal ? modal : nullptr;
}

// An answer that leaves the window up would keep its event loop, and the
// test, waiting for good: it is closed, and that is a failure.
void CloseIfLeftOpen(QWidget* modal) {
    QTimer::singleShot(kModalBoundMs, modal, [modal] {
        if (modal->isVisible()) {
            ADD_FAILURE() << "the modal window was still up after the test's answer";
            modal->close();
        }
    });
}

}  // namespace

void WhenModalShown(std::function<void(QWidget* modal)> act) {
    // Checked each time the focus moves to another window, after the move has
    // been dealt with, and once now in case the window is already up. The
    // first window that can be answered is acted on, and no other after it.
    auto* waiter = new QObject;
    auto done = std::make_shared<bool>(false);
    auto try_act = [waiter, done, act = std::move(act)] {
        QWidget* modal = *done ? nullptr : AnswerableModal();
        if (!modal)
            return;
        *done = true;
        waiter->deleteLater();
        act(modal);
        CloseIfLeftOpen(modal);
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiter, try_act,
                     Qt::QueuedConnection);
    QTimer::singleShot(0, waiter, try_act);
    QTimer::singleShot(kModalBoundMs, waiter, [waiter, done] {
        if (*done)
            return;
        *done = true;
        waiter->deleteLater();
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << (modal ? "the modal window never became the active window"
                                : "no modal window appeared");
        if (modal)
            modal->close();
    });
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

void ClickRow(QAbstractItemView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid()) << "row " << row << " is not shown";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void DoubleClickRow(QAbstractItemView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid()) << "row " << row << " is not shown";
    // A real double-click is a click followed by a double-click event.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace tarnex::testing
