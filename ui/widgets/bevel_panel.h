// A plain container drawn with one-pixel bevels: an outer ring and an
// optional inner ring, each raised or lowered.
#pragma once

#include <QColor>
#include <QWidget>

namespace tarnex {

class BevelPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Bevel bevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ BevelInner WRITE SetBevelInner)
    // Invalid means the palette's button colour.
    Q_PROPERTY(QColor color READ Color WRITE SetColor)

  public:
    enum Bevel { kNone, kRaised, kLowered };
    Q_ENUM(Bevel)

    explicit BevelPanel(QWidget* parent = nullptr);

    Bevel BevelOuter() const { return bevel_outer_; }
    void SetBevelOuter(Bevel bevel);
    Bevel BevelInner() const { return bevel_inner_; }
    void SetBevelInner(Bevel bevel);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Bevel bevel_outer_ = kRaised;
    Bevel bevel_inner_ = kNone;
    QColor color_;
};

}  // namespace tarnex
