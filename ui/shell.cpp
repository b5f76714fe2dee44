#include "ui/shell.h"

#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QToolTip>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/delete_command.h"
#include "app/report_check.h"
#include "app/resume_command.h"
#include "app/worker_main.h"
#include "core/storage_check.h"
#include "ui/argument_text.h"
#include "ui/certificate.h"
#include "ui/check_command.h"
#include "ui/clock/clock_format.h"
#include "ui/command_line.h"
#include "ui/delete_report.h"
#include "ui/failure_text.h"
#include "ui/folder_delete_command.h"
#include "ui/free_space_command.h"
#include "ui/resources.h"
#include "ui/storage_findings.h"
#include "ui/text.h"
#include "ui/translations.h"
#include "ui/windows/about_window.h"
#include "ui/windows/main_window.h"

namespace tarnex {
namespace {

class Shell {
    Q_DECLARE_TR_FUNCTIONS(Shell)
};

constexpr int kHintDelay = 800;
const QColor kHintColor(255, 255, 128);
constexpr int kNoDisplayExitCode = 1;

// Qt's hint delay is a style hint, so the whole style is wrapped to change it.
class HintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay) {
            return kHintDelay;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Qt hides a hint on a mouse press but, outside macOS, not on a key press.
class HintHider : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && QToolTip::isVisible()) {
            QToolTip::hideText();
        }
        return QObject::eventFilter(watched, event);
    }
};

PauseHook& PauseHookSlot() {
    static PauseHook hook;
    return hook;
}

const PauseHook& WorkerPauseHook() {
    return PauseHookSlot();
}
// Qt ends the program with abort() and a page about reinstalling plugins
// when it cannot reach a display. While the application object is made,
// Qt's platform messages are held back; a fatal one becomes one line that
// says what to do, and on success the held messages go out as they would
// have.
class DisplayGuard {
  public:
    // Made while the translations are installed: the application object
    // that fails to reach a display has none yet.
    DisplayGuard() {
        //: The line printed when there is no display; %1 says why.
        line_ = Shell::tr(
                    "tarnex: no display: %1; run it in a desktop session or set DISPLAY or "
                    "WAYLAND_DISPLAY to one, or use --check to check files without a window")
                    .toStdString();
        unset_ = Shell::tr("neither DISPLAY nor WAYLAND_DISPLAY is set").toStdString();
        //: %1 names the variables and their values: "DISPLAY=:5".
        cannot_open_ = Shell::tr("cannot open a window with %1").toStdString();
        previous_ = qInstallMessageHandler(&DisplayGuard::Handle);
    }
    ~DisplayGuard() {
        qInstallMessageHandler(previous_);
        for (const Held& held : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.category);
            previous_(held.type, context, held.message);
        }
        held_.clear();
    }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    struct Held {
        QtMsgType type;
        const char* category;  // Qt's category names are static
        QString message;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtFatalMsg) {
            const std::string line = Filled(line_, NoDisplayReason()) + "\n";
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
            std::_Exit(kNoDisplayExitCode);
        }
        if (context.category != nullptr &&
            std::string_view(context.category).starts_with("qt.qpa")) {
            held_.push_back({type, context.category, message});
            return;
        }
        previous_(type, context, message);
    }

    static std::string NoDisplayReason() {
        std::string named;
        for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
            const char* value = std::getenv(variable);
            if (value != nullptr && *value != '\0') {
                named += (named.empty() ? "" : ", ") + std::string(variable) + "=" +
                         DisplayText(value).toStdString();
            }
        }
        if (named.empty()) {
            return unset_;
        }
        std::string reason = Filled(cannot_open_, named);
        if (!held_.empty()) {
            // Qt's first word on it, made one line.
            reason += " (" + held_.front().message.simplified().toStdString() + ")";
        }
        return reason;
    }

    // `pattern` with its %1 replaced by `value`, bytes as they are.
    static std::string Filled(std::string pattern, const std::string& value) {
        if (const auto at = pattern.find("%1"); at != std::string::npos) {
            pattern.replace(at, 2, value);
        }
        return pattern;
    }

    static inline std::string line_;
    static inline std::string unset_;
    static inline std::string cannot_open_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

}  // namespace

QString ApplicationTitle(const QString& program) {
    QString name = QFileInfo(program).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    // Program names are mostly lower case; a window title reads as a name,
    // with a capital first letter.
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void ConfigureApplication(QApplication& app, const QString& title) {
    InitializeResources();
    // The title is the application's name, never its display name: Qt would
    // append a display name to every window's caption.
    QCoreApplication::setApplicationName(title);
    // Lets desktops match the running window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarnex"));
    QIcon icon;
    for (const char* file :
         {":/icons/tarnex-32.png", ":/icons/tarnex-48.png", ":/icons/tarnex-64.png",
          ":/icons/tarnex-96.png", ":/icons/tarnex-128.png"}) {
        icon.addFile(QString::fromLatin1(file));
    }
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(new HintStyle);
    QPalette hint_palette = QToolTip::palette();
    hint_palette.setColor(QPalette::ToolTipBase, kHintColor);
    hint_palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hint_palette);
    const QString hider_name = QStringLiteral("tarnexHintHider");
    if (!app.findChild<QObject*>(hider_name, Qt::FindDirectChildrenOnly)) {
        auto* hider = new HintHider(&app);
        hider->setObjectName(hider_name);
        app.installEventFilter(hider);
    }
    // Only the main window's closing ends the program, whatever else is shown.
    app.setQuitOnLastWindowClosed(false);
}

