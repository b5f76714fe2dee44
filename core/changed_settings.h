// System settings a run changes for a while, and puts back when it ends.
// Each change is recorded in the journal's directory, on the disk, before it
// is made: a run killed with everything it started (a logout ends a whole
// session at once) leaves the record, and whatever runs next puts the
// setting back. Facts only; the caller says what was done.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/unique_fd.h"

namespace tarnex {

// A setting an ended run had changed, found by a later one.
struct SettingPutBack {
    std::string device;       // the block device the setting is of, as the system names it
    std::uint64_t value = 0;  // what it was before the change
    // 0: it is back to `value`. Else the errno of the write: it is still
    // changed, and the record kept for the next try.
    int error = 0;
};

// Puts back every setting an ended run left changed, as recorded in
// `journal_directory`. A record whose file system is no longer mounted as it
// was then is dropped and not told: every mount computes the reserve anew,
// so the change died with the mount, and the device's name may by now be
// another file system's. So is a record of a setting found changed again
// since, which is then someone else's. Records a running fill holds are left
// alone.
std::vector<SettingPutBack> RestoreChangedSettings(const std::filesystem::path& journal_directory);

// ext4 keeps a few free clusters (2%, at most 4096) away from every writer,
// root too; they hold old contents like any other free block. Root may
// lower the reserve for a fill's duration. It is set back however the fill
// ends: by this object; should the process be killed, by a guard process
// that waits for it to go; should both be killed, by the next run, from the
// record written before the change.
class Ext4ReserveLowering {
  public:
    Ext4ReserveLowering(int dir_fd, const std::string& type,
                        std::filesystem::path journal_directory);
    Ext4ReserveLowering(const Ext4ReserveLowering&) = delete;
    Ext4ReserveLowering& operator=(const Ext4ReserveLowering&) = delete;
    ~Ext4ReserveLowering();

    // True when the fill may take the reserve: it is lowered to 0. False
    // where it is 0 already, cannot be written, or its old value cannot be
    // recorded first; nothing is changed then.
    bool Lower();

  private:
    bool WriteRecord();
    void DropRecord();
    bool StartGuard();

    std::filesystem::path journal_directory_;
    std::filesystem::path knob_;
    std::string device_name_;
    dev_t device_ = 0;
    ino_t node_ = 0;
    std::uint64_t file_system_ = 0;
    std::uint64_t original_ = 0;
    bool lowered_ = false;
    UniqueFd journal_;
    UniqueFd record_;
    std::string record_name_;
    pid_t guard_ = -1;
    UniqueFd guard_pipe_;
};

}  // namespace tarnex
