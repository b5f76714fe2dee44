// A modal question box whose answers can be told apart: the close box gives
// its own result, and Esc and Enter answer No (or OK when there is no No;
// Continue in the question of a stop). Buttons always come in the order Yes,
// No, OK (Stop Now, After This File, Continue), whatever the desktop prefers.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "app/question.h"

class QPushButton;

namespace tarnex {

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
