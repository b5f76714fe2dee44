#include "ui/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/delete_texts.h"
#include "app/resume_command.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/verification.h"
#include "ui/delete_runner.h"
#include "ui/desktop_notification.h"
#include "ui/directory_reader.h"
#include "ui/failure_text.h"
#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/start_paths.h"
#include "ui/storage_findings.h"
#include "ui/text.h"
#include "ui/widgets/error_box.h"
#include "ui/windows/about_window.h"
#include "ui/windows/free_space_window.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

constexpr int kTimerInterval = 1000;
// A run that lasted this long may have been left to itself: when it ends in
// a window that is not active, the desktop tells how it ended.
constexpr qint64 kNotifyAfterMs = 10000;

// The sunken one-pixel frame the lists have, without the style's rounded
// one; no padding, so the clock's text has the whole inside. A style sheet
// takes over the background, so the clock's colours are named here too.
const char* const kClockEditStyle =
    "QLineEdit { border: 1px solid; border-top-color: palette(dark);"
    " border-left-color: palette(dark); border-bottom-color: palette(light);"
    " border-right-color: palette(light); padding: 0px;"
    " background-color: black; color: #00ff00; }";

// The widest texts the clock can show with these settings: every month and
// two-digit days, every hour on both sides of noon.
QString WidestText(const QFontMetrics& metrics, const std::vector<QString>& texts) {
    QString widest;
    for (const QString& text : texts) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
            widest = text;
        }
    }
    return widest;
}

std::vector<QString> DateSamples(const RegionalSettings& settings) {
    std::vector<QString> texts;
    for (int month = 1; month <= 12; ++month) {
        for (const int day : {10, 20, 28}) {
            texts.push_back(
                ShortDateText(QDateTime(QDate(2028, month, day), QTime(12, 0)), settings));
        }
    }
    return texts;
}

std::vector<QString> TimeSamples(const RegionalSettings& settings) {
    std::vector<QString> texts;
    for (int hour = 0; hour < 24; ++hour) {
        texts.push_back(LongTimeText(QDateTime(QDate(2028, 1, 1), QTime(hour, 58, 58)), settings));
    }
    return texts;
}

// Widens `edit` about its centre until `text` fits whole, never narrower
// than its layout and never past its panel's bevel.
void FitAroundCentre(QLineEdit* edit, const QString& text) {
    // The frame as the style draws it, the line edit's own two-pixel
    // margins and the cursor.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int frame = edit->width() - inside.width() + margins.left() + margins.right();
    const int needed = edit->fontMetrics().horizontalAdvance(text) + frame + 2 * 2 + 1;
    const int room = edit->parentWidget()->width() - 2;
    const int width = std::min(std::max(edit->width(), needed), room);
    if (width == edit->width()) {
        return;
    }
    const int centre2 = 2 * edit->x() + edit->width();  // twice the centre, to keep halves
    const int x = std::clamp((centre2 - width) / 2, 1, room + 1 - width);
    edit->setGeometry(x, edit->y(), width, edit->height());
}

