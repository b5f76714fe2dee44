// Qt ends the program with abort() and a page about reinstalling plugins
// when it cannot reach a display. While the application object is made,
// Qt's platform messages are held back; a fatal one becomes one line that
// says what to do, and on success the held messages go out as they would
// have.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace tarnex {

class DisplayGuard {
    // The sentences keep the context they were translated in.
    Q_DECLARE_TR_FUNCTIONS(Shell)

  public:
    // Made while the translations are installed: the application object
    // that fails to reach a display has none yet.
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    struct Held {
        QtMsgType type;
        const char* category;  // Qt's category names are static
        QString message;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static std::string NoDisplayReason();

    static inline std::string line_;
    static inline std::string unset_;
    static inline std::string cannot_open_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

}  // namespace tarnex
