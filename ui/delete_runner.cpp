#include "ui/delete_runner.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "ui/windows/progress_window.h"
#include "ui/windows/window_activity.h"

namespace tarnex {
namespace {

constexpr std::chrono::milliseconds kProgressRefresh(100);

}  // namespace

void RunWithProgress(QWidget* owner, const QString& file_text, const ProgressTask& task,
                     std::chrono::milliseconds show_after) {
    RunStepsWithProgress(
        owner, {file_text}, [&](std::size_t, const ProgressCallback& progress) { task(progress); },
        show_after);
}

void RunStepsWithProgress(QWidget* owner, const std::vector<QString>& file_texts,
                          const ProgressStep& step, std::chrono::milliseconds show_after) {
    if (file_texts.empty()) {
        return;
    }
    std::atomic<std::size_t> current{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    // Until the task reports, nothing is known: 0 of 0 is not "all done".
    std::atomic<bool> reported{false};
    std::exception_ptr failure;
    QEventLoop loop;
    const InputRefusal refusal;

    std::thread worker([&] {
        try {
            for (std::size_t index = 0; index < file_texts.size(); ++index) {
                reported.store(false, std::memory_order_relaxed);
                done.store(0, std::memory_order_relaxed);
                total.store(0, std::memory_order_relaxed);
                current.store(index, std::memory_order_release);
                step(index, [&](std::uint64_t bytes_done, std::uint64_t bytes_total) {
                    total.store(bytes_total, std::memory_order_relaxed);
                    done.store(bytes_done, std::memory_order_relaxed);
                    reported.store(true, std::memory_order_release);
                });
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so the quit reaches the loop even if it has not started yet.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    QPointer<ProgressWindow> window;
    QTimer refresh;
    refresh.setInterval(kProgressRefresh);
    std::size_t shown_file = 0;
    const auto show_progress = [&] {
        if (!window) {
            return;
        }
        if (const std::size_t now = current.load(std::memory_order_acquire); now != shown_file) {
            shown_file = now;
            window->SetFileText(file_texts[now]);
        }
        if (reported.load(std::memory_order_acquire)) {
            window->SetProgress(done.load(std::memory_order_relaxed),
                                total.load(std::memory_order_relaxed));
        }
    };
    QObject::connect(&refresh, &QTimer::timeout, &loop, show_progress);
    // Small files end before this fires and look exactly as they always did.
    QTimer::singleShot(show_after, &loop, [&] {
        window = new ProgressWindow(file_texts.at(0), owner);
        show_progress();
        window->show();
        refresh.start();
    });

    loop.exec();
    worker.join();
    refresh.stop();
    if (window) {
        window->hide();
        delete window;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace tarnex
