// Where windows appear.
#pragma once

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tarnex {

// Centres the window on `target`, by default the screen it will appear on.
inline void CentreOnScreen(QWidget* window, const QScreen* target = nullptr) {
    if (target == nullptr) {
        target = window->screen();
    }
    if (target != nullptr) {
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                target->availableGeometry()));
    }
}

}  // namespace tarnex
