#include "ui/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/desktop_notification.h"
#include "app/directory_reader.h"
#include "app/flows/background_reading.h"
#include "app/flows/start_paths.h"
#include "app/texts/failure_text.h"
#include "app/texts/verdict_text.h"
#include "core/path.h"
#include "core/trash.h"
#include "ui/certificate.h"
#include "ui/delete_runner.h"
#include "ui/placement.h"
#include "ui/resources.h"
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

const QColor kClockText(0x00, 0xff, 0x00);

// The sunken one-pixel frame the lists have, without the style's rounded
// one, drawn around a frameless edit whose text margins leave it room; no
// padding, so the clock's text has the whole inside. Drawn by hand rather
// than by a style sheet, which would bring Qt's style-sheet style, and its
// polish of the edits, into the start-up.
class ClockFrame : public QObject {
  public:
    explicit ClockFrame(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->setFrame(false);
        edit->setTextMargins(1, 1, 1, 1);
        // Only these two are its own; the frame's shades follow the window.
        QPalette palette;
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, kClockText);
        edit->setPalette(palette);
        edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || event->type() != QEvent::Paint) {
            return QObject::eventFilter(watched, event);
        }
        const QRect rect = edit_->rect();
        QPainter(edit_).fillRect(rect, edit_->palette().color(QPalette::Base));
        static_cast<QObject*>(edit_)->event(event);
        QPainter painter(edit_);
        // The dark sides own the two corners they share with the light ones.
        painter.setPen(edit_->palette().color(QPalette::Light));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(edit_->palette().color(QPalette::Dark));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        return true;
    }

  private:
    QLineEdit* edit_;
};

// The widest texts the clock can show with these settings: every month and
// two-digit days, every hour on both sides of noon.
QString WidestText(const QFontMetrics& metrics, const std::vector<QString>& texts) {
    QString widest;
    int widest_advance = 0;
    for (const QString& text : texts) {
        if (const int advance = metrics.horizontalAdvance(text); advance > widest_advance) {
            widest = text;
            widest_advance = advance;
        }
    }
    return widest;
}

// Only the fields are shown, so the samples are in UTC: the local time zone
// need not be looked up before the window is first shown.
QDateTime SampleTime(QDate date, QTime time) {
    return QDateTime(date, time, Qt::UTC);
}

std::vector<QString> DateSamples(const RegionalSettings& settings) {
    std::vector<QString> texts;
    for (int month = 1; month <= 12; ++month) {
        for (const int day : {10, 20, 28}) {
            texts.push_back(
                ShortDateText(SampleTime(QDate(2028, month, day), QTime(12, 0)), settings));
        }
    }
    return texts;
}

