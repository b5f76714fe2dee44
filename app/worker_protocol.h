// The records on the pipes between a caller and its worker process: one line
// each, words separated by single spaces, every text and path as base64 so
// that no byte of a name can end a record or forge another.
//
// To the worker: "path B64" for each confirmed file, with the look it was
// confirmed after when there was one and, for a file held open since, its
// descriptor along with the record (or a "folder" record
// for a confirmed folder, with what it was counted to hold), then "run"; later
// "stop" (after the file under way) or "stop-now" (during a pass). The end
// of the pipe means the caller is gone.
// From the worker: one record per DeleteEvent. A fact added to an event
// (a verification's verdict, say) goes at the end of its record, written
// and read by the same build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/delete_events.h"
#include "app/delete_list.h"

namespace tarnex {

std::string Base64Encode(std::string_view bytes);
// Empty when `text` is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

// The record without its line end.
std::string EncodeEvent(const DeleteEvent& event);
// Empty for a line that is no event record.
std::optional<DeleteEvent> DecodeEvent(std::string_view line);

// "folder PATH DEVICE INODE FILES FOLDERS OTHERS BYTES KEEP-TOP HOME ENTRIES"
// without its line end, and back.
std::string FolderRequest(const std::string& path, const FolderJob& job);
std::optional<DeleteJob> ReadFolderRequest(std::string_view line);

// "path PATH [DEVICE INODE BIRTH SIZE CHANGE MODE HELD]" without its line
// end, and back. HELD 1: the record goes with the file's descriptor, sent
// along with it (SCM_RIGHTS); `comes_held` says so to the reader.
std::string PathRequest(const DeleteJob& job);
std::optional<DeleteJob> ReadPathRequest(std::string_view line, bool* comes_held = nullptr);

namespace worker_request {
inline constexpr std::string_view kPath = "path";
// A folder as it was confirmed, in place of a path; see FolderRequest.
inline constexpr std::string_view kFolder = "folder";
inline constexpr std::string_view kVerify = "verify";  // then sample, full or none
inline constexpr std::string_view kRecordStorage = "record-storage";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kStop = "stop";
inline constexpr std::string_view kStopNow = "stop-now";
}  // namespace worker_request

}  // namespace tarnex
