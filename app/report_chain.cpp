#include "app/report_chain.h"

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/display_text.h"

namespace tarnex {
namespace {

const char kVersion[] = TARNEX_VERSION;

// Who ran the command: the real user, whom a set-user-id start does not hide.
std::string UserFields() {
    const uid_t uid = ::getuid();
    std::string name;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        name = found->pw_name;
    }
    return "\"user\":" +
           (name.empty() ? std::string("null") : JsonString(DisplayText(name).toStdString())) +
           ",\"uid\":" + std::to_string(uid);
}

}  // namespace

std::string IsoUtc(std::chrono::system_clock::time_point time) {
    const auto since = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since - seconds);
    const auto whole = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    ::gmtime_r(&whole, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis.count()));
    return text;
}

std::string JsonString(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            text += "\\u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text + '"';
}

std::string Sha256Hex(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string ReportChain::Link(std::string_view line) {
    std::string linked = "{\"prev\":\"sha256:" + previous_ + "\"";
    if (line.size() > 2 && line.substr(0, 2) != "{}") {
        linked += ',';
    }
    linked.append(line.substr(line.empty() ? 0 : 1));
    previous_ = Sha256Hex(linked);
    whole_.addData(QByteArrayView(linked.data(), qsizetype(linked.size())));
    ++lines_;
    return linked;
}

std::string ReportChain::Close(const ReportRun& run) {
    const std::string whole = whole_.result().toHex().toStdString();
    std::string line =
        "{\"prev\":\"sha256:" + previous_ + "\",\"end\":{\"lines\":" + std::to_string(lines_) +
        ",\"sha256\":\"sha256:" + whole + "\"}" + ",\"kind\":" + JsonString(run.kind);
    if (!run.verify.empty()) {
        line += ",\"verify\":" + JsonString(run.verify);
    }
    line += "," + UserFields() + ",\"host\":" +
            JsonString(DisplayText(QSysInfo::machineHostName().toStdString()).toStdString()) +
            ",\"version\":" + JsonString(kVersion) +
            ",\"started\":" + JsonString(IsoUtc(run.started)) +
            ",\"ended\":" + JsonString(IsoUtc(std::chrono::system_clock::now())) + "}\n";
    return line;
}

ChainedReport::ChainedReport(std::FILE* stream, bool owned, ReportRun run)
    : stream_(stream), owned_(owned), run_(std::move(run)) {}

ChainedReport::~ChainedReport() {
    Close();
}

void ChainedReport::Put(const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size() ||
        std::fflush(stream_) != 0) {
        failed_ = true;
    }
}

// A line reaches the file when its file is finished, so that a report cut
// short by a crash holds every file it names, and its missing closing line
// tells that it was cut short.
void ChainedReport::Write(std::string_view line) {
    if (stream_ != nullptr) {
        Put(chain_.Link(line));
    }
}

void ChainedReport::Close() {
    if (stream_ == nullptr) {
        return;
    }
    Put(chain_.Close(run_));
    if (owned_ && std::fclose(stream_) != 0) {
        failed_ = true;
    }
    stream_ = nullptr;
}

}  // namespace tarnex
