// Reads the open directory again on a worker thread for a change another
// program made, while the window takes input. One reading at a time, and
// one more after it where a change came meanwhile; none while a command
// runs, since the command reads the directory itself when it ends; and a
// reading overtaken by a command or by a newer listing is dropped.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/directory_reader.h"

namespace tarnex {

class BackgroundReading : public QObject {
    Q_OBJECT

  public:
    // What the window lists when asked.
    struct Listing {
        std::string directory;
        std::shared_ptr<const NameList> names;
        // How many listings the window has shown: a reading begun at
        // another count has been overtaken.
        std::uint64_t shown = 0;
        bool command_running = false;
    };
    explicit BackgroundReading(std::function<Listing()> listing, QObject* parent = nullptr);

    // A change was seen: reads again, now or after the reading under way.
    void Changed();

  signals:
    // A reading began; it ended, with no command running, which shows its
    // own activity.
    void Started();
    void Ended();
    // What to list, with the selection kept where the names remain; or,
    // where `failure` is not empty, why the directory could not be read.
    void Read(const std::string& directory, const std::shared_ptr<DirectoryEntries>& entries,
              const std::string& failure);

  private:
    void Arrived(std::uint64_t shown, const std::string& directory,
                 const std::shared_ptr<DirectoryEntries>& entries, const std::string& failure);

    std::function<Listing()> listing_;
    bool reading_ = false;
    bool read_again_ = false;
};

}  // namespace tarnex
