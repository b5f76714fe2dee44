// The About window: the product's name and version and the maker's contact
// details. Modeless; closing it only hides it.
#pragma once

#include <QWidget>

#include "ui_form2.h"

namespace tarnex {

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows and activates the window: centred on the screen the first time,
    // later where it was last. While it is visible this does nothing at all,
    // neither raising nor activating it.
    void Present();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SpeedButton1Click();

    Ui::TForm2 ui;
    bool shown_before_ = false;
};

}  // namespace tarnex
