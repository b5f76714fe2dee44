/*
 * Paints a button by hand from a glyph and a caption. SetGlyph does the costly pixel work once: it
 * prepares a normal and a disabled image with the corner colour made transparent, and notes
 * whether the normal one is a single-coloured shape. Each paint then asks GlyphImage for the image
 * that fits the enabled state, where shapes are recoloured through a small cache. Hover, press and
 * checked state decide only the frame and a one-pixel shift of the contents.
 */
#include "ui/widgets/speed_button.h"

#include <qdrawutil.h>

#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <optional>

namespace tarnex {
namespace {

constexpr int kSpacing = 4;

// Clears each pixel that equals the bottom-left one exactly, alpha included, so near shades stay
// visible. A null image gives a null pixmap, which the callers treat as no glyph.
QPixmap WithTransparentCorner(const QImage& source, qreal ratio) {
    if (source.isNull()) {
        return {};
    }
    // The casts of scan lines to QRgb need this format: one 32-bit value a pixel, colours not
    // premultiplied.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return QPixmap::fromImage(image);
}

// True when every drawn pixel has one and the same colour: a shape, such as
// the Close cross, rather than a picture.
bool IsShape(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    std::optional<QRgb> colour;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            if (colour && *colour != line[x]) {
                return false;
            }
            colour = line[x];
        }
    }
    // False for a null or wholly transparent image, which therefore never reaches Tinted.
    return colour.has_value();
}

// Replaces the colour of each drawn pixel but keeps its alpha.
QPixmap Tinted(const QPixmap& shape, const QColor& colour) {
    QImage image = shape.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                line[x] = qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(line[x]));
            }
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    const QImage image = glyph.toImage();
    const qreal ratio = glyph.devicePixelRatio();
    const int height = image.height();
    // Measured in image pixels: 32 by 16 splits into two squares of 16, while 16 by 16 or 24 by 16
    // is one image.
    if (height > 0 && image.width() == 2 * height) {
        normal_ = WithTransparentCorner(image.copy(0, 0, height, height), ratio);
        disabled_ = WithTransparentCorner(image.copy(height, 0, height, height), ratio);
    } else {
        normal_ = WithTransparentCorner(image, ratio);
        QStyleOption option;
        option.initFrom(this);
        // Made from the image whose corner colour is already cleared, so the style does not grey
        // the background as well.
        disabled_ = normal_.isNull()
                        ? QPixmap()
                        : style()->generatedIconPixmap(QIcon::Disabled, normal_, &option);
    }
    // Must follow the clearing above: the background would otherwise count as a second colour.
    shape_ = IsShape(normal_);
    // GlyphImage compares only the colour, so a tint kept here would go on showing the old glyph.
    tinted_ = QPixmap();
    update();
}

void SpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    update();
}

QPixmap SpeedButton::GlyphImage(bool enabled) const {
    if (!enabled) {
        return disabled_;
    }
    if (!shape_) {
        return normal_;
    }
    // A shape takes the caption's colour, so it stays as readable as the
    // caption on whatever face the desktop gives the button. Tinted once per
    // colour, not on every paint.
    const QColor colour = palette().color(QPalette::ButtonText);
    if (tinted_.isNull() || tinted_colour_ != colour) {
        tinted_ = Tinted(normal_, colour);
        tinted_colour_ = colour;
    }
    return tinted_;
}

// A caption of 40 by 16 with a glyph of 16 by 16 asks for 40 + 20 + 8 = 68 by 24.
QSize SpeedButton::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize glyph = normal_.deviceIndependentSize().toSize();
    const int glyph_width = normal_.isNull() ? 0 : glyph.width() + kSpacing;
    return QSize(caption.width() + glyph_width + 8, qMax(caption.height(), glyph.height()) + 8);
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown() || isChecked();
    // Without a brush only the frame is drawn, and the parent's background shows through.
    const QBrush* face = flat_ ? nullptr : &palette().button();
    if (down) {
        qDrawShadePanel(&painter, rect(), palette(), true, 1, face);
    } else if (!flat_ || (hovered_ && isEnabled())) {
        qDrawShadePanel(&painter, rect(), palette(), false, 1, face);
    }

    // Glyph and caption are centred together, the glyph on the left.
    const QPixmap image = GlyphImage(isEnabled());
    const QSize glyph = image.deviceIndependentSize().toSize();
    const QSize text_size = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int glyph_width = image.isNull() ? 0 : glyph.width() + (text().isEmpty() ? 0 : kSpacing);
    const int total = glyph_width + text_size.width();
    const int offset = down ? 1 : 0;
    // At width 68, a 16-pixel glyph and a 40-pixel caption make 60, so they start at 4 and 24, or
    // at 5 and 25 when down.
    int x = (width() - total) / 2 + offset;
    if (!image.isNull()) {
        painter.drawPixmap(x, (height() - glyph.height()) / 2 + offset, image);
        x += glyph_width;
    }
    const QRect text_rect(x, (height() - text_size.height()) / 2 + offset, text_size.width(),
                          text_size.height());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(text_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    } else {
        // Engraved, as disabled captions of this kind of button are drawn.
        painter.setPen(palette().color(QPalette::Light));
        // The light copy goes first, one pixel down and right, so that the dark one covers it
        // where they overlap.
        painter.drawText(text_rect.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic,
                         text());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(text_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}

}  // namespace tarnex
