#include "ui/widgets/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace tarnex {

QString ErrorBoxCaption() {
    return QCoreApplication::applicationName().left(63);
}

void ShowErrorBox(const QString& message, const QString& state) {
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ErrorBoxCaption(), message + QLatin1Char('.'),
                    QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(state);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) {
        active->activateWindow();
    }
}

}  // namespace tarnex
