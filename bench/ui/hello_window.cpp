// The yardstick for the program's start-up: the smallest Qt Widgets program
// that shows a window, as Qt's examples start one.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    return QApplication::exec();
}
