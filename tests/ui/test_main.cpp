#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/delete_run.h"
#include "app/worker_main.h"
#include "ui/shell.h"

int main(int argc, char** argv) {
    // The window's deletes start this binary as their worker process.
    if (argc == 2 && std::string_view(argv[1]) == tarnex::kWorkerOption) {
        return tarnex::RunWorker(0, 1);
    }
    // Test discovery runs the binary outside ctest's environment as well.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The deletes' journal goes where no user's records are, and the
    // worker processes these tests start inherit it.
    char state[] = "/tmp/tarnex-ui-state-XXXXXX";
    if (::mkdtemp(state) != nullptr) {
        setenv("XDG_STATE_HOME", state, 1);
    }
    QApplication app(argc, argv);
    tarnex::ConfigureApplication(app, QStringLiteral("Tarnex"));
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(state, ignored);
    return result;
}
