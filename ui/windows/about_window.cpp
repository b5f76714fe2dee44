#include "ui/windows/about_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/widgets/accessible_role.h"

namespace tarnex {
namespace {

const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);

void Style(QLabel* label, int pixels, const QColor& color) {
    label->setFont(ArialFont(pixels, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->adjustSize();
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    SetAccessibleRole(this, QAccessible::Window);
    InitializeResources();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The desktop's own face, at the pixel size the layout is measured in.
    QFont system_font = QApplication::font();
    system_font.setPixelSize(13);
    system_font.setBold(true);
    setFont(system_font);

    Style(ui.productLabel, 15, kLime);
    for (QLabel* label : {ui.webAddressLabel, ui.emailLabel}) {
        Style(label, 13, kAqua);
    }
    Style(ui.informationLabel, 13, Qt::white);
    for (QLabel* label : {ui.makerLabel, ui.authorLabel, ui.addressLine1Label, ui.addressLine2Label,
                          ui.addressLine3Label, ui.telephoneLabel}) {
        Style(label, 13, Qt::yellow);
    }
    // Drawn unscaled from the top-left corner, clipped to the control.
    ui.logo->setScaledContents(false);

    // A caption longer than the English one widens the button to the left,
    // so that its right edge stays in line with the panels above it.
    if (const int wanted = ui.closeButton->sizeHint().width(); wanted > ui.closeButton->width()) {
        QRect area = ui.closeButton->geometry();
        area.setLeft(area.right() + 1 - wanted);
        ui.closeButton->setGeometry(area);
    }

    connect(ui.closeButton, &SpeedButton::clicked, this, &AboutWindow::CloseWindow);
}

void AboutWindow::Present() {
    if (isVisible()) {
        return;
    }
    if (!shown_before_) {
        shown_before_ = true;
        CentreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void AboutWindow::CloseWindow() {
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl+W closes the window that has the focus, as it does everywhere.
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier)) {
        event->accept();
        CloseWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui.background->resize(size());
}

}  // namespace tarnex
