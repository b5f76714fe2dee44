// Runs an event handler so that no exception escapes into Qt's event loop:
// a failure ends the handler and its message goes to the error box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace tarnex {

// Shows a failure's message to the user; the error box adds the full stop.
using ErrorFunction = std::function<void(const QString& message)>;

template <typename Handler>
void RunGuarded(const ErrorFunction& show_error, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        show_error(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        show_error(QStringLiteral("Unexpected failure of an unknown kind"));
    }
}

}  // namespace tarnex
