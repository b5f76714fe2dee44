#include "ui/windows/main_window.h"

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/delete_texts.h"
#include "app/resume_command.h"
#include "core/journal_pass.h"
#include "core/path.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/trash.h"
#include "core/verification.h"
#include "ui/certificate.h"
#include "ui/delete_runner.h"
#include "ui/desktop_notification.h"
#include "ui/directory_reader.h"
#include "ui/failure_text.h"
#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/start_paths.h"
#include "ui/storage_findings.h"
#include "ui/text.h"
#include "ui/widgets/accessible_role.h"
#include "ui/widgets/error_box.h"
#include "ui/windows/about_window.h"
#include "ui/windows/folder_deletion.h"
#include "ui/windows/free_space_window.h"
#include "ui/windows/progress_window.h"
#include "ui/windows/window_activity.h"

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

// What the strip's summary counts of a run of files.
RunCounts CountsOf(const DeleteTally& tally) {
    RunCounts counts;
    for (const std::optional<DeleteEvent>& end : tally.finished) {
        if (!end || end->outcome == EntryOutcome::kStopped) {
            ++counts.left;
        } else if (end->outcome == EntryOutcome::kDeleted) {
            ++counts.deleted;
        } else {
            ++counts.failed;
            // The process that deletes died without its last word.
            counts.interrupted = counts.interrupted || end->operation == "worker";
        }
    }
    counts.stopped =
        tally.stopped == StopReason::kRequested || tally.stopped == StopReason::kStoppedNow;
    counts.interrupted = counts.interrupted || tally.stopped == StopReason::kSignal ||
                         tally.stopped == StopReason::kCallerGone;
    return counts;
}

MainWindow::Services WithDefaults(MainWindow::Services services) {
    if (!services.now) {
        services.now = &QDateTime::currentDateTime;
    }
    if (!services.ask_user) {
        services.ask_user = &AskUser;
    }
    if (!services.show_error) {
        services.show_error = &ShowErrorBox;
    }
    if (!services.trash_locations) {
        services.trash_locations = [] {
            return TrashLocations{HomeTrashDirectory(), MountPoints()};
        };
    }
    if (!services.check_storage) {
        services.check_storage = [](const std::vector<std::string>& paths) {
            // A file that cannot be examined has no findings: the delete
            // meets the same problem and reports it.
            return StorageChecker().FindingsOfAll(paths);
        };
    }
    if (!services.notify) {
        services.notify = &NotifyDesktop;
    }
    if (!services.choose_certificate_file) {
        services.choose_certificate_file = [](QWidget* parent) {
            QString file = QFileDialog::getSaveFileName(
                parent, MainWindow::tr("Save Certificate"), QString(),
                MainWindow::tr("PDF document (*.pdf);;Web page (*.html)"));
            const QString lower = file.toLower();
            if (!file.isEmpty() && !lower.endsWith(QLatin1String(".pdf")) &&
                !lower.endsWith(QLatin1String(".html")) && !lower.endsWith(QLatin1String(".htm"))) {
                file += QLatin1String(".pdf");
            }
            return QFile::encodeName(file).toStdString();
        };
    }
    if (!services.keeps_journal) {
        services.keeps_journal = [](const std::string& directory) {
            try {
                return SurveyJournal(directory).reach == JournalReach::kInternal;
            } catch (const FileError&) {
                return false;  // the wipe would say why
            }
        };
    }
    return services;
}

