// Runs a long file operation off the window thread, so that the windows keep
// painting and the clock keeps ticking, while input to them stays blocked
// until the operation has ended.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "core/secure_delete.h"

class QWidget;

namespace tarnex {

using ProgressTask = std::function<void(const ProgressCallback& progress)>;
// One step of a run over several files: the file with this index.
using ProgressStep = std::function<void(std::size_t index, const ProgressCallback& progress)>;

// Runs `task` to its end on a worker thread and returns when it has ended;
// a failure of the task is rethrown here, on the calling thread. When the task
// lasts longer than `show_after`, a modal progress window owned by `owner`
// shows how far it is, and goes away at the end.
void RunWithProgress(QWidget* owner, const QString& file_text, const ProgressTask& task,
                     std::chrono::milliseconds show_after = std::chrono::milliseconds(500));

// The same for several files, one after the other on one worker thread under
// one progress window, which names the file under way by its text. The first
// failure ends the run: the files after it are not started.
void RunStepsWithProgress(QWidget* owner, const std::vector<QString>& file_texts,
                          const ProgressStep& step,
                          std::chrono::milliseconds show_after = std::chrono::milliseconds(500));

}  // namespace tarnex
