// The About window: the product's name and version and the maker's contact
// details. Modeless; closing it, by its Close or by Esc, only hides it.
#pragma once

#include <QWidget>

#include "ui_about_window.h"

namespace tarnex {

class AboutWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // Shows and activates the window: centred on the screen the first time,
    // later where it was last. While it is visible this does nothing at all,
    // neither raising nor activating it.
    void Present();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CloseWindow();

    Ui::AboutWindow ui;
    bool shown_before_ = false;
};

}  // namespace tarnex
