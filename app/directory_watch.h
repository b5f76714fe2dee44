// Tells when the open directory changes, so that its lists can be read
// again: once for a burst of changes (a program writing many files, a
// delete's renames), never more often than every kSettle.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>

class QFileSystemWatcher;

namespace tarnex {

class DirectoryWatch : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kSettle{150};

    explicit DirectoryWatch(QObject* parent = nullptr);

    // Watches `directory` instead of the one before; its changes until now
    // are not told.
    void Watch(const std::string& directory);
    // While held, changes are kept back and told once it is let go.
    void Hold(bool held);
    // Changes reported until now go untold: the caller is about to read the
    // directory itself. (Reports the system has queued but Qt not yet read
    // may still come; dropping those would mean watching anew, which waits
    // for the kernel for tens of milliseconds.)
    void Forget();

  signals:
    void Changed();

  private:
    void Noticed();

    QFileSystemWatcher* watcher_;
    QTimer settle_;
    std::string directory_;
    bool held_ = false;
    bool kept_back_ = false;
};

}  // namespace tarnex