// Messages are gathered as UTF-8 and shown together; names in them are
// escaped, so none can forge a line of the message.
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string PathProblem(const std::string& path, const std::string& reason) {
    return Utf8(tarnex::MainWindow::tr("%1: %2").arg(DisplayText(path), QString::fromUtf8(reason)));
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
      clock_timer_(new QTimer(this)),
      watch_(new DirectoryWatch(this)) {
    SetAccessibleRole(this, QAccessible::Window);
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
    // The clock only shows: typing into it would last until the next tick,
    // and a key meant for the file list would land there.
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        edit->setFont(ArialFont(13, true));
        edit->setStyleSheet(QLatin1String(kClockEditStyle));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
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
    connect(watch_, &DirectoryWatch::Changed, this, &MainWindow::RereadInBackground);
    Guarded([this] { OpenDirectory(CurrentDirectory()); });
    selected_path_.clear();

    connect(ui.directoryList, &DirectoryListBox::OpenRequested, this,
            [this](const QByteArray& path) { ShowFilesOfOpenDirectory(path.toStdString()); });
    connect(ui.directoryList, &DirectoryListBox::DeleteRequested, this,
            [this](const QByteArray& path) { DeleteListedFolder(path.toStdString()); });
    connect(ui.fileList, &FileListBox::Changed, this, &MainWindow::UpdateSelectedPath);
    connect(ui.fileList, &FileListBox::DeleteRequested, this, &MainWindow::RunDeleteCommand);
    connect(ui.deleteButton, &SpeedButton::clicked, this, &MainWindow::RunDeleteCommand);
    connect(ui.aboutButton, &SpeedButton::clicked, this, &MainWindow::ShowAboutWindow);
    connect(ui.closeButton, &SpeedButton::clicked, this, &MainWindow::CloseWindow);
    // The buttons never take the focus, so they get keys of their own; as
    // the buttons' shortcuts, screen readers announce them.
    ui.aboutButton->setShortcut(QKeySequence(Qt::Key_F1));
    ui.closeButton->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Q)));
    auto* reread = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The whole outcome of the last run, also a click on the strip.
    auto* outcome =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_I)), this);
    connect(outcome, &QShortcut::activated, this, &MainWindow::ShowLastOutcome);
    connect(ui.verdictLabel, &OutcomeLabel::OutcomeRequested, this, &MainWindow::ShowLastOutcome);
    connect(reread, &QShortcut::activated, this,
            [this] { Guarded([this] { RereadDirectory(Selection::kKept); }); });
    auto* close_window =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_W)), this);
    connect(close_window, &QShortcut::activated, this, &MainWindow::CloseWindow);

    // The open directory's file system: from the directory list's menu, or
    // Ctrl+Shift+W anywhere in the window.
    auto* wipe_free_space = new QAction(tr("Wipe Free Space\u2026"), this);
    wipe_free_space->setObjectName(QStringLiteral("wipeFreeSpaceAction"));
    wipe_free_space->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addAction(wipe_free_space);
    // The list's own menu offers its actions after Delete.
    ui.directoryList->addAction(wipe_free_space);
    connect(wipe_free_space, &QAction::triggered, this,
            [this] { OpenFreeSpaceWindow(ui.directoryList->Directory()); });

    // The same pipeline as a folder's; Ctrl+Shift+Delete anywhere in the window.
    auto* empty_trash = new QAction(tr("Empty the Trash securely\u2026"), this);
    empty_trash->setObjectName(QStringLiteral("emptyTrashAction"));
    empty_trash->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    addAction(empty_trash);
    ui.directoryList->addAction(empty_trash);
    connect(empty_trash, &QAction::triggered, this, &MainWindow::EmptyTrash);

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

void MainWindow::ShowFilesOfOpenDirectory(const std::string& directory) {
    if (directory == ui.directoryList->Directory()) {
        return;
    }
    Guarded([&] { OpenDirectory(directory); });
    OfferInterruptedDeletes();
}

void MainWindow::OfferInterruptedDeletes() {
    // Asked with the window on the screen, never from inside another question.
    if (!isVisible() || delete_running_ || command_running_ || offering_) {
        return;
    }
    offering_ = true;
    watch_->Hold(true);
    const auto offered = qScopeGuard([this] {
        offering_ = false;
        watch_->Hold(false);
    });
    Guarded([this] {
        for (const JournalRecord& record : InterruptedIn(journal_, ui.directoryList->Directory())) {
            if (!offered_.insert(record.id).second) {
                continue;
            }
            if (record.other_file) {
                services_.ask_user(NotTheFileNote(record), MessageKind::kInformation, kOkButton);
                continue;
            }
            if (services_.ask_user(ResumeQuestion(record), MessageKind::kWarning,
                                   kYesButton | kNoButton) == kAnswerYes) {
                RunConfirmedDelete(
                    {JoinPath(record.directory, record.name)}, services_.ask_user,
                    FinishingFunction(journal_, record.id, record.flushed >= record.size));
            }
        }
    });
}

