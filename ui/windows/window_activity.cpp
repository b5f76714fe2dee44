/*
 * Keeps the user's input away from windows while a command works, and shows that state on the
 * window. An application-wide event filter swallows mouse, key, wheel and touch events by the
 * window they belong to. The worker runner combines both: it marks the window as working, holds a
 * refusal on the stack and spins a local event loop until its thread is done.
 */
#include "ui/windows/window_activity.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <exception>
#include <thread>

#include "ui/widgets/accessible_role.h"

namespace tarnex {

namespace {

// The window an event's receiver belongs to, if any.
QWidget* OwningWindow(QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            return widget->window();
        }
        // Qt hands native input to the QWindow before any widget, so a window handle is mapped
        // back to the top-level widget that owns it.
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

}  // namespace

InputRefusal::InputRefusal(Scope scope) : scope_(scope) {
    if (scope_ == Scope::kWindowsOpenNow) {
        // Hidden top-level widgets are listed too, so one made earlier but shown later is still
        // refused.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            refusing_.insert(top);
        }
    }
    qApp->installEventFilter(this);
}

InputRefusal::~InputRefusal() {
    qApp->removeEventFilter(this);
}

bool InputRefusal::Refused(QObject* watched) const {
    if (scope_ == Scope::kEverywhere) {
        return true;
    }
    // Receivers that belong to no window (shortcuts of none, the
    // application) are refused too.
    QWidget* window = OwningWindow(watched);
    return window == nullptr || refusing_.contains(window);
}

bool InputRefusal::eventFilter(QObject* watched, QEvent* event) {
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
            // True ends delivery here; painting, timers and close requests fall to the default and
            // pass.
            return Refused(watched);
        default:
            return false;
    }
}

void ShowActivity(QWidget* window, WindowActivity activity) {
    switch (activity) {
        case WindowActivity::kIdle:
        case WindowActivity::kAsking:
        case WindowActivity::kReading:
            window->unsetCursor();
            break;
        case WindowActivity::kWorking:
            window->setCursor(Qt::WaitCursor);
            break;
    }
    SetAccessibleBusy(window, activity != WindowActivity::kIdle);
}

// The window still shows kWorking on return or throw, until ShowActivity is called again.
void RunOffWindowThread(QWidget* window, const std::function<void()>& work) {
    ShowActivity(window, WindowActivity::kWorking);
    const InputRefusal refusal;
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so the quit reaches the loop even if it has not started yet.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Joining comes before `failure` is read, which makes the worker's write visible here, and
    // before the rethrow, since destroying a joinable thread ends the program.
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace tarnex
