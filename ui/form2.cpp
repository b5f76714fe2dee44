/*
 * Sets up the About window's fonts and colours once, then shows it through Present and closes it
 * from its button, keeping the same object for the next showing.
 */
#include "ui/form2.h"

#include <QApplication>
#include <QLabel>

#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/text.h"

namespace tarnex {
namespace {

const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);

// adjustSize comes last because it fits the label to its text in the font just set; done before
// setFont, it would measure the text in the old font.
void Style(QLabel* label, int pixels, const QColor& color) {
    label->setFont(ArialFont(pixels, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->adjustSize();
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    InitializeResources();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The desktop's own font stands in for the old system font.
    QFont system_font = QApplication::font();
    system_font.setPixelSize(13);
    system_font.setBold(true);
    setFont(system_font);

    Style(ui.Label2, 15, kLime);
    for (QLabel* label : {ui.Label9, ui.Label10}) {
        Style(label, 13, kAqua);
    }
    Style(ui.Label16, 13, Qt::white);
    for (QLabel* label : {ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7, ui.Label8}) {
        Style(label, 13, Qt::yellow);
    }
    // Drawn unscaled from the top-left corner, clipped to the control.
    ui.Image1->setScaledContents(false);

    connect(ui.SpeedButton1, &SpeedButton::clicked, this, &TForm2::SpeedButton1Click);
}

void TForm2::Present() {
    if (isVisible()) {
        return;
    }
    // Centring happens before show(), so the window does not appear elsewhere first, and only
    // once, so later calls keep the place the user gave it.
    if (!shown_before_) {
        shown_before_ = true;
        CentreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void TForm2::SpeedButton1Click() {
    close();
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui.Panel1->resize(size());
}

}  // namespace tarnex
