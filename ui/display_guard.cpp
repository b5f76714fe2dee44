#include "ui/display_guard.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/display_text.h"

namespace tarnex {
namespace {

constexpr int kNoDisplayExitCode = 1;

// `pattern` with its %1 replaced by `value`, bytes as they are.
std::string Filled(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("%1"); at != std::string::npos) {
        pattern.replace(at, 2, value);
    }
    return pattern;
}

}  // namespace

DisplayGuard::DisplayGuard() {
    //: The line printed when there is no display; %1 says why.
    line_ = tr("tarnex: no display: %1; run it in a desktop session or set DISPLAY or "
               "WAYLAND_DISPLAY to one, or use --check to check files without a window")
                .toStdString();
    unset_ = tr("neither DISPLAY nor WAYLAND_DISPLAY is set").toStdString();
    //: %1 names the variables and their values: "DISPLAY=:5".
    cannot_open_ = tr("cannot open a window with %1").toStdString();
    previous_ = qInstallMessageHandler(&DisplayGuard::Handle);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    for (const Held& held : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category);
        previous_(held.type, context, held.message);
    }
    held_.clear();
}

void DisplayGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        const std::string line = Filled(line_, NoDisplayReason()) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa")) {
        held_.push_back({type, context.category, message});
        return;
    }
    previous_(type, context, message);
}

std::string DisplayGuard::NoDisplayReason() {
    std::string named;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            named += (named.empty() ? "" : ", ") + std::string(variable) + "=" +
                     DisplayText(value).toStdString();
        }
    }
    if (named.empty()) {
        return unset_;
    }
    std::string reason = Filled(cannot_open_, named);
    if (!held_.empty()) {
        // Qt's first word on it, made one line.
        reason += " (" + held_.front().message.simplified().toStdString() + ")";
    }
    return reason;
}

}  // namespace tarnex
