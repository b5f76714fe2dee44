#include "core/process_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "core/file_services.h"
#include "core/posix_calls.h"
#include "core/unique_fd.h"

namespace tarnex {

namespace fs = std::filesystem;

bool FileLeases::Held(dev_t device, ino_t inode, bool device_known) const {
    return std::any_of(leases_.begin(), leases_.end(), [&](const auto& lease) {
        return lease.second == inode &&
               (lease.first == device || (!device_known && major(device) == 0));
    });
}

FileLeases FileLeases::Read(const fs::path& proc_root) {
    FileLeases result;
    std::string text;
    if (posix::ReadWholeFile((proc_root / "locks").c_str(), text) != 0) {
        return result;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // "1: LEASE  ACTIVE    WRITE 2911 fd:01:1234 0 EOF"
        if (line.find(" LEASE ") == std::string::npos &&
            line.find(" DELEG ") == std::string::npos) {
            continue;
        }
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            unsigned major_number = 0, minor_number = 0;
            unsigned long long number = 0;
            if (std::sscanf(word.c_str(), "%x:%x:%llu", &major_number, &minor_number, &number) !=
                3) {
                continue;
            }
            result.leases_.emplace_back(makedev(major_number, minor_number),
                                        static_cast<ino_t>(number));
            break;
        }
    }
    return result;
}

std::set<std::pair<dev_t, ino_t>> FilesOpenElsewhere(const fs::path& proc_root) {
    std::set<std::pair<dev_t, ino_t>> files;
    const std::string self = std::to_string(::getpid());
    std::error_code error;
    for (fs::directory_iterator it(proc_root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        UniqueFd fds;
        if (posix::OpenAt(AT_FDCWD, (it->path() / "fd").c_str(), O_RDONLY | O_DIRECTORY, fds) !=
            0) {
            continue;
        }
        DIR* listing = posix::OpenListing(fds.get());
        if (listing == nullptr) {
            continue;
        }
        while (const dirent* entry = ::readdir(listing)) {
            FileStatus st;
            if (entry->d_name[0] != '.' && posix::StatusAt(fds.get(), entry->d_name, 0, st) == 0) {
                files.insert({st.device, st.inode});
            }
        }
        ::closedir(listing);
    }
    return files;
}

ExecutableMappings ExecutableMappings::Read(const fs::path& proc_root) {
    ExecutableMappings result;
    result.proc_root_ = proc_root;
    std::error_code error;
    for (fs::directory_iterator it(proc_root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // Another user's processes cannot be read, except by root.
        std::string maps;
        if (posix::ReadWholeFile((it->path() / "maps").c_str(), maps) != 0) {
            continue;
        }
        const std::string* text = &maps;
        for (std::size_t at = 0; at < text->size();) {
            std::size_t end_of_line = text->find('\n', at);
            if (end_of_line == std::string::npos) {
                end_of_line = text->size();
            }
            // START-END PERMS OFFSET MAJOR:MINOR INODE PATH
            const std::string line = text->substr(at, end_of_line - at);
            at = end_of_line + 1;
            char perms[8] = {};
            unsigned major_number = 0, minor_number = 0;
            unsigned long long inode = 0;
            int consumed = 0;
            if (std::sscanf(line.c_str(), "%*x-%*x %7s %*x %x:%x %llu %n", perms, &major_number,
                            &minor_number, &inode, &consumed) < 4 ||
                perms[2] != 'x' || inode == 0) {
                continue;
            }
            result.mappings_.push_back({makedev(major_number, minor_number),
                                        static_cast<ino_t>(inode),
                                        static_cast<pid_t>(std::stol(pid)),
                                        consumed > 0 ? line.substr(std::size_t(consumed)) : ""});
        }
    }
    for (const Mapping& mapping : result.mappings_) {
        result.inodes_.push_back(mapping.inode);
    }
    std::sort(result.inodes_.begin(), result.inodes_.end());
    return result;
}

bool ExecutableMappings::MayMap(ino_t inode) const {
    return std::binary_search(inodes_.begin(), inodes_.end(), inode);
}

std::vector<CodeUse> ExecutableMappings::Of(dev_t device, ino_t inode) const {
    std::vector<CodeUse> uses;
    std::set<pid_t> seen;
    const auto is_file = [&](const std::string& path) {
        FileStatus st;
        return !path.empty() && posix::StatusAt(AT_FDCWD, path.c_str(), 0, st) == 0 &&
               st.device == device && st.inode == inode;
    };
    for (const Mapping& mapping : mappings_) {
        // The mapping names the device the file system gives the kernel,
        // which btrfs and overlay files do not report as theirs: then the
        // path must lead to the file.
        if (mapping.inode != inode || seen.count(mapping.process) != 0 ||
            !(mapping.device == device || is_file(mapping.path))) {
            continue;
        }
        seen.insert(mapping.process);
        const fs::path process = proc_root_ / std::to_string(mapping.process);
        std::string program;
        if (posix::ReadWholeFile((process / "comm").c_str(), program) != 0) {
            program.clear();
        }
        while (!program.empty() && (program.back() == '\n' || program.back() == ' ')) {
            program.pop_back();
        }
        const bool as_program = is_file(process / "exe");
        auto same = std::find_if(uses.begin(), uses.end(),
                                 [&](const CodeUse& use) { return use.as_program == as_program; });
        if (same == uses.end()) {
            uses.emplace_back();
            same = uses.end() - 1;
            same->as_program = as_program;
            same->process = mapping.process;
        }
        ++same->processes;
        if (!program.empty() && std::find(same->programs.begin(), same->programs.end(), program) ==
                                    same->programs.end()) {
            same->programs.push_back(program);
        }
    }
    return uses;
}

}  // namespace tarnex
