#include "app/directory_watch.h"

#include <QFileSystemWatcher>
#include <QString>

namespace tarnex {

DirectoryWatch::DirectoryWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettle);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DirectoryWatch::Noticed);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (held_) {
            kept_back_ = true;
        } else {
            emit Changed();
        }
    });
}

void DirectoryWatch::Watch(const std::string& directory) {
    if (directory == directory_) {
        return;
    }
    if (const QStringList watched = watcher_->directories(); !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    directory_ = directory;
    settle_.stop();
    kept_back_ = false;
    // A directory whose name is not valid in the locale's encoding cannot be
    // named to Qt's watcher and goes unwatched; F5 still reads it.
    watcher_->addPath(QString::fromLocal8Bit(directory.c_str()));
}

void DirectoryWatch::Forget() {
    settle_.stop();
    kept_back_ = false;
}

void DirectoryWatch::Hold(bool held) {
    held_ = held;
    if (!held_ && kept_back_) {
        kept_back_ = false;
        emit Changed();
    }
}

void DirectoryWatch::Noticed() {
    // Not restarted by each change: a directory that never stops changing is
    // still read every kSettle.
    if (!settle_.isActive()) {
        settle_.start();
    }
}

}  // namespace tarnex
