// The About window: the product's name and version and the maker's contact
// details. Modeless; closing it, by its Close or by Esc, only hides it.
//
// Names in the window's original description, for comparing the two:
//   TForm2 / Form2 -> AboutWindow      SpeedButton1 -> closeButton
//   Panel1 -> background               SpeedButton1Click -> CloseWindow
//   Image1 -> logo                     Panel5 -> emptyPanel
//   Panel4 -> titlePanel               Panel6 -> makerPanel
//   Label2 -> productLabel             Label3 -> makerLabel
//   Panel2 -> upperSeparator           Label4 -> authorLabel
//   Label9 -> webAddressLabel          Panel7 -> addressPanel
//   Label10 -> emailLabel              Label5, 6, 7 -> addressLine1Label, 2, 3
//   Label16 -> informationLabel        Panel8 -> telephonePanel
//   Panel3 -> lowerSeparator           Label8 -> telephoneLabel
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
