#include "ui/windows/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/ui/window_test_support.h"
#include "ui/shell.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/main_window.h"

namespace tarnex {
namespace {

using testing::TempDir;

MainWindow::Services QuietServices() {
    MainWindow::Services services;
    services.ask_user = [](const QString&, MessageKind, DialogButtons) { return kAnswerNo; };
    services.show_error = [](const QString& message, const QString&) {
        ADD_FAILURE() << message.toStdString();
    };
    return services;
}

class AboutWindowTest : public ::testing::Test {
  protected:
    AboutWindowTest() {
        main_window_.SetAboutWindow(&about_);
        main_window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main_window_));
    }

    void ClickAbout() {
        QTest::mouseClick(main_window_.findChild<SpeedButton*>("aboutButton"), Qt::LeftButton);
    }

    MainWindow main_window_{QuietServices()};
    AboutWindow about_;
};

TEST_F(AboutWindowTest, LayoutAndNoControlTakesTheFocus) {
    EXPECT_EQ(about_.objectName(), "AboutWindow");
    EXPECT_EQ(about_.windowTitle(), "Information");
    EXPECT_EQ(about_.size(), QSize(426, 273));
    EXPECT_FALSE(about_.isVisible());
    EXPECT_FALSE(about_.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about_.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(about_.findChild<QLabel*>("productLabel")->text(), "Tarnex Ver 1.0");
    EXPECT_EQ(about_.findChild<QLabel*>("logo")->pixmap().size(), QSize(100, 100));
    for (QWidget* child : about_.findChildren<QWidget*>()) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about_));
    // Resized, the background follows the window; the rest keeps its place.
    auto* panel = about_.findChild<QWidget*>("emptyPanel");
    const QRect panel_before = panel->geometry();
    about_.resize(500, 320);
    EXPECT_EQ(about_.findChild<QWidget*>("background")->geometry(), about_.rect());
    EXPECT_EQ(panel->geometry(), panel_before);
}

TEST_F(AboutWindowTest, MinimisingTheMainWindowTakesTheAboutWindowAlongAndBack) {
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about_));
    main_window_.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return about_.isMinimized(); }, testing::kWaitMs));
    main_window_.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about_.isMinimized(); }, testing::kWaitMs));
    EXPECT_TRUE(about_.isVisible());

    // Minimised on its own, it stays so when the main window comes back.
    about_.showMinimized();
    EXPECT_FALSE(main_window_.isMinimized());
    main_window_.showMinimized();
    main_window_.showNormal();
    EXPECT_TRUE(about_.isMinimized());

    // A hidden About window stays hidden.
    about_.close();
    main_window_.showMinimized();
    main_window_.showNormal();
    EXPECT_FALSE(about_.isVisible());
}

TEST_F(AboutWindowTest, AboutTwiceLeavesOneWindowInTheSamePlaceAndDoesNotActivateIt) {
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about_));
    const QRect screen = about_.screen()->availableGeometry();
    // Centred, give or take the rounding of an odd size.
    EXPECT_LE((about_.geometry().center() - screen.center()).manhattanLength(), 2);
    const QPoint place = about_.pos();

    main_window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_window_));
    ClickAbout();
    // Delivers everything the click caused, a wrongful activation included.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), &main_window_);
    EXPECT_EQ(about_.pos(), place);
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        shown += qobject_cast<AboutWindow*>(window) && window->isVisible();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(AboutWindowTest, CloseThenAboutShowsItAgainWhereItWasWithTheSameContents) {
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about_));
    about_.move(40, 50);  // the user moved it
    const QImage contents = about_.grab().toImage();

    QTest::mouseClick(about_.findChild<SpeedButton*>("closeButton"), Qt::LeftButton);
    EXPECT_FALSE(about_.isVisible());
    EXPECT_TRUE(main_window_.isVisible());

    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about_));
    EXPECT_EQ(about_.pos(), QPoint(40, 50));
    EXPECT_EQ(about_.grab().toImage(), contents);
}

// The whole shell: closing the main window while the About window is shown
// ends the event loop with 0, the About window destroyed first.
TEST(ShellWindowsTest, ClosingTheMainWindowWithAboutShownEndsTheProgram) {
    std::vector<QString> destroyed;
    QTimer::singleShot(0, [&] {
        MainWindow* main_window = nullptr;
        AboutWindow* about = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<MainWindow*>(window); main && main->isVisible()) {
                main_window = main;
            }
            if (auto* about_window = qobject_cast<AboutWindow*>(window)) {
                about = about_window;
            }
        }
        ASSERT_TRUE(main_window && about);
        for (QObject* window : {static_cast<QObject*>(main_window), static_cast<QObject*>(about)}) {
            QObject::connect(
                window, &QObject::destroyed,
                [&destroyed, name = window->objectName()] { destroyed.push_back(name); });
        }
        QTest::mouseClick(main_window->findChild<SpeedButton*>("aboutButton"), Qt::LeftButton);
        EXPECT_TRUE(about->isVisible());
        main_window->windowHandle()->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program did not end";
        QCoreApplication::exit(99);
    });
    watchdog.start(10000);

    EXPECT_EQ(RunWindows(QuietServices()), 0);
    EXPECT_EQ(destroyed, (std::vector<QString>{"AboutWindow", "MainWindow"}));
}

}  // namespace
}  // namespace tarnex
