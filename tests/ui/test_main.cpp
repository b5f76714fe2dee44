#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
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
    QApplication app(argc, argv);
    tarnex::ConfigureApplication(app, QStringLiteral("Tarnex"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