std::vector<QString> TimeSamples(const RegionalSettings& settings) {
    std::vector<QString> texts;
    for (int hour = 0; hour < 24; ++hour) {
        texts.push_back(LongTimeText(SampleTime(QDate(2028, 1, 1), QTime(hour, 58, 58)), settings));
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
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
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

// The file a certificate is saved to, from a file dialog; a PDF where the
// name the user typed ends in neither.
std::string ChooseCertificateFile(QWidget* parent) {
    QString file = QFileDialog::getSaveFileName(
        parent, tarnex::MainWindow::tr("Save Certificate"), QString(),
        tarnex::MainWindow::tr("PDF document (*.pdf);;Web page (*.html)"));
    const QString lower = file.toLower();
    if (!file.isEmpty() && !lower.endsWith(QLatin1String(".pdf")) &&
        !lower.endsWith(QLatin1String(".html")) && !lower.endsWith(QLatin1String(".htm"))) {
        file += QLatin1String(".pdf");
    }
    return QFile::encodeName(file).toStdString();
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
        services.check_storage = &CheckStorageInOneRun;
        services.look_and_check = &LookAndCheckInOneRun;
    }
    if (!services.notify) {
        services.notify = &NotifyDesktop;
    }
    if (!services.choose_certificate_file) {
        services.choose_certificate_file = &ChooseCertificateFile;
    }
    if (!services.keeps_journal) {
        services.keeps_journal = &KeepsJournalInside;
    }
    return services;
}

WindowDeleteServices DeleteServicesOf(const MainWindow::Services& services) {
    return {.delete_file = services.delete_file,
            .delete_verified = services.delete_verified,
            .worker_program = services.worker_program,
            .check_storage = services.check_storage,
            .look_and_check = services.look_and_check,
            .now = services.now,
            .notify = services.notify,
            .ask_user = services.ask_user,
            .show_error = services.show_error,
            .keeps_journal = services.keeps_journal};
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
      deletes_(DeleteServicesOf(services_), UserRunServices(), *this),
      clock_timer_(new QTimer(this)),
      watch_(new DirectoryWatch(this)) {
    SetAccessibleRole(this, QAccessible::Window);
    InitializeResources();
    // Set before the children exist, so that each is laid out once in the
    // window's own font, which they inherit, and the application's font is
    // never loaded for them.
    TakeDesktopColours();
    setFont(ArialFont(13, true));
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    SetUpLook();

    // Both lists start on the working directory; the directory list raises
    // no change event for it.
    ConnectBackgroundReading();
    Guarded([this] { OpenDirectory(CurrentDirectory()); });
    selected_path_.clear();

    ConnectControls();
    AddShortcuts();
    AddDirectoryActions();
    StartClock();
    // Drops anywhere on the window reach the window itself: Qt hands a drop
    // to the nearest parent that takes drops, and edits would take dropped
    // files as text.
    setAcceptDrops(true);
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        edit->setAcceptDrops(false);
    }
}

void MainWindow::SetUpLook() {
    qApp->installEventFilter(this);
    for (QWidget* list :
         {static_cast<QWidget*>(ui.directoryList), static_cast<QWidget*>(ui.fileList)}) {
        list->setFont(ArialFont(13, false));
    }
    // The clock only shows: typing into it would last until the next tick,
    // and a key meant for the file list would land there.
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        new ClockFrame(edit);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    FitAroundCentre(ui.dateEdit, WidestText(ui.dateEdit->fontMetrics(),
                                            DateSamples(services_.regional_settings)));
    FitAroundCentre(ui.timeEdit, WidestText(ui.timeEdit->fontMetrics(),
                                            TimeSamples(services_.regional_settings)));
    // Shrinking past the first size would clip the controls.
    setMinimumSize(size());

    // Read once, at the size the screen's scale asks for.
    ui.deleteButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/delete.png")));
    ui.aboutButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/about.png")));
    ui.closeButton->SetGlyph(LoadGlyph(QStringLiteral(":/glyphs/close.png")));

    // The layout file cannot hold a text of spaces only.
    ui.timeEdit->setText(QStringLiteral("  "));
}

void MainWindow::ConnectBackgroundReading() {
    auto* reading = new BackgroundReading(
        [this] {
            return BackgroundReading::Listing{ui.fileList->Directory(), ui.fileList->ListedNames(),
                                              shown_readings_, command_running_};
        },
        this);
    connect(watch_, &DirectoryWatch::Changed, reading, &BackgroundReading::Changed);
    connect(reading, &BackgroundReading::Started, this,
            [this] { ShowActivity(this, WindowActivity::kReading); });
    connect(reading, &BackgroundReading::Ended, this,
            [this] { ShowActivity(this, WindowActivity::kIdle); });
    connect(reading, &BackgroundReading::Read, this, &MainWindow::ShowBackgroundReading);
}

void MainWindow::ConnectControls() {
    connect(ui.directoryList, &DirectoryListBox::OpenRequested, this,
            [this](const QByteArray& path) { ShowFilesOfOpenDirectory(path.toStdString()); });
    connect(ui.directoryList, &DirectoryListBox::DeleteRequested, this,
            [this](const QByteArray& path) { DeleteListedFolder(path.toStdString()); });
    connect(ui.fileList, &FileListBox::Changed, this, &MainWindow::UpdateSelectedPath);
    connect(ui.fileList, &FileListBox::DeleteRequested, this, &MainWindow::RunDeleteCommand);
    connect(ui.deleteButton, &SpeedButton::clicked, this, &MainWindow::RunDeleteCommand);
    connect(ui.aboutButton, &SpeedButton::clicked, this, &MainWindow::ShowAboutWindow);
    connect(ui.closeButton, &SpeedButton::clicked, this, &MainWindow::CloseWindow);
    connect(ui.verdictLabel, &OutcomeLabel::OutcomeRequested, this, &MainWindow::ShowLastOutcome);
}

void MainWindow::AddShortcuts() {
    // The buttons never take the focus, so they get keys of their own; as
    // the buttons' shortcuts, screen readers announce them.
    ui.aboutButton->setShortcut(QKeySequence(Qt::Key_F1));
    ui.closeButton->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Q)));
    auto* reread = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The whole outcome of the last run, also a click on the strip.
    auto* outcome =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_I)), this);
    connect(outcome, &QShortcut::activated, this, &MainWindow::ShowLastOutcome);
    connect(reread, &QShortcut::activated, this,
            [this] { Guarded([this] { RereadDirectory(ListSelection::kKept); }); });
    auto* close_window =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_W)), this);
    connect(close_window, &QShortcut::activated, this, &MainWindow::CloseWindow);
}

