/*
 * Checks the message dialog from two sides: the result it gives for various ways of answering, and
 * how its buttons look once shown. The first test goes through a helper that schedules the user's
 * action, then makes the blocking call and hands back its return value. The second builds the
 * dialog directly and shows it without blocking, so its children can be inspected.
 */
#include "ui/widgets/message_dlg.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_test_support.h"

namespace tarnex {
namespace {

using testing::PressKey;
using testing::WhenModalShown;

// The action is registered before the call because MessageDlg returns only when the dialog has
// been answered. The lambda may capture by reference since this frame outlives the wait.
int Answer(MsgDlgButtons buttons, const std::function<void(MessageDialog*)>& act) {
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<MessageDialog*>(modal);
        ASSERT_TRUE(dialog);
        act(dialog);
    });
    return MessageDlg("Question", MsgDlgType::kWarning, buttons);
}

TEST(MessageDlgTest, EachWayOfAnsweringGivesItsResult) {
    struct Case {
        const char* how;
        MsgDlgButtons buttons;
        std::function<void(MessageDialog*)> act;
        int result;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](MessageDialog* d) { PressKey(d, k, m); };
    };
    auto click = [](int button) {
        return [button](MessageDialog* d) { QTest::mouseClick(d->Button(button), Qt::LeftButton); };
    };
    // Esc and the close box differ: Esc gives No on Yes/No and OK on a lone OK, while closing the
    // window gives kMrCancel even though no Cancel button was offered.
    const Case cases[] = {
        {"Enter on Yes/No", kMbYes | kMbNo, key(Qt::Key_Return), kMrYes},
        {"Esc on Yes/No", kMbYes | kMbNo, key(Qt::Key_Escape), kMrNo},
        {"No clicked", kMbYes | kMbNo, click(kMrNo), kMrNo},
        {"Alt+N", kMbYes | kMbNo, key(Qt::Key_N, Qt::AltModifier), kMrNo},
        {"close box", kMbYes | kMbNo, [](MessageDialog* d) { d->windowHandle()->close(); },
         kMrCancel},
        {"Enter on OK", kMbOk, key(Qt::Key_Return), kMrOk},
        {"Esc on OK", kMbOk, key(Qt::Key_Escape), kMrOk},
        {"close box on OK", kMbOk, [](MessageDialog* d) { d->windowHandle()->close(); }, kMrCancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answer(c.buttons, c.act), c.result) << c.how;
    }
}

TEST(MessageDlgTest, ButtonsComeInOrderWithTheirCaptionsAndTheFirstHasTheFocus) {
    MessageDialog dialog("Text", MsgDlgType::kInformation, kMbOk | kMbNo | kMbYes);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Information");
    std::vector<QString> captions;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        captions.push_back(button->text());
    }
    // findChildren follows the object tree, not the screen, so the captions are sorted by each
    // button's x position. This relies on the captions being distinct.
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
    QTRY_COMPARE(QApplication::focusWidget(), dialog.Button(kMrYes));
}

}  // namespace
}  // namespace tarnex
