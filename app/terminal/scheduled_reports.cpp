#include "app/terminal/scheduled_reports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/run_services.h"
#include "app/terminal/terminal_output.h"
#include "app/texts/failure_text.h"
#include "app/texts/folder_text.h"
#include "core/path.h"
#include "core/secure_delete.h"

namespace tarnex {
namespace {

constexpr std::time_t kReportsKept = 90 * 24 * 60 * 60;

// A scheduled run's start in UTC, ISO 8601 basic format: the reports sort as
// the runs happened, whatever the zone.
std::string ReportName(std::time_t start) {
    std::tm utc{};
    ::gmtime_r(&start, &utc);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%dT%H%M%SZ", &utc);
    return name;
}

// The start a report's name gives; none for a name no scheduled run gives.
std::optional<std::time_t> ReportStart(const std::string& name) {
    std::tm utc{};
    const char* end = ::strptime(name.c_str(), "%Y%m%dT%H%M%SZ", &utc);
    if (end == nullptr || name.size() != 16 + std::strlen(end) ||
        !std::string_view(end).ends_with(".jsonl")) {
        return std::nullopt;
    }
    return ::timegm(&utc);
}

}  // namespace

// Reports name the files destroyed, so an old one is destroyed as they were.
// Only names of this form and regular files: whatever else the user keeps
// there stays.
void RemoveOldReports(const std::string& directory, std::time_t now, std::ostream& err) {
    std::error_code error;
    std::vector<std::string> old;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::optional<std::time_t> start = ReportStart(entry.path().filename().string());
        std::error_code kind_error;
        if (start && now - *start > kReportsKept && entry.is_regular_file(kind_error) &&
            !entry.is_symlink(kind_error)) {
            old.push_back(entry.path().string());
        }
    }
    for (const std::string& path : old) {
        try {
            SecureDelete(UserRunServices(), path);
        } catch (const FileError& failure) {
            err << "tarnex: " << Quoted(path) << ": " << Bytes(FailureMessage(failure)) << '\n';
        }
    }
}

// A new file for this run's report, never one that was there: a second run
// in the same second gets a name of its own. On failure `error` is errno.
std::FILE* OpenScheduledReport(const std::string& directory, std::time_t start, std::string& path,
                               int& error) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(directory).parent_path(), ignored);
    error = 0;
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        path = directory;
        return nullptr;
    }
    for (int n = 0; n < 100; ++n) {
        path = JoinPath(directory,
                        ReportName(start) + (n == 0 ? "" : "-" + std::to_string(n)) + ".jsonl");
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            std::FILE* file = ::fdopen(fd, "w");
            if (file == nullptr) {
                error = errno;
                ::close(fd);
            }
            return file;
        }
        if (errno != EEXIST) {
            error = errno;
            return nullptr;
        }
    }
    error = EEXIST;
    return nullptr;
}

}  // namespace tarnex