void MainWindow::AddDirectoryActions() {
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
}

void MainWindow::StartClock() {
    clock_timer_->setObjectName(QStringLiteral("clockTimer"));
    clock_timer_->setInterval(kTimerInterval);
    connect(clock_timer_, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock_timer_->start();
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
    if (!isVisible() || DeleteRunning() || command_running_ || offering_) {
        return;
    }
    offering_ = true;
    watch_->Hold(true);
    const auto offered = qScopeGuard([this] {
        offering_ = false;
        watch_->Hold(false);
    });
    Guarded([this] { deletes_.OfferInterrupted(ui.directoryList->Directory()); });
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
        deletes_.ForgetReport();
    }
}

void MainWindow::ShowLastOutcome() {
    if (!ui.verdictLabel->HasOutcome()) {
        return;
    }
    const DialogButtons buttons = deletes_.LastReport().empty()
                                      ? DialogButtons(kOkButton)
                                      : kOkButton | kSaveCertificateButton;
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
        if (const QString problem = SaveCertificate(deletes_.LastReport(), file);
            !problem.isEmpty()) {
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
    ShowEntries(directory, std::move(entries), ListSelection::kCleared);
}

void MainWindow::ShowEntries(const std::string& directory, DirectoryEntries entries,
                             ListSelection selection) {
    // Another directory's files are not what the last run's outcome speaks of.
    if (directory != ui.directoryList->Directory()) {
        ui.verdictLabel->ClearOutcome();
        deletes_.ForgetReport();
    }
    ChangeCurrentDirectory(directory);
    ++shown_readings_;
    ui.directoryList->SetDirectory(directory, entries.directories);
    watch_->Watch(ui.directoryList->Directory());
    if (selection == ListSelection::kKept &&
        ui.directoryList->Directory() == ui.fileList->Directory()) {
        ui.fileList->UpdateNames(std::move(entries.files));
    } else {
        ui.fileList->SetNames(ui.directoryList->Directory(), std::move(entries.files));
    }
}

void MainWindow::RereadDirectory(ListSelection selection) {
    watch_->Forget();
    const std::string directory = ui.fileList->Directory();
    const std::shared_ptr<const NameList> previous = ui.fileList->ListedNames();
    ShowEntries(directory,
                OffWindowThread(this, [&] { return ReadEntries(directory, previous.get()); }),
                selection);
}

void MainWindow::ShowBackgroundReading(const std::string& directory,
                                       const std::shared_ptr<DirectoryEntries>& entries,
                                       const std::string& failure) {
    Guarded([&] {
        if (!failure.empty()) {
            throw std::runtime_error(PathProblem(directory, failure));
        }
        ShowEntries(directory, std::move(*entries), ListSelection::kKept);
    });
}

void MainWindow::RunCommand(CloseDuring close,
                            const std::function<void(const AskUserFunction& ask)>& command) {
    command_running_ = true;
    refuses_close_ = close == CloseDuring::kRefused;
    watch_->Hold(true);
    const auto ended = qScopeGuard([this] {
        command_running_ = false;
        refuses_close_ = false;
        watch_->Hold(false);
    });
    Guarded([&] {
        // Busy from the key press until the list shows what the command
        // left; idle again before an error box shows why it stopped.
        ShowActivity(this, WindowActivity::kWorking);
        const auto idle = qScopeGuard([this] { ShowActivity(this, WindowActivity::kIdle); });
        const AskUserFunction ask = [this](const QString& text, MessageKind kind,
                                           DialogButtons buttons) {
            ShowActivity(this, WindowActivity::kAsking);
            const Answer answer = services_.ask_user(text, kind, buttons);
            ShowActivity(this, WindowActivity::kWorking);
            return answer;
        };
        command(ask);
    });
}

void MainWindow::RunDeleteCommand() {
    // The list's close stays allowed until its run starts.
    RunCommand(CloseDuring::kAllowed, [this](const AskUserFunction& ask) {
        const FileSelection selection = ui.fileList->Selection();
        const std::string first = ui.fileList->FirstSelectedPath();
        WindowDeletes::SelectedFiles selected;
        if (!selected_path_.empty()) {
            selected = [&]() -> std::unique_ptr<const PathList> {
                if (selection.size() > 1) {
                    return std::make_unique<SelectedPaths>(selection);
                }
                return std::make_unique<PathVector>(std::vector<std::string>{first});
            };
        }
        deletes_.DeleteSelected(selected, ask);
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
    RunCommand(CloseDuring::kRefused, [&](const AskUserFunction& ask) {
        FolderRunOutcome outcome;
        const auto told = qScopeGuard([&] { ShowFolderOutcome(outcome); });
        if (DeleteFolderAfterConfirmation(this, folder, ask, services_.check_storage,
                                          services_.worker_program, &outcome)) {
            deletes_.AfterFolderRun(folder, ui.directoryList->Directory(), TreeEndOf(outcome), ask);
        }
    });
}

void MainWindow::EmptyTrash() {
    if (command_running_) {
        return;
    }
    RunCommand(CloseDuring::kRefused, [&](const AskUserFunction& ask) {
        const TrashLocations trash = services_.trash_locations();
        FolderRunOutcome outcome;
        const auto told = qScopeGuard([&] { ShowFolderOutcome(outcome); });
        if (EmptyTrashAfterConfirmation(this, trash, ask, services_.check_storage,
                                        services_.worker_program, &outcome)) {
            deletes_.AfterTrashRun(trash.home_trash, TreeEndOf(outcome), ask);
        }
    });
}

WindowDeletes::TreeRunEnd MainWindow::TreeEndOf(FolderRunOutcome& outcome) {
    // The tree's outcome goes to the strip before the chosen file's run,
    // which then leaves its own there.
    return {outcome.completed, outcome.finish, [this, &outcome] {
                ShowFolderOutcome(outcome);
                outcome.summary.clear();
            }};
}

void MainWindow::WorkOffWindowThread(const std::function<void()>& work) {
    RunOffWindowThread(this, work);
}

DeleteTally MainWindow::FollowRun(const std::vector<QString>& file_texts, const RunStarter& start,
                                  const AskUserFunction& ask) {
    return FollowDeleteRun(file_texts.size(), start,
                           [&](DeleteRun& run) -> std::unique_ptr<DeleteProgressView> {
                               return std::make_unique<ProgressWindow>(file_texts, &run, ask, this);
                           });
}

void MainWindow::ShowOutcome(const QString& summary, const QString& details) {
    ui.verdictLabel->SetOutcome(summary, details);
}

void MainWindow::ClearOutcome() {
    ui.verdictLabel->ClearOutcome();
}

void MainWindow::ShowIdle() {
    ShowActivity(this, WindowActivity::kIdle);
}

bool MainWindow::IsWatched() const {
    return isActiveWindow();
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
    if (DeleteRunning()) {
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
    if (!DeleteRunning() && event->mimeData()->hasUrls()) {
        // Never a move: the source would delete its files once the drop ends.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (DeleteRunning() || !event->mimeData()->hasUrls()) {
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
    if (std::string folder = problems.empty() ? FolderGivenAlone(paths) : std::string();
        !folder.empty()) {
        // Asked once the drop has ended, so the source is not held meanwhile.
        QTimer::singleShot(0, this,
                           [this, folder = std::move(folder)] { DeleteListedFolder(folder); });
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
            Guarded([this] { deletes_.PutBackChangedSettings(); });
            OfferInterruptedDeletes();
        });
    }
    QWidget::showEvent(event);
}

}  // namespace tarnex
