// Follows a run of confirmed deletes from the window thread: the windows
// keep painting and the clock keeps ticking, input to them stays blocked
// until the run has ended, and a long run gets a view of its progress.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/delete_run.h"
#include "app/delete_tally.h"

class QWidget;

namespace tarnex {

// What shows a run under way; its widget and the boxes it opens take input
// while the windows open before the run are blocked.
class DeleteProgressView {
  public:
    virtual ~DeleteProgressView() = default;
    virtual QWidget* Widget() = 0;
    // Ten times a second, with what the run has reported so far.
    virtual void Show(const DeleteTally& tally) = 0;
};

// Called once the run has lasted `show_after`; the view may stop the run.
using ProgressViewFactory = std::function<std::unique_ptr<DeleteProgressView>(DeleteRun& run)>;

// Starts the run and returns its tally once it has ended. A failure to
// start is thrown here; nothing has changed then.
DeleteTally FollowDeleteRun(std::size_t entries, const RunStarter& start,
                            const ProgressViewFactory& make_view,
                            std::chrono::milliseconds show_after = std::chrono::milliseconds(500));

}  // namespace tarnex
