// An X server of a benchmark's own, on a display it picks itself, so that
// runs side by side on a shared machine never meet.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace tarnex::bench {

class VirtualScreen {
  public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N".
    const std::string& name() const { return name_; }

    // A connection to it, awaited (bounded) since the server answers on its
    // socket a moment after it names its display; throws when none comes.
    Display* Open() const;

  private:
    pid_t pid_ = 0;
    std::string name_;
};

}  // namespace tarnex::bench
