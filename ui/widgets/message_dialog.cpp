#include "ui/widgets/message_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/placement.h"
#include "ui/text.h"
#include "ui/widgets/accessible_role.h"
#include "ui/widgets/error_box.h"

namespace tarnex {
namespace {

QString Caption(MessageKind type) {
    switch (type) {
        case MessageKind::kWarning:
            return MessageDialog::tr("Warning", "the caption of a message box");
        case MessageKind::kInformation:
            return MessageDialog::tr("Information", "the caption of a message box");
        case MessageKind::kError:
            break;
    }
    // An error is captioned as the error box is, by the program's title:
    // questions say Warning, notes Information, failures who had them.
    return ErrorBoxCaption();
}

QStyle::StandardPixmap IconOf(MessageKind type) {
    switch (type) {
        case MessageKind::kWarning:
            return QStyle::SP_MessageBoxWarning;
        case MessageKind::kInformation:
            return QStyle::SP_MessageBoxInformation;
        case MessageKind::kError:
            break;
    }
    return QStyle::SP_MessageBoxCritical;
}

// What the icon says to someone who cannot see it.
QString IconName(MessageKind type) {
    return type == MessageKind::kError
               ? MessageDialog::tr("Error", "what the icon of an error box shows")
               : Caption(type);
}

}  // namespace

int MessageWrapWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() / 2 : 320;
}

MessageDialog::MessageDialog(const QString& text, MessageKind type, DialogButtons buttons,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    // An error interrupts whatever the user was doing; a screen reader
    // reads an alert out at once.
    SetAccessibleRole(
        this, type == MessageKind::kError ? QAccessible::AlertMessage : QAccessible::Dialog);
    setObjectName("MessageDialog");
    setWindowTitle(Caption(type));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("Image");
    const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(IconOf(type), nullptr, this).pixmap(icon_size));
    icon->setAlignment(Qt::AlignTop);
    icon->setAccessibleName(IconName(type));

    // Wrapped at half the screen's width, and no wider than the text needs.
    // The breaks are made here rather than by the label, which only breaks
    // at spaces and would let a long path run off the edge.
    auto* message = new QLabel(this);
    message->setObjectName("Message");
    message->setTextFormat(Qt::PlainText);
    message->setText(WrapText(text, message->fontMetrics(), MessageWrapWidth()));

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto add = [&](DialogButton kind, const QString& caption, const char* name, Answer result) {
        if (!(buttons & kind)) {
            return static_cast<QPushButton*>(nullptr);
        }
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        button_row->addWidget(button);
        return button;
    };
    //: The three buttons may share a box: their & letters must differ.
    yes_ = add(kYesButton, tr("&Yes"), "Yes", kAnswerYes);
    no_ = add(kNoButton, tr("&No"), "No", kAnswerNo);
    ok_ = add(kOkButton, tr("&OK"), "OK", kAnswerOk);
    //: Beside OK in the outcome of a run: its & letter must differ from every other button's.
    save_certificate_ = add(kSaveCertificateButton, tr("&Save Certificate…"), "SaveCertificate",
                            kAnswerSaveCertificate);
    //: The buttons of the question of a stop: their & letters must differ.
    stop_now_ = add(kStopNowButton, tr("Stop &Now"), "StopNow", kAnswerStopNow);
    after_this_file_ =
        add(kAfterThisFileButton, tr("&After This File"), "AfterThisFile", kAnswerAfterThisFile);
    continue_ = add(kContinueButton, tr("&Continue"), "Continue", kAnswerContinue);
    //: The buttons of the offer to wipe the free space: their & letters must differ.
    wipe_free_space_ = add(kWipeFreeSpaceButton, tr("&Wipe Free Space\u2026"), "WipeFreeSpace",
                           kAnswerWipeFreeSpace);
    not_now_ = add(kNotNowButton, tr("Not &Now"), "NotNow", kAnswerNotNow);
    button_row->addStretch();
    if (continue_) {
        escape_answer_ = kAnswerContinue;
    } else if (not_now_) {
        escape_answer_ = kAnswerNotNow;
    } else if (no_) {
        escape_answer_ = kAnswerNo;
    } else if (ok_) {
        escape_answer_ = kAnswerOk;
    }
    // A question's safe answer is the default, so that Enter, pressed out of
    // habit or meant for another window, never destroys anything; Y does.
    if (QPushButton* preferred = SafeButton()) {
        preferred->setDefault(true);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addWidget(message);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(button_row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* MessageDialog::Button(Answer answer) const {
    switch (answer) {
        case kAnswerYes:
            return yes_;
        case kAnswerNo:
            return no_;
        case kAnswerOk:
            return ok_;
        case kAnswerStopNow:
            return stop_now_;
        case kAnswerAfterThisFile:
            return after_this_file_;
        case kAnswerContinue:
            return continue_;
        case kAnswerWipeFreeSpace:
            return wipe_free_space_;
        case kAnswerNotNow:
            return not_now_;
        case kAnswerSaveCertificate:
            return save_certificate_;
        case kAnswerClosed:
            break;
    }
    return nullptr;
}

Answer MessageDialog::AnswerGiven() const {
    switch (result()) {
        case kAnswerOk:
            return kAnswerOk;
        case kAnswerYes:
            return kAnswerYes;
        case kAnswerNo:
            return kAnswerNo;
        case kAnswerStopNow:
            return kAnswerStopNow;
        case kAnswerAfterThisFile:
            return kAnswerAfterThisFile;
        case kAnswerContinue:
            return kAnswerContinue;
        case kAnswerWipeFreeSpace:
            return kAnswerWipeFreeSpace;
        case kAnswerNotNow:
            return kAnswerNotNow;
        case kAnswerSaveCertificate:
            return kAnswerSaveCertificate;
        default:
            return kAnswerClosed;
    }
}

void MessageDialog::reject() {
    done(kAnswerClosed);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escape_answer_) {
            done(*escape_answer_);
        }
        event->accept();
        return;
    }
    // A box of one question has no text field to type into, so the letter a
    // caption underlines answers on its own, as Alt with it does.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
        for (QPushButton* button :
             {yes_, no_, ok_, stop_now_, after_this_file_, continue_, wipe_free_space_, not_now_}) {
            if (button && QKeySequence::mnemonic(button->text())[0].key() == event->key()) {
                event->accept();
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On the screen of the window that asks, as every window of the program
    // is centred on its own.
    adjustSize();
    CentreOnScreen(this, parentWidget() ? parentWidget()->window()->screen() : screen());
    // The focus is on the default, or Space would press another button.
    if (QPushButton* preferred = SafeButton()) {
        preferred->setFocus(Qt::OtherFocusReason);
    }
}

QPushButton* MessageDialog::SafeButton() const {
    if (continue_) {
        return continue_;
    }
    if (not_now_) {
        return not_now_;
    }
    if (no_) {
        return no_;
    }
    return ok_ ? ok_ : yes_;
}

Answer AskUser(const QString& text, MessageKind type, DialogButtons buttons) {
    MessageDialog dialog(text, type, buttons, QApplication::activeWindow());
    dialog.exec();
    return dialog.AnswerGiven();
}

}  // namespace tarnex