void MainWindow::UpdateSelectedPath() {
    Guarded([this] {
        selected_path_ = ui.fileList->FirstSelectedPath();
        ui.selectedPathLabel->setText(DisplayText(selected_path_));
        const std::shared_ptr<const NameList> listed = ui.fileList->ListedNames();
        ui.verdictLabel->SetIdleText(
            SelectionText(ui.fileList->Selection().size(), listed ? listed->size() : 0));
    });
}

// Set once the list is read again, which clears the strip of another
// directory's outcome.
void MainWindow::ShowFolderOutcome(const FolderRunOutcome& outcome) {
    if (!outcome.summary.isEmpty()) {
        ui.verdictLabel->SetOutcome(outcome.summary, outcome.details);
        // The window keeps no report of a folder's run.
        last_report_.clear();
    }
}

void MainWindow::ShowLastOutcome() {
    if (!ui.verdictLabel->HasOutcome()) {
        return;
    }
    const DialogButtons buttons =
        last_report_.empty() ? DialogButtons(kOkButton) : kOkButton | kSaveCertificateButton;
    if (services_.ask_user(ui.verdictLabel->Details(), MessageKind::kInformation, buttons) ==
        kAnswerSaveCertificate) {
        SaveLastCertificate();
    }
}

void MainWindow::SaveLastCertificate() {
    Guarded([this] {
        const std::string file = services_.choose_certificate_file(this);
        if (file.empty()) {
            return;
        }
        if (const QString problem = SaveCertificate(last_report_, file); !problem.isEmpty()) {
            throw std::runtime_error(Utf8(problem));
        }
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
                    problems.push_back(
                        Utf8(tr("%1: Not listed, so not selected")
                                 .arg(DisplayText(JoinPath(selection.directory, name)))));
                }
            } catch (const FileError& error) {
                problems.insert(problems.begin(),
                                selection.directory + ": " + FailureMessage(error).toStdString());
            } catch (const std::exception& error) {
                problems.insert(problems.begin(), PathProblem(selection.directory, error.what()));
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
    OfferInterruptedDeletes();
}

void MainWindow::OpenDirectory(const std::string& directory) {
    // Opening the open directory again reads it anew: its files may have
    // changed since. Until this one returns, the new reading may share the
    // names of the one it replaces.
    const bool same = directory == ui.fileList->Directory();
    if (same) {
        watch_->Forget();
    }
    const std::shared_ptr<const NameList> previous = same ? ui.fileList->ListedNames() : nullptr;
    DirectoryEntries entries = ReadEntries(directory, previous.get());
    ShowEntries(directory, std::move(entries), Selection::kCleared);
}

void MainWindow::ShowEntries(const std::string& directory, DirectoryEntries entries,
                             Selection selection) {
    // Another directory's files are not what the last run's outcome speaks of.
    if (directory != ui.directoryList->Directory()) {
        ui.verdictLabel->ClearOutcome();
        last_report_.clear();
    }
    ChangeCurrentDirectory(directory);
    ++shown_readings_;
    ui.directoryList->SetDirectory(directory, entries.directories);
    watch_->Watch(ui.directoryList->Directory());
    if (selection == Selection::kKept &&
        ui.directoryList->Directory() == ui.fileList->Directory()) {
        ui.fileList->UpdateNames(std::move(entries.files));
    } else {
        ui.fileList->SetNames(ui.directoryList->Directory(), std::move(entries.files));
    }
}

void MainWindow::RereadDirectory(Selection selection) {
    watch_->Forget();
    const std::string directory = ui.fileList->Directory();
    const std::shared_ptr<const NameList> previous = ui.fileList->ListedNames();
    ShowEntries(directory,
                OffWindowThread(this, [&] { return ReadEntries(directory, previous.get()); }),
                selection);
}

void MainWindow::RereadInBackground() {
    if (command_running_) {
        return;  // the command reads the directory when it ends
    }
    if (reading_in_background_) {
        read_again_ = true;
        return;
    }
    reading_in_background_ = true;
    ShowActivity(this, WindowActivity::kReading);
    QPointer<MainWindow> window(this);
    // Copies only: the window may be gone when the reading ends.
    QThreadPool::globalInstance()->start([window, generation = shown_readings_,
                                          directory = ui.fileList->Directory(),
                                          previous = ui.fileList->ListedNames()] {
        auto entries = std::make_shared<DirectoryEntries>();
        std::string failure;
        try {
            *entries = ReadEntries(directory, previous.get());
        } catch (const FileError& error) {
            failure = FailureMessage(error).toStdString();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Handed to the application, which outlives the window; whether the
        // window still is can only be asked on its own thread.
        QMetaObject::invokeMethod(
            qApp,
            [=] {
                if (window) {
                    window->ShowBackgroundReading(generation, directory, entries, failure);
                }
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::ShowBackgroundReading(std::uint64_t generation, const std::string& directory,
                                       std::shared_ptr<DirectoryEntries> entries,
                                       const std::string& failure) {
    reading_in_background_ = false;
    if (!command_running_) {
        ShowActivity(this, WindowActivity::kIdle);
    }
    // A command that started meanwhile reads the directory itself; a
    // reading shown meanwhile (F5, another directory opened) is newer.
    if (command_running_ || generation != shown_readings_) {
        return;
    }
    Guarded([&] {
        if (!failure.empty()) {
            throw std::runtime_error(PathProblem(directory, failure));
        }
        ShowEntries(directory, std::move(*entries), Selection::kKept);
    });
    if (read_again_) {
        read_again_ = false;
        RereadInBackground();
    }
}

void MainWindow::RunDeleteCommand() {
    command_running_ = true;
    watch_->Hold(true);
    const auto ended = qScopeGuard([this] {
        command_running_ = false;
        watch_->Hold(false);
    });
    Guarded([this] {
        // Busy from the key press until the list shows what the delete left;
        // idle again before an error box shows why it stopped.
        ShowActivity(this, WindowActivity::kWorking);
        const auto idle = qScopeGuard([this] { ShowActivity(this, WindowActivity::kIdle); });
        const MessageFunction ask = [this](const QString& text, MessageKind kind,
                                           DialogButtons buttons) {
            ShowActivity(this, WindowActivity::kAsking);
            const Answer answer = services_.ask_user(text, kind, buttons);
            ShowActivity(this, WindowActivity::kWorking);
            return answer;
        };
        if (selected_path_.empty()) {
            ask(tr("No files are selected "), MessageKind::kInformation, kOkButton);
            RereadDirectory(Selection::kCleared);
            return;
        }
        // Taken once, and with what the storage check finds for each off the
        // window thread (for a million files that takes seconds): what the
        // user confirms is exactly what is run.
        const FileSelection selection = ui.fileList->Selection();
        const std::string first = ui.fileList->FirstSelectedPath();
        std::vector<std::string> paths;
        std::vector<DeleteJob> looked;
        FileFindings found;
        const QString text = OffWindowThread(this, [&] {
            paths = selection.size() > 1 ? selection.Paths() : std::vector<std::string>{first};
            // The files as they are when the question is asked: a save over
            // a name while it waits puts another file there, which the worker
            // then refuses to delete.
            looked = LookedAtFiles(paths);
            found = services_.check_storage(paths);
            return DeleteConfirmation(
                paths, WithLeftoverNote(paths, ConfirmationFindingsText(paths, found)));
        });
        if (ask(text, MessageKind::kWarning, kYesButton | kNoButton) == kAnswerYes) {
            RunConfirmedDelete(paths, ask, {}, looked, found);
        } else {
            RereadDirectory(Selection::kCleared);
        }
    });
}

void MainWindow::ChooseFolderForDeletion(const std::string& folder) {
    OpenPaths({ParentOf(folder)});
    if (const int row = ui.directoryList->RowOf(folder); row >= 0) {
        ui.directoryList->setCurrentIndex(ui.directoryList->model()->index(row, 0));
    }
    folder_to_delete_ = folder;
}

void MainWindow::DeleteListedFolder(const std::string& folder) {
    command_running_ = true;
    delete_running_ = true;
    watch_->Hold(true);
    const auto ended = qScopeGuard([this] {
        command_running_ = false;
        delete_running_ = false;
        watch_->Hold(false);
    });
    Guarded([&] {
        ShowActivity(this, WindowActivity::kWorking);
        const auto idle = qScopeGuard([this] { ShowActivity(this, WindowActivity::kIdle); });
        const auto ask = [this](const QString& text, MessageKind kind, DialogButtons buttons) {
            ShowActivity(this, WindowActivity::kAsking);
            const Answer answer = services_.ask_user(text, kind, buttons);
            ShowActivity(this, WindowActivity::kWorking);
            return answer;
        };
        FolderRunOutcome outcome;
        const auto told = qScopeGuard([&] { ShowFolderOutcome(outcome); });
        if (!DeleteFolderAfterConfirmation(this, folder, ask, services_.check_storage,
                                           services_.worker_program, &outcome)) {
            return;
        }
        if (outcome.completed) {
            OfferJournalPass(ParentOf(folder), ask);
        }
        FinishChosenFile(outcome, ask);
        // With the open directory inside the folder gone, the window shows
        // what is left above it; else the list drops the folder.
        const std::string open = ui.directoryList->Directory();
        const bool inside = open.compare(0, folder.size(), folder) == 0 &&
                            (open.size() == folder.size() || open[folder.size()] == '/');
        if (inside) {
            OpenDirectory(ParentOf(folder));
        } else {
            RereadDirectory(Selection::kKept);
        }
    });
}

void MainWindow::EmptyTrash() {
    if (command_running_) {
        return;
    }
    command_running_ = true;
    delete_running_ = true;
    watch_->Hold(true);
    const auto ended = qScopeGuard([this] {
        command_running_ = false;
        delete_running_ = false;
        watch_->Hold(false);
    });
    Guarded([&] {
        ShowActivity(this, WindowActivity::kWorking);
        const auto idle = qScopeGuard([this] { ShowActivity(this, WindowActivity::kIdle); });
        const auto ask = [this](const QString& text, MessageKind kind, DialogButtons buttons) {
            ShowActivity(this, WindowActivity::kAsking);
            const Answer answer = services_.ask_user(text, kind, buttons);
            ShowActivity(this, WindowActivity::kWorking);
            return answer;
        };
        const TrashLocations trash = services_.trash_locations();
        FolderRunOutcome outcome;
        const auto told = qScopeGuard([&] { ShowFolderOutcome(outcome); });
        if (EmptyTrashAfterConfirmation(this, trash, ask, services_.check_storage,
                                        services_.worker_program, &outcome)) {
            RereadDirectory(Selection::kKept);
            if (outcome.completed) {
                OfferJournalPass(trash.home_trash, ask);
            }
            FinishChosenFile(outcome, ask);
        }
    });
}

void MainWindow::RunConfirmedDelete(const std::vector<std::string>& paths,
                                    const MessageFunction& ask,
                                    const tarnex::DeleteFunction& on_thread,
                                    const std::vector<DeleteJob>& looked,
                                    const FileFindings& found) {
    delete_running_ = true;
    const auto running = qScopeGuard([this] { delete_running_ = false; });
    ui.verdictLabel->ClearOutcome();
    last_report_.clear();
    // Each file's size as its start tells it, for the report; written by
    // the run's thread before that file ends, read once the run is over.
    std::vector<std::uint64_t> sizes(paths.size());
    const auto sized = [&sizes](EventSink sink) {
        return [&sizes, sink = std::move(sink)](const DeleteEvent& event) {
            if (event.kind == DeleteEvent::Kind::kStarted && event.entry < sizes.size()) {
                sizes[event.entry] = event.entry_bytes;
            }
            sink(event);
        };
    };
    const ReportRun run{"delete", std::string(VerifyModeName(VerifyMode::kSample))};
    std::vector<QString> texts;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        texts.push_back(paths.size() == 1 ? DisplayText(paths[i])
                                          : tr("%1 (file %2 of %3)",
                                               "the file being deleted, its number and how many")
                                                .arg(DisplayText(paths[i]))
                                                .arg(i + 1)
                                                .arg(paths.size()));
    }
    const QDateTime started = services_.now();
    const DeleteTally tally = FollowDeleteRun(
        paths.size(),
        [&](EventSink sink) {
            return on_thread ? DeleteRun::OnThread(paths, on_thread, sized(std::move(sink)))
                             : StartRun(paths, looked, sized(std::move(sink)));
        },
        [&](DeleteRun& run) -> std::unique_ptr<DeleteProgressView> {
            return std::make_unique<ProgressWindow>(texts, &run, ask, this);
        });
    const std::optional<DeleteOutcome> outcome = DescribeOutcome(paths, tally);
    last_report_ = RunReport(paths, sizes, tally, run);
    if (started.msecsTo(services_.now()) >= kNotifyAfterMs && !isActiveWindow()) {
        services_.notify(outcome             ? outcome->message
                         : paths.size() == 1 ? tr("Deleted %1").arg(DisplayText(paths[0]))
                                             : tr("Deleted %1 files").arg(paths.size()));
    }
    // Read once, before any message: a delete cut short may have left the
    // file under a throwaway name, and the list shows it so, to be deleted
    // in turn.
    try {
        RereadDirectory(Selection::kCleared);
    } catch (const std::exception&) {
        if (!outcome) {
            throw;
        }
        // The delete's outcome is what the user must see.
    }
    std::vector<FileVerdict> verdicts;
    QStringList emptied;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& end = tally.finished[i];
        if (end && end->facts.verification && end->outcome == EntryOutcome::kDeleted) {
            // A read over no bytes proves nothing: the file was empty by its
            // turn (another of its names went first), and is only deleted.
            const Verification& v = *end->facts.verification;
            if (v.bytes_checked == 0 &&
                (v.verdict == Verdict::kReadBack || v.verdict == Verdict::kVerifiedOnDevice)) {
                emptied << tr("%1: it was empty by its turn (another of its names may have been "
                              "deleted first), so there was nothing to overwrite or read back.")
                               .arg(DisplayText(paths[i]));
                continue;
            }
            verdicts.push_back({paths[i], v, end->facts.findings});
        }
    }
    const QString emptied_text = emptied.join(QLatin1Char('\n'));
    if (!outcome) {
        if (!verdicts.empty()) {
            ShowVerdicts(verdicts, CountsOf(tally), emptied_text);
        } else {
            // A delete finished from the journal verifies nothing of its own.
            QString text = paths.size() == 1 ? tr("Deleted %1").arg(DisplayText(paths[0]))
                                             : tr("Deleted %1 files").arg(paths.size());
            if (!emptied_text.isEmpty()) {
                text += QLatin1Char('\n') + emptied_text;
            }
            ui.verdictLabel->SetOutcome(RunSummaryText(CountsOf(tally), {}), text);
        }
        QStringList saved_over;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (tally.finished[i] && tally.finished[i]->facts.new_file_under_name) {
                saved_over.push_back(NewFileUnderNameText(paths[i]));
            }
        }
        if (!saved_over.isEmpty()) {
            ask(saved_over.join(QLatin1Char('\n')), MessageKind::kInformation, kOkButton);
        }
        return;
    }
    // However the run ended, the strip keeps what it did; a single file's
    // failure names the file there, as the error box's caption does.
    QString details = outcome->message;
    if (paths.size() == 1 && outcome->kind == DeleteOutcome::Kind::kFailed) {
        details = FailedFileText(paths.front(), outcome->message);
    }
    // Told with what the check found for the file, where it found anything.
    QString failure_details;
    if (outcome->failure) {
        const DeleteEvent* failed = tally.Interrupted();
        const std::size_t entry = failed != nullptr ? failed->entry : 0;
        failure_details = CheckedFailureDetails(
            *outcome->failure, entry < found.size() ? found[entry] : std::vector<Finding>{},
            paths.size() > 1);
        details += QLatin1Char('\n') + failure_details;
    }
    if (!verdicts.empty()) {
        details += QStringLiteral("\n\n") + VerdictOutcomeText(verdicts);
    }
    if (!emptied_text.isEmpty()) {
        details += QLatin1Char('\n') + emptied_text;
    }
    ui.verdictLabel->SetOutcome(RunSummaryText(CountsOf(tally), verdicts), details);
    if (OfferToFinishCutShort(paths, tally, *outcome, ask)) {
        return;
    }
    if (outcome->kind == DeleteOutcome::Kind::kFailed) {
        // Idle first: the command has ended, and the box says how.
        ShowActivity(this, WindowActivity::kIdle);
        services_.show_error(outcome->message, failure_details);
        if (!outcome->wipe_directory.empty() &&
            ask(WipeFreeSpaceQuestion(outcome->wipe_directory), MessageKind::kWarning,
                kYesButton | kNoButton) == kAnswerYes) {
            OpenFreeSpaceWindow(outcome->wipe_directory);
        }
    } else {
        ask(outcome->message, MessageKind::kInformation, kOkButton);
    }
}

void MainWindow::FinishChosenFile(FolderRunOutcome& outcome, const MessageFunction& ask) {
    if (!outcome.finish) {
        return;
    }
    const JournalRecord record = *outcome.finish;
    offered_.insert(record.id);
    // The folder's outcome goes to the strip first; the file's run then
    // leaves its own there, as the last word.
    ShowFolderOutcome(outcome);
    outcome.summary.clear();
    RunConfirmedDelete({JoinPath(record.directory, record.name)}, ask,
                       FinishingFunction(journal_, record.id, record.flushed >= record.size));
}

bool MainWindow::OfferToFinishCutShort(const std::vector<std::string>& paths,
                                       const DeleteTally& tally, const DeleteOutcome& outcome,
                                       const MessageFunction& ask) {
    const DeleteEvent* cut = tally.Interrupted();
    const bool killed = outcome.kind == DeleteOutcome::Kind::kFailed && cut != nullptr &&
                        cut->operation == "worker";
    const bool stopped = outcome.kind == DeleteOutcome::Kind::kStopped && cut != nullptr;
    if ((!killed && !stopped) || cut->entry >= paths.size()) {
        return false;
    }
    const std::string& path = paths[cut->entry];
    std::optional<JournalRecord> left;
    for (JournalRecord& record : InterruptedIn(journal_, ParentOf(path))) {
        // Of several, the one of this file's size; a record nobody holds is
        // one whose run has ended, this one among them.
        if (!record.other_file && (!left || record.size == tally.entry_bytes)) {
            left = std::move(record);
        }
    }
    if (!left) {
        return false;
    }
    offered_.insert(left->id);
    const QLocale locale;
    QStringList lines;
    lines << (killed
                  ? tr("The deleting process ended during the delete of %1.").arg(DisplayText(path))
                  : tr("Stopped during the overwrite of %1.").arg(DisplayText(path)));
    // The record's figure, the one every later offer gives too: what the
    // pass proved flushed before the step under way.
    //: %1 is the throwaway name the file has now, %2 and %3 sizes.
    lines << tr("It is left in its directory as \"%1\": at least %2 of %3 are overwritten on "
                "the disk.")
                 .arg(DisplayText(left->name), locale.formattedDataSize(qint64(left->flushed)),
                      locale.formattedDataSize(qint64(left->size)));
    // The other files' lines of the outcome, after its lines about this one.
    const QStringList told = outcome.message.split(QLatin1Char('\n'));
    for (qsizetype i = killed ? 1 : 2; i < told.size(); ++i) {
        lines << told[i];
    }
    const QString text = lines.join(QLatin1Char('\n'));
    ui.verdictLabel->SetOutcome(RunSummaryText(CountsOf(tally), {}), text);
    ShowActivity(this, WindowActivity::kIdle);
    if (ask(text + QLatin1Char('\n') + tr("Finish it now?"), MessageKind::kWarning,
            kYesButton | kNoButton) == kAnswerYes) {
        RunConfirmedDelete({JoinPath(left->directory, left->name)}, ask,
                           FinishingFunction(journal_, left->id, left->flushed >= left->size));
    }
    return true;
}

std::unique_ptr<DeleteRun> MainWindow::StartRun(const std::vector<std::string>& paths,
                                                const std::vector<DeleteJob>& looked,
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
    WorkerOptions options;
    options.program = services_.worker_program;
    // The disk's facts for the run's report.
    options.record_storage = true;
    try {
        return looked.size() == paths.size() ? DeleteRun::InWorker(looked, std::move(sink), options)
                                             : DeleteRun::InWorker(paths, std::move(sink), options);
    } catch (const WorkerStartError& error) {
        throw std::runtime_error(Utf8(WorkerStartText(error)));
    }
}

void MainWindow::ShowVerdicts(const std::vector<FileVerdict>& verdicts, const RunCounts& counts,
                              const QString& more) {
    QString details = VerdictOutcomeText(verdicts);
    if (!more.isEmpty()) {
        details += QLatin1Char('\n') + more;
    }
    ui.verdictLabel->SetOutcome(RunSummaryText(counts, verdicts), details);
    const VerdictWarning warning = WarningAfterDelete(verdicts);
    if (warning.wipe_directory.empty()) {
        if (!warning.text.isEmpty()) {
            services_.ask_user(warning.text, MessageKind::kWarning, kOkButton);
        }
    } else if (services_.ask_user(warning.text, MessageKind::kWarning,
                                  kWipeFreeSpaceButton | kNotNowButton) == kAnswerWipeFreeSpace) {
        OpenFreeSpaceWindow(warning.wipe_directory);
    }
}

// The names of what went stay in the journal until it wraps round: the
// next step, as after a file whose old contents stayed in the free space.
void MainWindow::OfferJournalPass(const std::string& directory, const MessageFunction& ask) {
    if (directory.empty() || !services_.keeps_journal(directory)) {
        return;
    }
    if (ask(tr("The journal of the file system that holds %1 may still keep the deleted names. "
               "Clean the journal now? Wipe Free Space overwrites it after the free space.")
                .arg(DisplayText(directory)),
            MessageKind::kWarning, kYesButton | kNoButton) == kAnswerYes) {
        OpenFreeSpaceWindow(directory);
    }
}

void MainWindow::OpenFreeSpaceWindow(const std::string& directory) {
    auto* window = new FreeSpaceWindow(directory, services_.free_space, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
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
        std::string message =
            tr("Only files on this computer can be shredded; not opened:").toStdString();
        for (const std::string& url : remote) {
            message += "\n" + url;
        }
        problems.push_back(std::move(message));
    }
    activateWindow();
    if (struct stat st{}; problems.empty() && paths.size() == 1 &&
                          ::lstat(paths[0].c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        // A folder dropped alone is chosen for deletion, not opened; asked
        // once the drop has ended, so the source is not held meanwhile.
        QTimer::singleShot(0, this, [this, folder = paths[0]] { DeleteListedFolder(folder); });
        return;
    }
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
        if (!folder_to_delete_.empty()) {
            QTimer::singleShot(0, this, [this] {
                DeleteListedFolder(std::exchange(folder_to_delete_, std::string()));
            });
        }
        // Once the window is up, so that the question has a window to go with.
        QTimer::singleShot(0, this, [this] {
            Guarded([this] {
                const QStringList put_back = RestoreChangedSettingsLines(journal_);
                if (!put_back.isEmpty()) {
                    services_.ask_user(put_back.join(QLatin1Char('\n')), MessageKind::kInformation,
                                       kOkButton);
                }
            });
            OfferInterruptedDeletes();
        });
    }
    QWidget::showEvent(event);
}

}  // namespace tarnex
