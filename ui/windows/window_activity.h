// What a window is doing, for the user and for assistive technology: while
// a command runs, clicks on the window are refused or would act on a list
// that is about to change, and nothing else would tell.
#pragma once

#include <QObject>
#include <QSet>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tarnex {

enum class WindowActivity {
    // Nothing under way: the window takes input, and its lists are current.
    kIdle,
    // A command has asked a question and waits for the answer: busy, but the
    // cursor stays as it is, since the question box is what takes input.
    kAsking,
    // The window refuses input until the work ends: the wait cursor.
    kWorking,
    // The window takes input while its lists are read again in the
    // background: busy, but the cursor stays as it is, since a directory
    // that keeps changing would make it flicker.
    kReading,
};

// Shows `activity` on `window`: its cursor, and its accessible busy state,
// set for every activity but kIdle, which is what a script that must wait
// for the command's end can watch. `window` needs its accessible role from
// SetAccessibleRole.
void ShowActivity(QWidget* window, WindowActivity activity);

// While it lives, swallows what the user types or clicks anywhere in the
// program: a click queued during work must not act once the work has ended,
// on what the work has changed.
class InputRefusal : public QObject {
  public:
    enum class Scope {
        kEverywhere,
        // Only in the windows open when it is made: a window opened later
        // (a progress window's Stop, the box it opens) takes input.
        kWindowsOpenNow,
    };
    explicit InputRefusal(Scope scope = Scope::kEverywhere);
    ~InputRefusal() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Refused(QObject* watched) const;

    Scope scope_;
    QSet<QWidget*> refusing_;
};

// Runs `work` on a worker thread and returns when it has ended, rethrowing
// its failure here. Meanwhile the window thread goes on painting and ticking
// the clock, `window` shows kWorking, and input to the program is refused:
// a click must not act on lists that `work` is about to replace.
void RunOffWindowThread(QWidget* window, const std::function<void()>& work);

template <typename Work>
auto OffWindowThread(QWidget* window, Work&& work) {
    std::optional<decltype(work())> result;
    RunOffWindowThread(window, [&] { result.emplace(work()); });
    return std::move(*result);
}

}  // namespace tarnex
