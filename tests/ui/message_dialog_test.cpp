#include "ui/widgets/message_dialog.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/widgets/error_box.h"

namespace tarnex {
namespace {

using testing::PressKey;
using testing::WhenModalShown;

// act runs while AskUser is waiting and has to answer the box, since the result comes from what it
// does. It is held by reference, which is enough because AskUser returns before this function
// does.
Answer AnswerTo(DialogButtons buttons, const std::function<void(MessageDialog*)>& act) {
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<MessageDialog*>(modal);
        ASSERT_TRUE(dialog);
        act(dialog);
    });
    return AskUser("Question", MessageKind::kWarning, buttons);
}

TEST(MessageDialogTest, EachWayOfAnsweringGivesItsResult) {
    struct Case {
        const char* how;
        DialogButtons buttons;
        std::function<void(MessageDialog*)> act;
        Answer result;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](MessageDialog* d) { PressKey(d, k, m); };
    };
    auto click = [](Answer button) {
        return [button](MessageDialog* d) { QTest::mouseClick(d->Button(button), Qt::LeftButton); };
    };
    const Case cases[] = {
        {"Enter on Yes/No", kYesButton | kNoButton, key(Qt::Key_Return), kAnswerNo},
        {"Space on Yes/No", kYesButton | kNoButton, key(Qt::Key_Space), kAnswerNo},
        {"Alt+Y", kYesButton | kNoButton, key(Qt::Key_Y, Qt::AltModifier), kAnswerYes},
        {"Esc on Yes/No", kYesButton | kNoButton, key(Qt::Key_Escape), kAnswerNo},
        {"No clicked", kYesButton | kNoButton, click(kAnswerNo), kAnswerNo},
        {"Alt+N", kYesButton | kNoButton, key(Qt::Key_N, Qt::AltModifier), kAnswerNo},
        {"plain n", kYesButton | kNoButton, key(Qt::Key_N), kAnswerNo},
        {"plain y", kYesButton | kNoButton, key(Qt::Key_Y), kAnswerYes},
        {"plain o", kOkButton, key(Qt::Key_O), kAnswerOk},
        {"close box", kYesButton | kNoButton, [](MessageDialog* d) { d->windowHandle()->close(); },
         kAnswerClosed},
        {"Enter on OK", kOkButton, key(Qt::Key_Return), kAnswerOk},
        {"Esc on OK", kOkButton, key(Qt::Key_Escape), kAnswerOk},
        {"close box on OK", kOkButton, [](MessageDialog* d) { d->windowHandle()->close(); },
         kAnswerClosed},
        {"Esc on a stop", kStopNowButton | kAfterThisFileButton | kContinueButton,
         key(Qt::Key_Escape), kAnswerContinue},
        {"Enter on a stop", kStopNowButton | kAfterThisFileButton | kContinueButton,
         key(Qt::Key_Return), kAnswerContinue},
        {"plain n on a stop", kStopNowButton | kAfterThisFileButton | kContinueButton,
         key(Qt::Key_N), kAnswerStopNow},
        {"Alt+A on a stop", kStopNowButton | kAfterThisFileButton | kContinueButton,
         key(Qt::Key_A, Qt::AltModifier), kAnswerAfterThisFile},
        {"Enter on the wipe's offer", kWipeFreeSpaceButton | kNotNowButton, key(Qt::Key_Return),
         kAnswerNotNow},
        {"w on the wipe's offer", kWipeFreeSpaceButton | kNotNowButton, key(Qt::Key_W),
         kAnswerWipeFreeSpace},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerTo(c.buttons, c.act), c.result) << c.how;
    }
}

// One rule for every box: a question is captioned Warning, a note
// Information, a failure with the program's title as the error box is.
TEST(MessageDialogTest, EachKindHasItsCaption) {
    for (const auto& [kind, caption] :
         {std::pair{MessageKind::kWarning, QString("Warning")},
          std::pair{MessageKind::kInformation, QString("Information")},
          std::pair{MessageKind::kError, ErrorBoxCaption()}}) {
        EXPECT_EQ(MessageDialog("Text", kind, kOkButton).windowTitle(), caption);
    }
    EXPECT_FALSE(ErrorBoxCaption().isEmpty());
}

