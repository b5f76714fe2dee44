#include "ui/delete_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <mutex>

#include "ui/windows/window_activity.h"

namespace tarnex {
namespace {

constexpr std::chrono::milliseconds kProgressRefresh(100);

}  // namespace

DeleteTally FollowDeleteRun(std::size_t entries, const RunStarter& start,
                            const ProgressViewFactory& make_view,
                            std::chrono::milliseconds show_after) {
    std::mutex mutex;
    DeleteTally tally(entries);
    QEventLoop loop;
    // Stop in the progress window must still be pressed.
    const InputRefusal refusal(InputRefusal::Scope::kWindowsOpenNow);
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
