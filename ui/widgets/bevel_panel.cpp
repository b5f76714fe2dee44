/*
 * Paints a filled panel with up to two nested one-pixel rings. The setters only store a value and
 * ask for a repaint; paintEvent reads them all and passes the rectangle left by the outer ring on
 * to the inner one.
 */
#include "ui/widgets/bevel_panel.h"

#include <QPainter>

namespace tarnex {
namespace {

// Draws one ring just inside `rect` and returns the rectangle inside it.
QRect DrawRing(QPainter& painter, const QRect& rect, BevelPanel::Bevel bevel,
               const QPalette& palette) {
    // An undrawn ring takes no room: with no outer bevel the inner one lands on the panel's edge.
    if (bevel == BevelPanel::kNone || rect.width() < 2 || rect.height() < 2) {
        return rect;
    }
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor top_left = bevel == BevelPanel::kRaised ? light : dark;
    const QColor bottom_right = bevel == BevelPanel::kRaised ? dark : light;
    painter.setPen(top_left);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour.
    painter.setPen(bottom_right);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    // One pixel off each side: a 10 by 10 rectangle leaves 8 by 8.
    return rect.adjusted(1, 1, -1, -1);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::SetBevelOuter(Bevel bevel) {
    bevel_outer_ = bevel;
    update();
}

void BevelPanel::SetBevelInner(Bevel bevel) {
    bevel_inner_ = bevel;
    update();
}

void BevelPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_.isValid() ? color_ : palette().color(QPalette::Button));
    const QRect inner = DrawRing(painter, rect(), bevel_outer_, palette());
    DrawRing(painter, inner, bevel_inner_, palette());
}

}  // namespace tarnex
