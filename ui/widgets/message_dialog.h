// A modal question box whose answers can be told apart: the close box gives
// its own result, and Esc answers No (or OK when there is no No). Buttons
// always come in the order Yes, No, OK, whatever the desktop prefers.
#pragma once

#include <QDialog>
#include <QFlags>
#include <QString>

class QPushButton;

namespace tarnex {

// An error has no caption of its own: the caller gives one.
enum class MessageKind { kWarning, kInformation, kError };

enum DialogButton {
    kYesButton = 0x1,
    kNoButton = 0x2,
    kOkButton = 0x4,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerClosed = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The width at which the program's boxes wrap their texts: half the screen.
int MessageWrapWidth();

class MessageDialog : public QDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& text, MessageKind type, DialogButtons buttons,
                  QWidget* parent = nullptr);

    // The button with the given result, or nullptr.
    QPushButton* Button(int result) const;

    // The close box and the system menu's Close answer kAnswerClosed.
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
int AskUser(const QString& text, MessageKind type, DialogButtons buttons, int help_context = 0);

}  // namespace tarnex
