/*
 * Checks the About window, TForm2, in its dealings with the main window: how it is laid out, where
 * it appears, what a second request does and how it closes. Form2Test links the two windows, shows
 * the main one and opens the other by clicking the main window's button, as a user would. The last
 * test does without the fixture and runs the shell's own event loop, steering it from a timer
 * queued beforehand.
 */
#include "ui/form2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/ui/window_test_support.h"
#include "ui/form1.h"
#include "ui/shell.h"
#include "ui/widgets/speed_button.h"

namespace tarnex {
namespace {

using testing::TempDir;

// Services for tests in which no file operation should take place: a question is answered No, and
// an error fails the test with its message.
TForm1::Services QuietServices() {
    TForm1::Services services;
    services.message_dlg = [](const QString&, MsgDlgType, MsgDlgButtons) { return kMrNo; };
    services.show_error = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
    return services;
}

class Form2Test : public ::testing::Test {
  protected:
    // Waits until the main window is active, since the tests that follow depend on which of the
    // two windows is.
    Form2Test() {
        form1_.SetAboutWindow(&form2_);
        form1_.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form1_));
    }

    void ClickAbout() {
        QTest::mouseClick(form1_.findChild<SpeedButton*>("SpeedButton5"), Qt::LeftButton);
    }

    // Members are destroyed in reverse order, so the About window goes before the main window, the
    // order the shell test expects too.
    TForm1 form1_{QuietServices()};
    TForm2 form2_;
};

TEST_F(Form2Test, LayoutAndNoControlTakesTheFocus) {
    EXPECT_EQ(form2_.objectName(), "Form2");
    EXPECT_EQ(form2_.windowTitle(), "Information");
    EXPECT_EQ(form2_.size(), QSize(426, 273));
    EXPECT_FALSE(form2_.isVisible());
    EXPECT_FALSE(form2_.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form2_.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form2_.findChild<QLabel*>("Label2")->text(), "Tarnex Ver 1.0");
    EXPECT_EQ(form2_.findChild<QLabel*>("Image1")->pixmap().size(), QSize(100, 100));
    for (QWidget* child : form2_.findChildren<QWidget*>()) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
    ClickAbout();
    // Qt holds back the resize event of a hidden widget, so the window has to be shown before the
    // panels can be expected to follow the new size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2_));
    form2_.resize(500, 320);
    EXPECT_EQ(form2_.findChild<QWidget*>("Panel1")->geometry(), QRect(0, 0, 500, 320));
    EXPECT_EQ(form2_.findChild<QWidget*>("Panel5")->geometry(), QRect(248, 140, 169, 85));
}

TEST_F(Form2Test, AboutTwiceLeavesOneWindowInTheSamePlaceAndDoesNotActivateIt) {
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2_));
    const QRect screen = form2_.screen()->availableGeometry();
    // Centred, give or take the rounding of an odd size.
    EXPECT_LE((form2_.geometry().center() - screen.center()).manhattanLength(), 2);
    const QPoint place = form2_.pos();

    // The main window is made active again first; otherwise the check below could not tell whether
    // the second click had activated the About window.
    form1_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1_));
    ClickAbout();
    // Delivers everything the click caused, a wrongful activation included.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), &form1_);
    EXPECT_EQ(form2_.pos(), place);
    // Counts the visible windows of this type across the whole application, so a second instance
    // made by the second click would be found.
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        shown += qobject_cast<TForm2*>(window) && window->isVisible();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(Form2Test, CloseThenAboutShowsItAgainWhereItWasWithTheSameContents) {
    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2_));
    form2_.move(40, 50);  // the user moved it
    const QImage contents = form2_.grab().toImage();

    // The name is looked up inside the About window, where SpeedButton1 closes it; the main window
    // has a button of the same name.
    QTest::mouseClick(form2_.findChild<SpeedButton*>("SpeedButton1"), Qt::LeftButton);
    EXPECT_FALSE(form2_.isVisible());
    EXPECT_TRUE(form1_.isVisible());

    ClickAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2_));
    EXPECT_EQ(form2_.pos(), QPoint(40, 50));
    EXPECT_EQ(form2_.grab().toImage(), contents);
}

// The whole shell: closing the main window while the About window is shown
// ends the event loop with 0, the About window destroyed first.
TEST(ShellWindowsTest, ClosingTheMainWindowWithAboutShownEndsTheProgram) {
    std::vector<QString> destroyed;
    // Queued before RunWindows() starts its event loop, and run inside it once the shell has made
    // both windows.
    QTimer::singleShot(0, [&] {
        TForm1* form1 = nullptr;
        TForm2* form2 = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* f1 = qobject_cast<TForm1*>(window); f1 && f1->isVisible()) {
                form1 = f1;
            }
            if (auto* f2 = qobject_cast<TForm2*>(window)) {
                form2 = f2;
            }
        }
        ASSERT_TRUE(form1 && form2);
        for (QObject* form : {static_cast<QObject*>(form1), static_cast<QObject*>(form2)}) {
            // The object name is copied when connecting, because the signal comes while the object
            // is already being destroyed.
            QObject::connect(form, &QObject::destroyed, [&destroyed, name = form->objectName()] {
                destroyed.push_back(name);
            });
        }
        QTest::mouseClick(form1->findChild<SpeedButton*>("SpeedButton5"), Qt::LeftButton);
        EXPECT_TRUE(form2->isVisible());
        form1->windowHandle()->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends a loop that would otherwise hang the test run, also when the assertion in the timer
    // above returns before closing the main window. The exit code 99 then fails the comparison
    // with 0 as well.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program did not end";
        QCoreApplication::exit(99);
    });
    watchdog.start(10000);

    EXPECT_EQ(RunWindows(QuietServices()), 0);
    EXPECT_EQ(destroyed, (std::vector<QString>{"Form2", "Form1"}));
}

}  // namespace
}  // namespace tarnex
