#include "ui/windows/window_activity.h"

#include <QWidget>

#include "ui/widgets/accessible_role.h"

namespace tarnex {

void ShowActivity(QWidget* window, WindowActivity activity) {
    switch (activity) {
        case WindowActivity::kIdle:
        case WindowActivity::kAsking:
            window->unsetCursor();
            break;
        case WindowActivity::kWorking:
            window->setCursor(Qt::WaitCursor);
            break;
        case WindowActivity::kReading:
            window->setCursor(Qt::BusyCursor);
            break;
    }
    SetAccessibleBusy(window, activity != WindowActivity::kIdle);
}

}  // namespace tarnex
