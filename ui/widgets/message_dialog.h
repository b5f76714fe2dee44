// A modal question box whose answers can be told apart: the close box gives
// its own result, and Esc and Enter answer No (or OK when there is no No;
// Continue in the question of a stop). Buttons always come in the order Yes,
// No, OK (Stop Now, After This File, Continue), whatever the desktop prefers.
#pragma once

#include <QDialog>
#include <QFlags>
#include <QString>
#include <optional>

class QPushButton;

namespace tarnex {

// An error has no caption of its own: the caller gives one.
enum class MessageKind { kWarning, kInformation, kError };

enum DialogButton {
    kYesButton = 0x1,
    kNoButton = 0x2,
    kOkButton = 0x4,
    // The question of a stop during a long pass.
    kStopNowButton = 0x8,
    kAfterThisFileButton = 0x10,
    kContinueButton = 0x20,
    // The offer of the free-space wipe after a delete.
    kWipeFreeSpaceButton = 0x40,
    kNotNowButton = 0x80,
    // Beside OK in the outcome of a run.
    kSaveCertificateButton = 0x100,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

// How the user answered: a button, or the close box (which is neither Yes
// nor No, whatever Esc would have said).
enum Answer {
    kAnswerClosed,
    kAnswerOk,
    kAnswerYes,
    kAnswerNo,
    kAnswerStopNow,
    kAnswerAfterThisFile,
    kAnswerContinue,
    kAnswerWipeFreeSpace,
    kAnswerNotNow,
    kAnswerSaveCertificate,
};

// The width at which the program's boxes wrap their texts: half the screen.
int MessageWrapWidth();

class MessageDialog : public QDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& text, MessageKind type, DialogButtons buttons,
                  QWidget* parent = nullptr);

    // The button that gives `answer`, or nullptr.
    QPushButton* Button(Answer answer) const;
    Answer AnswerGiven() const;

    // The close box and the system menu's Close answer kAnswerClosed.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // No where there is one: the default and the first focus.
    QPushButton* SafeButton() const;

    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* stop_now_ = nullptr;
    QPushButton* after_this_file_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* wipe_free_space_ = nullptr;
    QPushButton* not_now_ = nullptr;
    QPushButton* save_certificate_ = nullptr;
    // What Esc answers; none where there is neither No nor OK.
    std::optional<Answer> escape_answer_;
};

// Shows the dialog, modal for the active window and centred on its screen,
// and returns the answer.
Answer AskUser(const QString& text, MessageKind type, DialogButtons buttons);

}  // namespace tarnex
