#include "app/flows/background_reading.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <exception>
#include <utility>

#include "app/texts/failure_text.h"
#include "core/secure_delete.h"

namespace tarnex {

BackgroundReading::BackgroundReading(std::function<Listing()> listing, QObject* parent)
    : QObject(parent), listing_(std::move(listing)) {}

void BackgroundReading::Changed() {
    Listing listing = listing_();
    if (listing.command_running) {
        return;  // the command reads the directory when it ends
    }
    if (reading_) {
        read_again_ = true;
        return;
    }
    reading_ = true;
    emit Started();
    QPointer<BackgroundReading> self(this);
    // Copies only: the window may be gone when the reading ends.
    QThreadPool::globalInstance()->start([self, shown = listing.shown,
                                          directory = std::move(listing.directory),
                                          previous = std::move(listing.names)] {
        auto entries = std::make_shared<DirectoryEntries>();
        std::string failure;
        try {
            *entries = ReadEntries(directory, previous.get());
        } catch (const FileError& error) {
            failure = FailureMessage(error).toStdString();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Handed to the application, which outlives the window; whether the
        // window still is can only be asked on its own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (self) {
                    self->Arrived(shown, directory, entries, failure);
                }
            },
            Qt::QueuedConnection);
    });
}

void BackgroundReading::Arrived(std::uint64_t shown, const std::string& directory,
                                const std::shared_ptr<DirectoryEntries>& entries,
                                const std::string& failure) {
    reading_ = false;
    const Listing now = listing_();
    if (!now.command_running) {
        emit Ended();
    }
    // A command that started meanwhile reads the directory itself; a
    // reading shown meanwhile (F5, another directory opened) is newer.
    if (now.command_running || shown != now.shown) {
        return;
    }
    emit Read(directory, entries, failure);
    if (read_again_) {
        read_again_ = false;
        Changed();
    }
}

}  // namespace tarnex
