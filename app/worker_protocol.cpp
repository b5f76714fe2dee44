#include "app/worker_protocol.h"

#include <charconv>
#include <vector>

namespace tarnex {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// An empty text still takes a word of its own.
constexpr std::string_view kEmpty = "-";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return words;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::string Text(std::string_view bytes) {
    return bytes.empty() ? std::string(kEmpty) : Base64Encode(bytes);
}

bool ReadText(std::string_view word, std::string& text) {
    if (word == kEmpty) {
        text.clear();
        return true;
    }
    std::optional<std::string> decoded = Base64Decode(word);
    if (!decoded)
        return false;
    text = std::move(*decoded);
    return true;
}

// In range, as the decoder trusts nothing it reads.
template <typename Enum>
bool ReadEnum(std::string_view word, Enum last, Enum& value) {
    int number = 0;
    if (!ReadNumber(word, number) || number < 0 || number > static_cast<int>(last)) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

// Eight words: whether there is one, then its fields.
constexpr std::size_t kVerificationWords = 8;

void AddVerification(std::string& out, const std::optional<Verification>& verification) {
    const Verification none;
    const Verification& v = verification ? *verification : none;
    out += verification ? " 1" : " 0";
    for (const long long value :
         {static_cast<long long>(v.verdict), static_cast<long long>(v.method),
          static_cast<long long>(v.bytes_checked), static_cast<long long>(v.bytes_not_overwritten),
          static_cast<long long>(v.reason), static_cast<long long>(v.error)}) {
        out += ' ' + std::to_string(value);
    }
    out += ' ' + Text(v.device.native());
}

bool ReadVerification(const std::string_view* words, std::optional<Verification>& verification) {
    int present = 0;
    Verification v;
    std::string device;
    if (!ReadNumber(words[0], present) || present < 0 || present > 1 ||
        !ReadEnum(words[1], Verdict::kUnverifiable, v.verdict) ||
        !ReadEnum(words[2], VerifyMethod::kFile, v.method) ||
        !ReadNumber(words[3], v.bytes_checked) || !ReadNumber(words[4], v.bytes_not_overwritten) ||
        !ReadEnum(words[5], VerifyReason::kNoDirectRead, v.reason) ||
        !ReadNumber(words[6], v.error) || !ReadText(words[kVerificationWords - 1], device)) {
        return false;
    }
    v.device = device;
    if (present == 1) {
        verification = std::move(v);
    }
    return true;
}

void AddFindings(std::string& out, const std::vector<FindingKind>& findings) {
    std::string list;
    for (const FindingKind kind : findings) {
        list += (list.empty() ? "" : ",") + std::to_string(static_cast<int>(kind));
    }
    out += ' ' + (list.empty() ? std::string(kEmpty) : list);
}

bool ReadFindings(std::string_view word, std::vector<FindingKind>& findings) {
    if (word == kEmpty) {
        return true;
    }
    while (true) {
        const std::size_t comma = word.find(',');
        FindingKind kind;
        if (!ReadEnum(word.substr(0, comma), FindingKind::kAttributes, kind)) {
            return false;
        }
        findings.push_back(kind);
        if (comma == std::string_view::npos) {
            return true;
        }
        word.remove_prefix(comma + 1);
    }
}

// Eight words: whether there are any, then the device's node, model, serial
// and rotation (-1 unknown), the file system's type, mount and source.
void AddStorage(std::string& out, const std::optional<StorageFacts>& storage) {
    const StorageFacts none;
    const StorageFacts& s = storage ? *storage : none;
    out += storage ? " 1" : " 0";
    for (const std::string* text : {&s.device.node, &s.device.model, &s.device.serial}) {
        out += ' ' + Text(*text);
    }
    out += s.device.rotational ? (*s.device.rotational ? " 1" : " 0") : " -1";
    for (const std::string* text :
         {&s.filesystem.type, &s.filesystem.mount, &s.filesystem.source}) {
        out += ' ' + Text(*text);
    }
}

bool ReadStorage(const std::string_view* words, std::optional<StorageFacts>& storage) {
    int present = 0;
    int rotational = 0;
    StorageFacts s;
    if (!ReadNumber(words[0], present) || present < 0 || present > 1 ||
        !ReadText(words[1], s.device.node) || !ReadText(words[2], s.device.model) ||
        !ReadText(words[3], s.device.serial) || !ReadNumber(words[4], rotational) ||
        rotational < -1 || rotational > 1 || !ReadText(words[5], s.filesystem.type) ||
        !ReadText(words[6], s.filesystem.mount) || !ReadText(words[7], s.filesystem.source)) {
        return false;
    }
    if (rotational >= 0) {
        s.device.rotational = rotational == 1;
    }
    if (present == 1) {
        storage = std::move(s);
    }
    return true;
}

const char* KindName(DeleteEvent::Kind kind) {
    switch (kind) {
        case DeleteEvent::Kind::kStarted:
            return "started";
        case DeleteEvent::Kind::kProgress:
            return "progress";
        case DeleteEvent::Kind::kPhase:
            return "phase";
        case DeleteEvent::Kind::kFinished:
            return "finished";
        case DeleteEvent::Kind::kStopped:
            return "stopped";
        case DeleteEvent::Kind::kEnded:
            return "ended";
    }
    return "";
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                           unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           unsigned(static_cast<unsigned char>(bytes[i + 2]));
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kAlphabet[(v >> shift) & 63];
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            v |= unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=')
            return std::nullopt;
        unsigned v = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            const int sextet = Sextet(text[i + k]);
            if (sextet < 0)
                return std::nullopt;
            v |= unsigned(sextet) << (18 - 6 * k);
        }
        out += char((v >> 16) & 0xFF);
        if (pad < 2)
            out += char((v >> 8) & 0xFF);
        if (pad < 1)
            out += char(v & 0xFF);
    }
    return out;
}

