// Runs an event handler so that no exception escapes into Qt's event loop:
// a failure ends the handler and its message goes to the error box.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "app/texts/failure_text.h"
#include "core/secure_delete.h"

namespace tarnex {

// Shows a failure's message to the user; the error box adds the full stop.
// `details` are the lines below it: why it failed, and during which step,
// then where a failed delete left the file; empty when nothing more is known.
using ErrorFunction = std::function<void(const QString& message, const QString& details)>;

template <typename Handler>
void RunGuarded(const ErrorFunction& show_error, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const FileError& error) {
        show_error(FailureMessage(error), FailureDetails(error));
    } catch (const std::exception& error) {
        show_error(QString::fromLocal8Bit(error.what()), QString());
    } catch (...) {
        show_error(QCoreApplication::translate("Guard", "Unexpected failure of an unknown kind"),
                   QString());
    }
}

}  // namespace tarnex
