#include "ui/widgets/message_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/text.h"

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
    return QString();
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

}  // namespace

int MessageWrapWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() / 2 : 320;
}

MessageDialog::MessageDialog(const QString& text, MessageKind type, DialogButtons buttons,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("MessageDialog");
    setWindowTitle(Caption(type));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("Image");
    const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(IconOf(type), nullptr, this).pixmap(icon_size));
    icon->setAlignment(Qt::AlignTop);

    // Wrapped at half the screen's width, and no wider than the text needs.
    // The breaks are made here rather than by the label, which only breaks
    // at spaces and would let a long path run off the edge.
    auto* message = new QLabel(this);
    message->setObjectName("Message");
    message->setTextFormat(Qt::PlainText);
    message->setText(WrapText(text, message->fontMetrics(), MessageWrapWidth()));

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    auto add = [&](DialogButton kind, const QString& caption, const char* name, int result) {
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
    button_row->addStretch();
    if (no_) {
        escape_result_ = kAnswerNo;
    } else if (ok_) {
        escape_result_ = kAnswerOk;
    }
    if (QPushButton* preferred = yes_ ? yes_ : ok_) {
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

QPushButton* MessageDialog::Button(int result) const {
    switch (result) {
        case kAnswerYes:
            return yes_;
        case kAnswerNo:
            return no_;
        case kAnswerOk:
            return ok_;
        default:
            return nullptr;
    }
}

void MessageDialog::reject() {
    done(kAnswerClosed);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escape_result_ != 0) {
            done(escape_result_);
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(screen->geometry().center() - rect().center());
    }
    // The first button has the focus.
    for (QPushButton* button : {yes_, no_, ok_}) {
        if (button) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

int AskUser(const QString& text, MessageKind type, DialogButtons buttons, int /*help_context*/) {
    MessageDialog dialog(text, type, buttons, QApplication::activeWindow());
    return dialog.exec();
}

}  // namespace tarnex
