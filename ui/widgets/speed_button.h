// A flat button with a glyph that never takes the keyboard focus, for
// toolbars of commands that act on what the lists have selected.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace tarnex {

class SpeedButton : public QAbstractButton {
    Q_OBJECT
    // Either one image, or two side by side: normal and disabled. The colour
    // of each image's bottom-left pixel is drawn as transparent.
    Q_PROPERTY(QPixmap glyph READ Glyph WRITE SetGlyph)
    // A flat button shows its frame only under the pointer; otherwise it is
    // drawn as a raised face in the button colour.
    Q_PROPERTY(bool flat READ Flat WRITE SetFlat)

  public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);
    // The image drawn in the given state, transparent colour already applied.
    // A glyph of one colour only is a shape and is drawn in the caption's
    // colour.
    QPixmap GlyphImage(bool enabled) const;
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPixmap glyph_;
    QPixmap normal_;
    QPixmap disabled_;
    bool shape_ = false;
    // The shape in the caption colour it was last drawn in.
    mutable QPixmap tinted_;
    mutable QColor tinted_colour_;
    bool hovered_ = false;
    bool flat_ = true;
};

}  // namespace tarnex