std::string EncodeEvent(const DeleteEvent& event) {
    std::string out = KindName(event.kind);
    const auto add = [&out](const auto& value) {
        out += ' ';
        out += std::to_string(value);
    };
    switch (event.kind) {
        case DeleteEvent::Kind::kStarted:
            add(event.entry);
            add(event.entries);
            add(event.entry_bytes);
            add(event.run_bytes);
            break;
        case DeleteEvent::Kind::kProgress:
            add(event.entry);
            add(event.entry_bytes);
            add(event.run_bytes);
            break;
        case DeleteEvent::Kind::kPhase:
            add(event.entry);
            add(static_cast<int>(event.phase));
            break;
        case DeleteEvent::Kind::kFinished:
            add(event.entry);
            add(static_cast<int>(event.outcome));
            add(event.error_code);
            add(static_cast<int>(event.state));
            out += ' ' + Text(event.message);
            out += ' ' + Text(event.operation);
            add(static_cast<int>(event.step));
            add(event.system_error);
            add(static_cast<int>(event.fact));
            add(event.file_type);
            AddVerification(out, event.facts.verification);
            AddFindings(out, event.facts.findings);
            AddStorage(out, event.facts.storage);
            add(event.facts.started_ms);
            add(event.facts.ended_ms);
            break;
        case DeleteEvent::Kind::kStopped:
            add(static_cast<int>(event.reason));
            break;
        case DeleteEvent::Kind::kEnded:
            break;
    }
    return out;
}

std::optional<DeleteEvent> DecodeEvent(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return std::nullopt;
    DeleteEvent event;
    const auto fields = [&](std::size_t count) { return words.size() == count + 1; };
    int number = 0;
    const std::string_view kind = words[0];
    if (kind == "started" && fields(4)) {
        event.kind = DeleteEvent::Kind::kStarted;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], event.entries) &&
            ReadNumber(words[3], event.entry_bytes) && ReadNumber(words[4], event.run_bytes))
            return event;
    } else if (kind == "progress" && fields(3)) {
        event.kind = DeleteEvent::Kind::kProgress;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], event.entry_bytes) &&
            ReadNumber(words[3], event.run_bytes))
            return event;
    } else if (kind == "phase" && fields(2)) {
        event.kind = DeleteEvent::Kind::kPhase;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], number) && number >= 0 &&
            number <= static_cast<int>(DeletePhase::kVerifying)) {
            event.phase = static_cast<DeletePhase>(number);
            return event;
        }
    } else if (kind == "finished" && fields(29)) {
        event.kind = DeleteEvent::Kind::kFinished;
        int state = 0;
        int step = 0;
        int fact = 0;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], number) && number >= 0 &&
            number <= static_cast<int>(EntryOutcome::kStopped) &&
            ReadNumber(words[3], event.error_code) && ReadNumber(words[4], state) && state >= 0 &&
            state <= static_cast<int>(FileState::kDestroyed) && ReadText(words[5], event.message) &&
            ReadText(words[6], event.operation) && ReadNumber(words[7], step) && step >= 0 &&
            step <= static_cast<int>(DeleteStep::kCleanUp) &&
            ReadNumber(words[8], event.system_error) && ReadNumber(words[9], fact) && fact >= 0 &&
            fact <= static_cast<int>(FailureFact::kNotAName) &&
            ReadNumber(words[10], event.file_type) &&
            ReadVerification(words.data() + 11, event.facts.verification) &&
            ReadFindings(words[19], event.facts.findings) &&
            ReadStorage(words.data() + 20, event.facts.storage) &&
            ReadNumber(words[28], event.facts.started_ms) &&
            ReadNumber(words[29], event.facts.ended_ms)) {
            event.outcome = static_cast<EntryOutcome>(number);
            event.state = static_cast<FileState>(state);
            event.step = static_cast<DeleteStep>(step);
            event.fact = static_cast<FailureFact>(fact);
            return event;
        }
    } else if (kind == "stopped" && fields(1)) {
        event.kind = DeleteEvent::Kind::kStopped;
        if (ReadNumber(words[1], number) && number >= 0 &&
            number <= static_cast<int>(StopReason::kFailure)) {
            event.reason = static_cast<StopReason>(number);
            return event;
        }
    } else if (kind == "ended" && fields(0)) {
        return event;
    }
    return std::nullopt;
}

}  // namespace tarnex
