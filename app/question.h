// What a front end can ask the user, and how the user answered: the flows
// decide what to ask, the window's boxes show it.
#pragma once

#include <QFlags>
#include <QString>
#include <functional>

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

using AskUserFunction =
    std::function<Answer(const QString& text, MessageKind type, DialogButtons buttons)>;

}  // namespace tarnex