TEST(MessageDialogTest, ButtonsComeInOrderWithTheirCaptionsAndNoHasTheFocus) {
    MessageDialog dialog("Text", MessageKind::kInformation, kOkButton | kNoButton | kYesButton);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Information");
    std::vector<QString> captions;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        captions.push_back(button->text());
    }
    std::sort(captions.begin(), captions.end(), [&](const QString& a, const QString& b) {
        auto x = [&](const QString& caption) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == caption) {
                    return button->x();
                }
            }
            return -1;
        };
        return x(a) < x(b);
    });
    EXPECT_EQ(captions, (std::vector<QString>{"&Yes", "&No", "&OK"}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == dialog.Button(kAnswerNo); }, testing::kWaitMs));
    EXPECT_TRUE(dialog.Button(kAnswerNo)->isDefault());
    EXPECT_FALSE(dialog.Button(kAnswerYes)->isDefault());
}

// Every line of the label within the wrap width and within the label, and
// the lines together the whole text: nothing runs off an edge.
void ExpectShownWhole(const QLabel* label, const QString& text) {
    const QStringList lines = label->text().split('\n');
    int widest = 0;
    for (const QString& line : lines) {
        // A wrapped line keeps the space it was broken at. It draws nothing, so it is left out of
        // the width.
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line.trimmed()));
    }
    EXPECT_LE(widest, MessageWrapWidth());
    EXPECT_LE(widest, label->contentsRect().width());
    EXPECT_GE(label->height(), lines.size() * label->fontMetrics().lineSpacing());
    // Joined with nothing between them, the lines must give the text back, so wrapping may add
    // line feeds but drop no character. The text passed in must therefore have no line feeds of
    // its own.
    EXPECT_EQ(lines.join(QString()), text);
}

TEST(MessageDialogTest, LongTextsWrapAtHalfTheScreenAndAreShownWhole) {
    // The directories offer many places to break, but the 150 letters n offer none, so the wrap
    // also has to split inside a name.
    const QString long_path = "Delete.. /home/someone/" + QString("projects/").repeated(20) +
                              QString(150, 'n') + "/final-report-with-a-long-name.txt";
    for (const QString& text : {QString("No files are selected "), long_path}) {
        MessageDialog dialog(text, MessageKind::kWarning, kYesButton | kNoButton);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const auto* label = dialog.findChild<QLabel*>("Message");
        ExpectShownWhole(label, text);
        EXPECT_LE(dialog.width(), dialog.screen()->geometry().width());
        if (text == long_path) {
            EXPECT_GT(label->text().count('\n'), 2);
        } else {
            EXPECT_EQ(label->text(), text);
        }
    }
}

// Asked from a window, the box comes up in the middle of that window's
// screen, whole, as the windows do.
TEST(MessageDialogTest, TheBoxIsCentredOnTheScreenOfTheWindowThatAsks) {
    QWidget asking;
    asking.resize(200, 100);
    asking.show();
    asking.activateWindow();
    // AskUser is not told which window asks, so that window has to be the active one before the
    // question is put.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asking));
    const QRect available = asking.screen()->availableGeometry();
    QRect shown;
    WhenModalShown([&](QWidget* modal) {
        // Taken before the key is pressed, since the box is gone once it is answered.
        shown = modal->geometry();
        PressKey(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(AskUser("Question", MessageKind::kWarning, kYesButton | kNoButton), kAnswerNo);
    EXPECT_TRUE(available.contains(shown));
    // One pixel of play for whole-number halving: a box 301 wide cannot sit exactly in the middle
    // of 800.
    EXPECT_NEAR(shown.center().x(), available.center().x(), 1);
    EXPECT_NEAR(shown.center().y(), available.center().y(), 1);
}

}  // namespace
}  // namespace tarnex
