#include "ui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function in the scope it is used
// in, so it must stand outside every namespace, anonymous ones included.
static void RegisterTarnexResources() {
    Q_INIT_RESOURCE(tarnex);
}

namespace tarnex {

void InitializeResources() {
    static const bool registered = (RegisterTarnexResources(), true);
    Q_UNUSED(registered);
}

}  // namespace tarnex
