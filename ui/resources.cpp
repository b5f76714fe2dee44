#include "ui/resources.h"

#include <QGuiApplication>
#include <QImageReader>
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

QImage ReadCompiledImage(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap LoadGlyph(const QString& path) {
    InitializeResources();
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        QString large = path;
        large.insert(large.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QPixmap pixmap = QPixmap::fromImage(ReadCompiledImage(large));
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap::fromImage(ReadCompiledImage(path));
}

}  // namespace tarnex