int RunShell(int argc, char** argv) {
    // Every argument is the program's own and read here: Qt gets only the
    // program's name, so that no path is ever taken for one of its options.
    int qt_argc = argc > 0 ? 1 : 0;
    std::unique_ptr<DisplayGuard> display_guard;
    std::vector<std::string> arguments(argv, argv + argc);
    std::string folder_to_delete;
    CommandLine command_line;
    {
        // Translations need an application object; this one needs no display,
        // so help, mistakes and --check speak the user's language without one.
        QCoreApplication text_only(qt_argc, argv);
        InstallTranslations();
        TakeFolderChosenForDeletion(arguments, folder_to_delete);
        command_line = ParseCommandLine(arguments);
        if (command_line.action == CommandLine::Action::kWorker) {
            return RunWorker(STDIN_FILENO, STDOUT_FILENO, WorkerPauseHook());
        }
        if (command_line.action == CommandLine::Action::kCheckStorage) {
            if (command_line.json) {
                // Read by programs: the words in its reasons, the program's
                // and the system's, stay the same whatever the user's language.
                InstallTranslations({QStringLiteral("en")});
                std::setlocale(LC_ALL, "C");
                return RunStorageCheckJson(command_line.paths, std::cout, std::cerr);
            }
            const DeleteJournal journal;
            return RunStorageCheck(command_line.paths, std::cout, std::cerr, {}, &journal);
        }
        if (IsFolderDeleteCommandLine(command_line)) {
            return RunFolderDeleteCommandLine(command_line);
        }
        if (command_line.action == CommandLine::Action::kDelete) {
            DeleteCommand command;
            command.paths = command_line.paths;
            command.yes = command_line.yes;
            command.verbose = command_line.verbose;
            command.quiet = command_line.quiet;
            command.dry_run = command_line.dry_run;
            command.verify = command_line.verify;
            command.report = command_line.report;
            command.sign_key = command_line.sign_key;
            const std::string program =
                argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tarnex";
            return RunDeleteCommand(command, program, &ConfirmationFindings, &FailureDetails,
                                    &DeleteReportLine, OnTerminal(), stdin, stdout, stderr);
        }
        if (command_line.action == CommandLine::Action::kResume) {
            const std::string program =
                argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tarnex";
            if (command_line.json) {
                // Read by programs: the same words whatever the user's language.
                InstallTranslations({QStringLiteral("en")});
                std::setlocale(LC_ALL, "C");
            }
            return RunResumeCommand(DeleteJournal(), program, &FailureDetails, stdout, stderr,
                                    command_line.json);
        }
        if (command_line.action == CommandLine::Action::kWipeFreeSpace) {
            return RunFreeSpaceWipe(command_line.paths.front(), command_line.yes,
                                    command_line.report, command_line.sign_key);
        }
        if (command_line.action == CommandLine::Action::kCheckReport) {
            return RunCheckReport(command_line.paths.front(), command_line.signer, std::cout,
                                  std::cerr);
        }
        if (command_line.action != CommandLine::Action::kOpenWindow &&
            command_line.action != CommandLine::Action::kCertificate) {
            std::FILE* stream =
                command_line.action == CommandLine::Action::kPrint ? stdout : stderr;
            std::fwrite(command_line.output.data(), 1, command_line.output.size(), stream);
            std::fflush(stream);
            return command_line.exit_code;
        }
        if (command_line.action != CommandLine::Action::kCertificate) {
            display_guard = std::make_unique<DisplayGuard>();
        }
    }
    if (command_line.action == CommandLine::Action::kCertificate) {
        // A PDF is laid out with fonts, which need a platform; this command
        // shows nothing, so it needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication paper(qt_argc, argv);
        InstallTranslations();
        return RunCertificate(command_line.paths.front(), command_line.certificate, std::cout,
                              std::cerr);
    }

    const RegionalSettings regional_settings = SystemRegionalSettings();
    QApplication app(qt_argc, argv);
    display_guard.reset();
    InstallTranslations();
    ConfigureApplication(app, ApplicationTitle(argc > 0 ? ArgumentText(argv[0]) : QString()));

    MainWindow::Services services;
    services.regional_settings = regional_settings;
    return RunWindows(std::move(services), command_line.paths, folder_to_delete);
}

QString ConfirmationFindings(const std::vector<std::string>& paths,
                             std::vector<KnownRefusal>* refused) {
    // One run of the check for the list, as the window's: facts of a device
    // are looked up once, and the files are looked at side by side. A file
    // it cannot examine has no findings; the command's own look names why.
    const FileFindings findings = StorageChecker().FindingsOfAll(paths);
    for (std::size_t i = 0; refused != nullptr && i < findings.size(); ++i) {
        for (const Finding& finding : findings[i]) {
            if (finding.kind == FindingKind::kCannotDelete) {
                refused->push_back({i, RefusalReason(finding.refusal)});
                break;
            }
        }
    }
    return WithLeftoverNote(paths, ConfirmationFindingsText(paths, findings));
}

void SetWorkerPauseHook(PauseHook hook) {
    PauseHookSlot() = std::move(hook);
}

int RunWindows(MainWindow::Services services, const std::vector<std::string>& paths,
               const std::string& folder_to_delete) {
    // The first window created is the main window; the About window follows
    // it hidden, and goes first at the end.
    auto main_window = std::make_unique<MainWindow>(std::move(services));
    auto about_window = std::make_unique<AboutWindow>();
    main_window->SetAboutWindow(about_window.get());
    QObject::connect(main_window.get(), &MainWindow::Closed, qApp, &QCoreApplication::quit);
    if (!folder_to_delete.empty()) {
        main_window->ChooseFolderForDeletion(folder_to_delete);
    } else if (!paths.empty()) {
        main_window->OpenPaths(paths);
    }
    main_window->show();
    const int code = QApplication::exec();
    about_window.reset();
    main_window.reset();
    return code;
}

}  // namespace tarnex
