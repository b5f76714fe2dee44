// Helpers for driving the windows under test.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QAbstractItemView;

namespace tarnex::testing {

// How long a test waits for a window to do what it was asked: each wait ends
// as soon as the window has done it, so the bound is set far beyond what a
// loaded machine running a sanitizer build needs.
constexpr int kWaitMs = 30000;

// A fresh directory, removed again with everything in it. Not QTemporaryDir:
// it cannot remove names that are not valid in the locale's encoding.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const;

  private:
    std::string path_;
};

// Creates a regular file holding `contents`, the name taken as bytes.
void WriteFile(const std::string& path, const std::string& contents = "data");
bool Exists(const std::string& path);

// Acts on the next modal window as soon as it is up and active, from inside
// its own event loop. A failure is recorded, and the window closed so that
// the test goes on, if none is up within half a minute, or if it is still up
// half a minute after the act.
void WhenModalShown(std::function<void(QWidget* modal)> act);

// Sends a key press and release to whichever widget of `window` has the focus.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void ClickRow(QAbstractItemView* view, int row);
void DoubleClickRow(QAbstractItemView* view, int row);

}  // namespace tarnex::testing
