#include "ui/shell.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources.h"
#include "ui/windows/about_window.h"
#include "ui/windows/main_window.h"

namespace tarnex {
namespace {

constexpr int kHintDelay = 800;
const QColor kHintColor(255, 255, 128);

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
    // With its size given, an image is read only when a window manager asks
    // for that size, not at start-up.
    for (const int size : {32, 48, 64, 96, 128}) {
        icon.addFile(QStringLiteral(":/icons/tarnex-%1.png").arg(size), QSize(size, size));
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

int RunWindows(MainWindow::Services services, const std::vector<std::string>& paths,
               const std::string& folder_to_delete) {
    // The first window created is the main window; the About window follows
    // it hidden, and goes first at the end. It is made once the main window
    // has been asked for, which the window system is told at once: no
    // event can reach either before the loop runs.
    auto main_window = std::make_unique<MainWindow>(std::move(services));
    QObject::connect(main_window.get(), &MainWindow::Closed, qApp, &QCoreApplication::quit);
    if (!folder_to_delete.empty()) {
        main_window->ChooseFolderForDeletion(folder_to_delete);
    } else if (!paths.empty()) {
        main_window->OpenPaths(paths);
    }
    main_window->show();
    auto about_window = std::make_unique<AboutWindow>();
    main_window->SetAboutWindow(about_window.get());
    const int code = QApplication::exec();
    about_window.reset();
    main_window.reset();
    return code;
}

}  // namespace tarnex
