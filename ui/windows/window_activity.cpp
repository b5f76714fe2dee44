#include "ui/windows/window_activity.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <exception>
#include <thread>

#include "ui/widgets/accessible_role.h"

namespace tarnex {

InputRefusal::InputRefusal() {
    qApp->installEventFilter(this);
}

InputRefusal::~InputRefusal() {
    qApp->removeEventFilter(this);
}

bool InputRefusal::eventFilter(QObject*, QEvent* event) {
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
            return true;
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
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace tarnex
