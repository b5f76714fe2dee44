// Where windows appear.
#pragma once

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tarnex {

// Centres the window on the screen it will appear on.
inline void CentreOnScreen(QWidget* window) {
    if (const QScreen* target = window->screen()) {
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                target->availableGeometry()));
    }
}

}  // namespace tarnex
