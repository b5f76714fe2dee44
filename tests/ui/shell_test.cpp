#include "ui/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include "ui/widgets/error_box.h"

namespace tarnex {
namespace {

TEST(ShellTest, ApplicationTitleFromTheProgramName) {
    // The directory is dropped, the name ends at its first dot, and only the first letter is a
    // capital: "./myTool.v2" gives "Mytool".
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/tarnex", "Tarnex"}, {"build/ui/tarnex", "Tarnex"}, {"TARNEX.EXE", "Tarnex"},
        {"tarnex.tar.gz", "Tarnex"},   {"./myTool.v2", "Mytool"},     {"x", "X"},
    };
    for (const auto& [program, title] : cases) {
        EXPECT_EQ(ApplicationTitle(program), title) << program;
    }
}

TEST(ShellTest, ErrorBoxCaptionIsTheTitleCutTo63Characters) {
    const QString title = QCoreApplication::applicationName();
    // Seven characters over the limit. The name is global, so it is put back for later tests.
    QCoreApplication::setApplicationName(QString(70, 'T'));
    EXPECT_EQ(ErrorBoxCaption(), QString(63, 'T'));
    QCoreApplication::setApplicationName(title);
    EXPECT_EQ(ErrorBoxCaption(), "Tarnex");
}

TEST(ShellTest, HintsWaitAndUseTheirColour) {
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 800);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 128));
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST(ShellTest, AKeyPressHidesTheHint) {
    QWidget widget;
    widget.resize(100, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Shift}) {
        QToolTip::showText(widget.mapToGlobal(QPoint(10, 10)), "Delete files", &widget);
        ASSERT_TRUE(QToolTip::isVisible());
        QTest::keyClick(&widget, key);
        // Short of the ten seconds after which the hint goes by itself: a
        // longer wait would pass without the key having hidden it.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << key;
    }
}

}  // namespace
}  // namespace tarnex
