// The window's folder delete: the tree is counted off the window thread, the
// user is asked once with its totals and findings, and the tree is destroyed
// under the progress window. The caller shows the window busy meanwhile.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ui/folder_text.h"
#include "ui/widgets/message_dialog.h"

class QWidget;

namespace tarnex {

using AskFunction =
    std::function<int(const QString& text, MessageKind type, DialogButtons buttons)>;

// Refusals and a failed run are told through `ask_user` too. Returns true
// when anything of the folder changed.
bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage);

}  // namespace tarnex