MainWindow::Services WithDefaults(MainWindow::Services services) {
    if (!services.now) {
        services.now = &QDateTime::currentDateTime;
    }
    if (!services.ask_user) {
        services.ask_user = [](const QString& text, MessageKind type, DialogButtons buttons) {
            return AskUser(text, type, buttons, 0);
        };
    }
    if (!services.show_error) {
        services.show_error = &ShowErrorBox;
    }
    if (!services.check_storage) {
        services.check_storage = [](const std::vector<std::string>& paths) {
            StorageChecker checker;
            std::vector<std::vector<Finding>> findings;
            for (const std::string& path : paths) {
                try {
                    findings.push_back(checker.Check(std::filesystem::path(path)));
                } catch (const StorageCheckError&) {
                    // The delete meets the same problem and reports it.
                    findings.emplace_back();
                }
            }
            return findings;
        };
    }
    if (!services.notify) {
        services.notify = &NotifyDesktop;
    }
    return services;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// A dropped URL as the bytes of a local path; empty for a file elsewhere.
std::string LocalPathOf(const QUrl& url) {
    const QString host = url.host();
    if (url.scheme() != QLatin1String("file") ||
        !(host.isEmpty() || host == QLatin1String("localhost"))) {
        return {};
    }
    // The percent-encoded form keeps bytes that are not valid UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent),
      services_(WithDefaults(std::move(services))),
      clock_timer_(new QTimer(this)) {
    InitializeResources();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    TakeDesktopColours();
    qApp->installEventFilter(this);
    setFont(ArialFont(13, true));
    for (QWidget* list :
         {static_cast<QWidget*>(ui.directoryList), static_cast<QWidget*>(ui.fileList)}) {
        list->setFont(ArialFont(13, false));
    }
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        edit->setFont(ArialFont(13, true));
        edit->setStyleSheet(QLatin1String(kClockEditStyle));
        edit->ensurePolished();
    }
    FitAroundCentre(ui.dateEdit, WidestText(ui.dateEdit->fontMetrics(),
                                            DateSamples(services_.regional_settings)));
    FitAroundCentre(ui.timeEdit, WidestText(ui.timeEdit->fontMetrics(),
                                            TimeSamples(services_.regional_settings)));
    // Shrinking past the first size would clip the controls.
    setMinimumSize(size());

    // The layout names the glyphs at their plain size; scaled screens get
    // the large ones.
    ui.deleteButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/delete.png")));
    ui.aboutButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/about.png")));
    ui.closeButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/close.png")));

    // The layout file cannot hold a text of spaces only.
    ui.timeEdit->setText(QStringLiteral("  "));

    // Both lists start on the working directory; the directory list raises
    // no change event for it.
    Guarded([this] {
        const std::string start = CurrentDirectory();
        ui.directoryList->SetDirectory(start);
        ui.fileList->SetDirectory(ui.directoryList->Directory());
    });
    selected_path_.clear();

    connect(ui.directoryList, &DirectoryListBox::OpenRequested, this,
            [this](const QByteArray& path) {
                Guarded([&] { ui.directoryList->SetDirectory(path.toStdString()); });
            });
    connect(ui.directoryList, &DirectoryListBox::Changed, this,
            &MainWindow::ShowFilesOfOpenDirectory);
    connect(ui.fileList, &FileListBox::Changed, this, &MainWindow::UpdateSelectedPath);
    connect(ui.fileList, &FileListBox::DeleteRequested, this, &MainWindow::RunDeleteCommand);
    connect(ui.deleteButton, &SpeedButton::clicked, this, &MainWindow::RunDeleteCommand);
    connect(ui.aboutButton, &SpeedButton::clicked, this, &MainWindow::ShowAboutWindow);
    connect(ui.closeButton, &SpeedButton::clicked, this, &MainWindow::CloseWindow);

    // The open directory's file system: from the directory list's menu, or
    // Ctrl+Shift+W anywhere in the window.
    auto* wipe_free_space = new QAction(tr("Wipe Free Space\u2026"), this);
    wipe_free_space->setObjectName(QStringLiteral("wipeFreeSpaceAction"));
    wipe_free_space->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addAction(wipe_free_space);
    ui.directoryList->addAction(wipe_free_space);
    ui.directoryList->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(wipe_free_space, &QAction::triggered, this, [this] {
        auto* window = new FreeSpaceWindow(ui.directoryList->Directory(), {}, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });

    clock_timer_->setObjectName(QStringLiteral("clockTimer"));
    clock_timer_->setInterval(kTimerInterval);
    connect(clock_timer_, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock_timer_->start();
    // Drops anywhere on the window reach the window itself: Qt hands a drop
    // to the nearest parent that takes drops, and edits would take dropped
    // files as text.
    setAcceptDrops(true);
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        edit->setAcceptDrops(false);
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowFilesOfOpenDirectory() {
    Guarded([this] { ui.fileList->SetDirectory(ui.directoryList->Directory()); });
    OfferInterruptedDeletes();
}

void MainWindow::OfferInterruptedDeletes() {
    // Asked with the window on the screen, never from inside another question.
    if (!isVisible() || delete_running_ || offering_) {
        return;
    }
    offering_ = true;
    const auto offered = qScopeGuard([this] { offering_ = false; });
    Guarded([this] {
        for (const JournalRecord& record : InterruptedIn(journal_, ui.directoryList->Directory())) {
            if (!offered_.insert(record.id).second) {
                continue;
            }
            if (services_.ask_user(ResumeQuestion(record), MessageKind::kWarning,
                                   kYesButton | kNoButton) == kAnswerYes) {
                RunConfirmedDelete({JoinPath(record.directory, record.name)},
                                   FinishingFunction(journal_, record.id));
            }
        }
    });
}

void MainWindow::UpdateSelectedPath() {
    Guarded([this] {
        selected_path_ = ui.fileList->FileName();
        ui.selectedPathLabel->setText(DisplayText(selected_path_));
    });
}

void MainWindow::OpenPaths(const std::vector<std::string>& paths) {
    OpenPaths(paths, {});
}

void MainWindow::OpenPaths(const std::vector<std::string>& paths,
                           std::vector<std::string> problems) {
    Guarded([&] {
        StartSelection selection = ResolveStartPaths(paths);
        problems.insert(problems.end(), selection.problems.begin(), selection.problems.end());
        if (!selection.directory.empty()) {
            try {
                OpenDirectory(selection.directory);
                for (const std::string& name : ui.fileList->SelectNames(selection.names)) {
                    problems.push_back(JoinPath(selection.directory, name) +
                                       ": Not listed, so not selected");
                }
            } catch (const std::exception& error) {
                problems.insert(problems.begin(), selection.directory + ": " + error.what());
            }
        }
        if (!selection.names.empty() && !ui.fileList->FileNames().empty()) {
            if (isVisible()) {
                ui.fileList->setFocus(Qt::OtherFocusReason);
            } else {
                focus_files_when_shown_ = true;
            }
        }
        if (!problems.empty()) {
            throw std::runtime_error(Joined(problems));
        }
    });
}

void MainWindow::OpenDirectory(const std::string& directory) {
    if (ui.directoryList->Directory() == directory) {
        // Already open: only the files may have changed since.
        ui.fileList->SetDirectory(directory);
    } else {
        ui.directoryList->SetDirectory(directory);
    }
}

void MainWindow::RunDeleteCommand() {
    Guarded([this] {
        if (selected_path_.empty()) {
            services_.ask_user(QStringLiteral("No files are selected "), MessageKind::kInformation,
                               kOkButton);
            ui.fileList->ReadDirectory();
            return;
        }
        // Taken once: what the user confirms is exactly what is run.
        const std::vector<std::string> paths = ui.fileList->FileNames();
        const int answer = services_.ask_user(
            DeleteConfirmation(
                paths, WithLeftoverNote(
                           paths, ConfirmationFindingsText(paths, services_.check_storage(paths)))),
            MessageKind::kWarning, kYesButton | kNoButton);
        if (answer == kAnswerYes) {
            RunConfirmedDelete(paths);
        } else {
            ui.fileList->ReadDirectory();
        }
    });
}

void MainWindow::RunConfirmedDelete(const std::vector<std::string>& paths,
                                    const tarnex::DeleteFunction& on_thread) {
    delete_running_ = true;
    const auto running = qScopeGuard([this] { delete_running_ = false; });
    std::vector<QString> texts;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        texts.push_back(paths.size() == 1 ? DisplayText(paths[i])
                                          : QStringLiteral("%1 (file %2 of %3)")
                                                .arg(DisplayText(paths[i]))
                                                .arg(i + 1)
                                                .arg(paths.size()));
    }
    const QDateTime started = services_.now();
    const DeleteTally tally = FollowDeleteRun(
        paths.size(),
        [&](EventSink sink) {
            return on_thread ? DeleteRun::OnThread(paths, on_thread, std::move(sink))
                             : StartRun(paths, std::move(sink));
        },
        [&](DeleteRun& run) -> std::unique_ptr<DeleteProgressView> {
            return std::make_unique<ProgressWindow>(texts, &run, services_.ask_user, this);
        });
    const std::optional<DeleteOutcome> outcome = DescribeOutcome(paths, tally);
    if (started.msecsTo(services_.now()) >= kNotifyAfterMs && !isActiveWindow()) {
        services_.notify(outcome ? outcome->message
                         : paths.size() == 1
                             ? QStringLiteral("Deleted %1").arg(DisplayText(paths[0]))
                             : QStringLiteral("Deleted %1 files").arg(paths.size()));
    }
    // Read once, before any message: a delete cut short may have left the
    // file under a throwaway name, and the list shows it so, to be deleted
    // in turn.
    try {
        ui.fileList->ReadDirectory();
    } catch (const std::exception&) {
        if (!outcome) {
            throw;
        }
        // The delete's outcome is what the user must see.
    }
    if (!outcome) {
        std::vector<FileVerdict> verdicts;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const auto& end = tally.finished[i];
            if (end && end->facts.verification) {
                verdicts.push_back({paths[i], *end->facts.verification, end->facts.findings});
            }
        }
        if (!verdicts.empty()) {
            ShowVerdicts(verdicts);
        }
        return;
    }
    if (outcome->kind == DeleteOutcome::Kind::kFailed) {
        services_.show_error(outcome->message,
                             outcome->failure ? FailureDetails(*outcome->failure) : QString());
    } else {
        services_.ask_user(outcome->message, MessageKind::kInformation, kOkButton);
    }
}

std::unique_ptr<DeleteRun> MainWindow::StartRun(const std::vector<std::string>& paths,
                                                EventSink sink) {
    if (services_.delete_verified) {
        return DeleteRun::OnThread(
            paths,
            [this](const std::filesystem::path& path, const ProgressCallback& progress,
                   EntryFacts& facts) {
                FileVerdict verdict = services_.delete_verified(path, progress);
                facts.verification = verdict.verification;
                facts.findings = verdict.findings;
            },
            std::move(sink));
    }
    if (services_.delete_file) {
        return DeleteRun::OnThread(
            paths,
            [this](const std::filesystem::path& path, const ProgressCallback& progress,
                   EntryFacts&) { services_.delete_file(path, progress); },
            std::move(sink));
    }
    return DeleteRun::InWorker(paths, std::move(sink));
}

void MainWindow::ShowVerdicts(const std::vector<FileVerdict>& verdicts) {
    const QString status = VerdictStatusText(verdicts);
    ui.verdictLabel->setToolTip(status);
    ui.verdictLabel->setText(ui.verdictLabel->fontMetrics().elidedText(status, Qt::ElideMiddle,
                                                                       ui.verdictLabel->width()));
    if (VerdictNeedsWarning(verdicts)) {
        services_.ask_user(VerdictWarningText(verdicts), MessageKind::kWarning, kOkButton);
    }
}

void MainWindow::ShowAboutWindow() {
    Guarded([this] {
        if (about_) {
            about_->Present();
        }
    });
}

void MainWindow::CloseWindow() {
    close();
}

void MainWindow::UpdateClock() {
    Guarded([this] {
        const QDateTime now = services_.now();
        const QString date = ShortDateText(now, services_.regional_settings);
        const QString time = LongTimeText(now, services_.regional_settings);
        if (ui.dateEdit->text() != date) {
            ui.dateEdit->setText(date);
        }
        if (ui.timeEdit->text() != time) {
            ui.timeEdit->setText(time);
        }
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (delete_running_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

// One grey under and in the panels: the desktop's button face, whose own
// text colour the captions take, so a dark scheme stays readable.
void MainWindow::TakeDesktopColours() {
    QPalette window_palette = QApplication::palette(this);
    window_palette.setColor(QPalette::Window, window_palette.color(QPalette::Button));
    window_palette.setColor(QPalette::WindowText, window_palette.color(QPalette::ButtonText));
    setPalette(window_palette);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        // The desktop switched its colour scheme while the program runs; the
        // window's own palette would otherwise keep the old face.
        TakeDesktopColours();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !about_) {
        return;
    }
    // The program minimises as a whole: the About window goes down with the
    // main window and comes back with it.
    if (isMinimized()) {
        if (about_->isVisible() && !about_->isMinimized()) {
            about_->showMinimized();
            about_minimised_with_main_ = true;
        }
    } else if (about_minimised_with_main_) {
        about_minimised_with_main_ = false;
        if (about_->isVisible()) {
            about_->showNormal();
        }
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!delete_running_ && event->mimeData()->hasUrls()) {
        // Never a move: the source would delete its files once the drop ends.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (delete_running_ || !event->mimeData()->hasUrls()) {
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    std::vector<std::string> paths;
    std::vector<std::string> remote;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (std::string path = LocalPathOf(url); !path.empty()) {
            paths.push_back(std::move(path));
        } else {
            remote.push_back(url.toDisplayString().toStdString());
        }
    }
    std::vector<std::string> problems;
    if (!remote.empty()) {
        std::string message = "Only files on this computer can be shredded; not opened:";
        for (const std::string& url : remote) {
            message += "\n" + url;
        }
        problems.push_back(std::move(message));
    }
    activateWindow();
    OpenPaths(paths, std::move(problems));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui.topStrip->resize(width(), ui.topStrip->height());
    ui.bottomStrip->resize(width(), ui.bottomStrip->height());
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_before_ && !event->spontaneous()) {
        shown_before_ = true;
        CentreOnScreen(this);
        if (focus_files_when_shown_) {
            ui.fileList->setFocus(Qt::ActiveWindowFocusReason);
        } else {
            ui.directoryList->setFocus(Qt::ActiveWindowFocusReason);
        }
        // Once the window is up, so that the question has a window to go with.
        QTimer::singleShot(0, this, &MainWindow::OfferInterruptedDeletes);
    }
    QWidget::showEvent(event);
}

}  // namespace tarnex
