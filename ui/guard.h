// Runs an event handler so that no exception escapes into Qt's event loop:
// a failure ends the handler and its message goes to the error box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "core/secure_delete.h"

namespace tarnex {

// Shows a failure's message to the user; the error box adds the full stop.
// `state` is the sentence that says where a failed delete left the file, or
// empty when the failure is not a delete's.
using ErrorFunction = std::function<void(const QString& message, const QString& state)>;

template <typename Handler>
void RunGuarded(const ErrorFunction& show_error, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const FileError& error) {
        show_error(QString::fromLocal8Bit(error.what()),
                   QString::fromStdString(FileStateSentence(error.state())));
    } catch (const std::exception& error) {
        show_error(QString::fromLocal8Bit(error.what()), QString());
    } catch (...) {
        show_error(QStringLiteral("Unexpected failure of an unknown kind"), QString());
    }
}

}  // namespace tarnex
