#include "ui/delete_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <mutex>

namespace tarnex {
namespace {

constexpr std::chrono::milliseconds kProgressRefresh(100);

// The widget an event's receiver belongs to, if any.
QWidget* OwningWidget(QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            return widget;
        }
        if (auto* window = qobject_cast<QWindow*>(object)) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == window) {
                    return top;
                }
            }
            return nullptr;
        }
    }
    return nullptr;
}

// Swallows what the user types or clicks in the windows that were open
// when the run started: a click queued now must not start a second delete
// once this one has ended. The progress view and the boxes it opens come
// later and take their input.
class InputBlocker : public QObject {
  public:
    InputBlocker() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            blocked_.insert(top);
        }
        qApp->installEventFilter(this);
    }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return !IsAllowed(watched);
            default:
                return false;
        }
    }

  private:
    bool IsAllowed(QObject* watched) const {
        QWidget* widget = OwningWidget(watched);
        return widget != nullptr && !blocked_.contains(widget->window());
    }

    QSet<QWidget*> blocked_;
};

}  // namespace

DeleteTally FollowDeleteRun(std::size_t entries, const RunStarter& start,
                            const ProgressViewFactory& make_view,
                            std::chrono::milliseconds show_after) {
    std::mutex mutex;
    DeleteTally tally(entries);
    QEventLoop loop;
    InputBlocker blocker;
    std::unique_ptr<DeleteRun> run = start([&](const DeleteEvent& event) {
        const std::lock_guard lock(mutex);
        tally.Apply(event);
        if (event.kind == DeleteEvent::Kind::kEnded) {
            // Queued, so the quit reaches the loop even if it has not started yet.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
    });
    const auto snapshot = [&] {
        const std::lock_guard lock(mutex);
        return tally;
    };

    std::unique_ptr<DeleteProgressView> view;
    QTimer refresh;
    refresh.setInterval(kProgressRefresh);
    QObject::connect(&refresh, &QTimer::timeout, &loop, [&] {
        if (view) {
            view->Show(snapshot());
        }
    });
    // Small files end before this fires and look exactly as they always did.
    QTimer::singleShot(show_after, &loop, [&] {
        view = make_view(*run);
        view->Show(snapshot());
        view->Widget()->show();
        refresh.start();
    });

    if (!snapshot().ended) {
        loop.exec();
    }
    run->Wait();
    refresh.stop();
    if (view) {
        view->Widget()->hide();
        view.reset();
    }
    return snapshot();
}

}  // namespace tarnex
