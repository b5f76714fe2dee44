#include "app/delete_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <ostream>

#include "app/display_text.h"
#include "app/report_chain.h"
#include "app/worker_protocol.h"
#include "core/storage_facts.h"

namespace tarnex {
namespace {

const char kVersion[] = TARNEX_VERSION;

std::string Json(std::string_view utf8) {
    return JsonString(utf8);
}

// Names and the texts of sysfs are bytes; shown as the window shows them,
// they are valid UTF-8 and cannot pass for one another.
std::string JsonShown(std::string_view bytes) {
    return Json(DisplayText(bytes).toStdString());
}

std::string JsonOrNull(std::string_view bytes) {
    return bytes.empty() ? "null" : JsonShown(bytes);
}

std::string DeviceJson(const DeviceFacts& device) {
    return "{\"node\":" + JsonOrNull(device.node) + ",\"model\":" + JsonOrNull(device.model) +
           ",\"serial\":" + JsonOrNull(device.serial) + ",\"rotational\":" +
           (device.rotational ? (*device.rotational ? "true" : "false") : "null") + "}";
}

std::string FileSystemJson(const FileSystemFacts& filesystem) {
    return "{\"type\":" + JsonOrNull(filesystem.type) +
           ",\"mount\":" + JsonOrNull(filesystem.mount) + "}";
}

std::string FindingsJson(const std::vector<FindingKind>& kinds) {
    std::string text = "[";
    for (const FindingKind kind : kinds)
        text += (text.size() > 1 ? "," : "") + Json(FindingKindName(kind));
    return text + "]";
}

std::string PathJson(const std::string& path) {
    return "\"path\":" + JsonShown(path) + ",\"path_base64\":\"" + Base64Encode(path) + "\"";
}

std::string VerificationJson(const Verification& v) {
    std::string text = "{\"method\":" + Json(VerifyMethodName(v.method)) +
                       ",\"verdict\":" + Json(VerdictName(v.verdict)) +
                       ",\"mode\":" + Json(VerifyModeName(v.mode)) +
                       ",\"bytes_checked\":" + std::to_string(v.bytes_checked) +
                       ",\"bytes_total\":" + std::to_string(v.bytes_total) +
                       ",\"bytes_not_overwritten\":" + std::to_string(v.bytes_not_overwritten);
    if (v.reason != VerifyReason::kNone)
        text += ",\"reason\":" + Json(VerifyReasonName(v.reason));
    if (v.error != 0)
        text += ",\"error\":" + Json(std::strerror(v.error));
    if (!v.device.empty())
        text += ",\"device\":" + JsonShown(v.device.native());
    return text + "}";
}

std::vector<FindingKind> KindsOf(const std::vector<Finding>& findings) {
    std::vector<FindingKind> kinds;
    for (const Finding& finding : findings)
        kinds.push_back(finding.kind);
    return kinds;
}

}  // namespace

std::string DeleteReportLine(const DeleteRecord& record) {
    std::string steps = "[";
    for (const std::string& step : record.steps)
        steps += (steps.size() > 1 ? "," : "") + Json(step);
    steps += "]";
    std::string outcome = "{\"status\":" + Json(record.deleted ? "deleted" : "failed");
    if (!record.deleted) {
        outcome += ",\"error\":" + JsonShown(record.error) +
                   ",\"state\":" + Json(FileStateName(record.state));
        if (record.step != DeleteStep::kNone) {
            outcome += ",\"step\":" + Json(DeleteStepName(record.step));
        }
    }
    outcome += "}";
    return "{" + PathJson(record.path) + ",\"size\":" + std::to_string(record.size) +
           ",\"device\":" + DeviceJson(record.storage.device) +
           ",\"filesystem\":" + FileSystemJson(record.storage.filesystem) +
           ",\"findings\":" + FindingsJson(record.findings) + ",\"steps\":" + steps +
           ",\"verification\":" + VerificationJson(record.verification) +
           ",\"version\":" + Json(kVersion) + ",\"started\":" + Json(IsoTime(record.started)) +
           ",\"ended\":" + Json(IsoTime(record.ended)) + ",\"outcome\":" + outcome + "}\n";
}

std::string CheckErrorLine(const std::string& path, const std::string& reason) {
    return "{" + PathJson(path) + ",\"error\":" + JsonShown(reason) + "}\n";
}

std::string CheckReportLine(const std::string& path, const StorageFacts& storage,
                            const std::vector<Finding>& findings) {
    return "{" + PathJson(path) + ",\"device\":" + DeviceJson(storage.device) +
           ",\"filesystem\":" + FileSystemJson(storage.filesystem) +
           ",\"findings\":" + FindingsJson(KindsOf(findings)) + "}\n";
}

std::string FreeSpaceReportLine(const FreeSpaceReport& report) {
    const FreeSpaceOutcome& o = report.outcome;
    static const char* const kStatus[] = {"done", "stopped", "refused", "declined", "failed"};
    std::string outcome = "{\"status\":" + Json(kStatus[static_cast<int>(report.status)]);
    if (!report.error.empty())
        outcome += ",\"error\":" + JsonShown(report.error);
    outcome += "}";
    char seconds_full[32];
    std::snprintf(seconds_full, sizeof seconds_full, "%.3f",
                  std::chrono::duration<double>(o.time_full).count());
    return "{" + PathJson(report.directory) + ",\"device\":" + DeviceJson(report.storage.device) +
           ",\"filesystem\":" + FileSystemJson(report.storage.filesystem) +
           ",\"findings\":" + FindingsJson(o.before.out_of_reach) +
           ",\"journal\":" + (o.before.journal ? "true" : "false") +
           ",\"free_before\":" + std::to_string(o.before.free_bytes) +
           ",\"bytes_overwritten\":" + std::to_string(o.bytes_overwritten) +
           ",\"free_after\":" + std::to_string(o.free_after) +
           ",\"free_when_full\":" + std::to_string(o.free_when_full) +
           ",\"reserved_not_reached\":" + std::to_string(o.reserved_not_reached) +
           ",\"seconds_full\":" + seconds_full + ",\"journal_pass\":" +
           (report.journal_pass ? JournalPassJson(*report.journal_pass) : std::string("null")) +
           ",\"version\":" + Json(kVersion) + ",\"started\":" + Json(IsoTime(report.started)) +
           ",\"ended\":" + Json(IsoTime(report.ended)) + ",\"outcome\":" + outcome + "}\n";
}

std::string JournalPassJson(const JournalPassOutcome& o) {
    static const char* const kReach[] = {"internal", "none", "external", "unsupported"};
    static const char* const kMethod[] = {"none", "data", "metadata"};
    const char* status = "written";
    if (o.survey.reach != JournalReach::kInternal || o.method == JournalMethod::kNone) {
        status = "not_reached";
    } else if (o.stopped) {
        status = "stopped";
    } else if (o.read_back) {
        status = o.names_found > 0 ? "names_left" : "overwritten";
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f",
                  std::chrono::duration<double>(o.time_taken).count());
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    return "{\"status\":" + Json(status) +
           ",\"reach\":" + Json(kReach[static_cast<int>(o.survey.reach)]) +
           ",\"method\":" + Json(kMethod[static_cast<int>(o.method)]) +
           ",\"size\":" + std::to_string(o.survey.size_bytes) +
           ",\"size_read\":" + flag(o.survey.size_read) +
           ",\"bytes_written\":" + std::to_string(o.bytes_written) +
           ",\"measured\":" + flag(o.measured) + ",\"commits\":" + std::to_string(o.commits) +
           ",\"read_back\":" + flag(o.read_back) +
           ",\"bytes_read\":" + std::to_string(o.bytes_read) +
           ",\"names_sought\":" + std::to_string(o.names_sought) +
           ",\"names_found\":" + std::to_string(o.names_found) + ",\"seconds\":" + seconds + "}";
}

std::string JournalPassReportLine(const std::string& directory, const JournalPassOutcome& outcome,
                                  std::chrono::system_clock::time_point started,
                                  std::chrono::system_clock::time_point ended) {
    return "{" + PathJson(directory) + ",\"journal_pass\":" + JournalPassJson(outcome) +
           ",\"version\":" + Json(kVersion) + ",\"started\":" + Json(IsoTime(started)) +
           ",\"ended\":" + Json(IsoTime(ended)) + "}\n";
}

std::string IsoTime(std::chrono::system_clock::time_point time) {
    return IsoUtc(time);
}

}  // namespace tarnex
