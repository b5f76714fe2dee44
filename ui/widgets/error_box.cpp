#include "ui/widgets/error_box.h"

#include <QApplication>
#include <QPointer>

#include "ui/widgets/message_dialog.h"

namespace tarnex {

QString ErrorBoxCaption() {
    return QCoreApplication::applicationName().left(63);
}

void ShowErrorBox(const QString& message, const QString& details) {
    QPointer<QWidget> active = QApplication::activeWindow();
    // The question boxes' own dialog, so an error naming a long path wraps
    // the same way the confirmation does.
    // Why, and where the failure left the file, go on lines of their own.
    //: A failure's message made a sentence: the full stop the message lacks.
    const QString text = QCoreApplication::translate("ErrorBox", "%1.").arg(message) +
                         (details.isEmpty() ? QString() : QLatin1Char('\n') + details);
    MessageDialog box(text, MessageKind::kError, kOkButton);
    box.setObjectName("ErrorBox");
    box.setWindowTitle(ErrorBoxCaption());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) {
        active->activateWindow();
    }
}

}  // namespace tarnex
