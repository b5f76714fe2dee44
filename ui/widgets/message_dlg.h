// A modal question box whose answers can be told apart: the close box gives
// its own result, and Esc answers No (or OK when there is no No). Buttons
// always come in the order Yes, No, OK, whatever the desktop prefers.
#pragma once

#include <QDialog>
#include <QFlags>
#include <QString>

class QPushButton;

namespace tarnex {

enum class MsgDlgType { kWarning, kInformation };

enum MsgDlgButton {
    kMbYes = 0x1,
    kMbNo = 0x2,
    kMbOk = 0x4,
};
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

inline constexpr int kMrOk = 1;
inline constexpr int kMrCancel = 2;
inline constexpr int kMrYes = 6;
inline constexpr int kMrNo = 7;

class MessageDialog : public QDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                  QWidget* parent = nullptr);

    // The button with the given result, or nullptr.
    QPushButton* Button(int result) const;

    // The close box and the system menu's Close answer kMrCancel.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ok_ = nullptr;
    int escape_result_ = 0;
};

// Shows the dialog centred on the screen and returns the pressed button's
// result. The help context is accepted for the callers' sake and unused.
int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int help_context = 0);

}  // namespace tarnex
