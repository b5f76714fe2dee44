#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/shell.h"

int main(int argc, char** argv) {
    // Test discovery runs the binary outside ctest's environment as well.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    tarnex::ConfigureApplication(app, QStringLiteral("Tarnex"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
