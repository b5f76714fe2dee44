// A flat button with a glyph that never takes the keyboard focus, for
// toolbars of commands that act on what the lists have selected.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace tarnex {

class SpeedButton : public QAbstractButton {
    Q_OBJECT
    // Either one image, or two side by side: normal and disabled. The colour
    // of each image's bottom-left pixel is drawn as transparent.
    Q_PROPERTY(QPixmap glyph READ Glyph WRITE SetGlyph)

  public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);
    // The image drawn in the given state, transparent colour already applied.
    QPixmap GlyphImage(bool enabled) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPixmap glyph_;
    QPixmap normal_;
    QPixmap disabled_;
    bool hovered_ = false;
};

}  // namespace tarnex
