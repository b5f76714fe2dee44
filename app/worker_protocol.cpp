#include "app/worker_protocol.h"

#include <charconv>
#include <vector>

namespace tarnex {
namespace {

// A character's position is its six-bit value: 'A' is 0, 'a' is 26, '0' is 52. Sextet spells out
// the same order as ranges, so the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// An empty text still takes a word of its own.
constexpr std::string_view kEmpty = "-";

// The inverse of kAlphabet, with -1 for any other character. That includes '=', which is how
// Base64Decode refuses padding before the last group.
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

// The words are views into the line, so its characters must outlive them. Two spaces in a row give
// an empty word between them, an empty line gives no words, and a space at the very end adds none.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        // The last word has no space behind it. Going on would compute npos + 1, which wraps to 0,
        // and the loop would take the same word forever.
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return words;
}

// The whole word must be the number. from_chars stops at the first character it can't use, so
// "12x" fails the test on the end, while an empty word or a number too large for the type fails on
// the error. After "12x" the value already holds 12, so a caller must drop what it was filling
// when this returns false.
template <typename Number>
bool ReadNumber(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// '-' is not in the base64 alphabet, so it can't be taken for an encoded text. Without it an empty
// text would leave two spaces together, or at the end of a line no word at all, and the word count
// would be wrong.
std::string Text(std::string_view bytes) {
    return bytes.empty() ? std::string(kEmpty) : Base64Encode(bytes);
}

// The text is changed only on success; a word that is not valid base64 leaves it as it was.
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
    // The range is tested on the plain number before the cast, so no enum variable ever holds a
    // value outside it. This counts on the enumerators running from 0 up to the given last one.
    int number = 0;
    if (!ReadNumber(word, number) || number < 0 || number > static_cast<int>(last)) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

// Ten words: whether there is one, then its fields.
constexpr std::size_t kVerificationWords = 10;
// Where a "finished" record goes on after its verification: its kind and ten
// words come before it.
constexpr std::size_t kAfterVerification = 11 + kVerificationWords;

void AddVerification(std::string& out, const std::optional<Verification>& verification) {
    const Verification none;
    const Verification& v = verification ? *verification : none;
    out += verification ? " 1" : " 0";
    for (const long long value :
         {static_cast<long long>(v.verdict), static_cast<long long>(v.method),
          static_cast<long long>(v.bytes_checked), static_cast<long long>(v.bytes_not_overwritten),
          static_cast<long long>(v.reason), static_cast<long long>(v.error),
          static_cast<long long>(v.mode), static_cast<long long>(v.bytes_total)}) {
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
        !ReadEnum(words[5], VerifyReason::kEncrypted, v.reason) || !ReadNumber(words[6], v.error) ||
        !ReadEnum(words[7], VerifyMode::kNone, v.mode) || !ReadNumber(words[8], v.bytes_total) ||
        !ReadText(words[kVerificationWords - 1], device)) {
        return false;
    }
    v.device = device;
    if (present == 1) {
        verification = std::move(v);
    }
    return true;
}

// The whole list is one comma-separated word, so its length doesn't change the number of fields:
// kinds 2 and 5 give "2,5", and no findings give "-".
void AddFindings(std::string& out, const std::vector<FindingKind>& findings) {
    std::string list;
    for (const FindingKind kind : findings) {
        list += (list.empty() ? "" : ",") + std::to_string(static_cast<int>(kind));
    }
    out += ' ' + (list.empty() ? std::string(kEmpty) : list);
}

// Appends without clearing first, so the caller passes an empty vector. Kinds read before a bad
// one stay in it when this returns false.
bool ReadFindings(std::string_view word, std::vector<FindingKind>& findings) {
    if (word == kEmpty) {
        return true;
    }
    while (true) {
        const std::size_t comma = word.find(',');
        FindingKind kind;
        // Without a comma the length is npos and substr takes the rest of the word. A comma at the
        // end leaves an empty piece, which ReadEnum refuses.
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
    // Three cases share one number: unset is -1, false is 0 and true is 1. ReadStorage turns them
    // back the same way.
    out += s.device.rotational ? (*s.device.rotational ? " 1" : " 0") : " -1";
    for (const std::string* text :
         {&s.filesystem.type, &s.filesystem.mount, &s.filesystem.source}) {
        out += ' ' + Text(*text);
    }
}

// Needs eight readable words at the pointer, as its callers ensure by counting first. The record
// is built aside and moved out only when every field is valid and the first word is 1.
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
    // A -1 leaves the optional unset, so "unknown" stays distinct from "not rotational".
    if (rotational >= 0) {
        s.device.rotational = rotational == 1;
    }
    if (present == 1) {
        storage = std::move(s);
    }
    return true;
}

// The last of each enum the records carry; a number beyond it is no record.
constexpr FileState kLastState = FileState::kLostDestroyed;
constexpr FailureFact kLastFact = FailureFact::kNewEntries;
constexpr DeleteObstacle kLastObstacle = DeleteObstacle::kNameInTheWay;

// A list of texts as one word: how many, then each as base64 after a colon,
// comma-separated, so that an empty text is still counted.
std::string TextList(const std::vector<std::string>& texts) {
    // No texts give "0" without a colon, one empty text gives "1:", and an empty text followed by
    // "a" gives "2:,YQ==". Colon and comma are outside the base64 alphabet, so they can't occur
    // inside an item.
    std::string out = std::to_string(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += (i == 0 ? ':' : ',') + Base64Encode(texts[i]);
    }
    return out;
}

// Splits at the commas and lets the leading count decide whether the list is whole. A count of 0
// returns before the clear, so the vector then keeps what it held.
bool ReadTextList(std::string_view word, std::vector<std::string>& texts) {
    const std::size_t colon = word.find(':');
    std::size_t count = 0;
    if (!ReadNumber(word.substr(0, colon), count)) {
        return false;
    }
    // An empty list is written without a colon, so "0:" is refused. For any other count the colon
    // is required, even when the only item is empty.
    if (count == 0) {
        return colon == std::string_view::npos;
    }
    if (colon == std::string_view::npos) {
        return false;
    }
    word.remove_prefix(colon + 1);
    texts.clear();
    while (true) {
        const std::size_t comma = word.find(',');
        std::optional<std::string> text = Base64Decode(word.substr(0, comma));
        if (!text) {
            return false;
        }
        texts.push_back(std::move(*text));
        if (comma == std::string_view::npos) {
            break;
        }
        word.remove_prefix(comma + 1);
    }
    // The count is only compared, never used to reserve memory, so a huge number in the word costs
    // nothing and simply fails here.
    return texts.size() == count;
}

// Seven words: whether there is one, then the obstacle, the errno, the name
// in the way, the programs, the first process and how many there are.
constexpr std::size_t kRefusalWords = 7;

// The programs are packed into one word by TextList, so the record stays at kRefusalWords words
// however many there are.
void AddRefusal(std::string& out, const std::optional<DeleteRefusal>& refusal) {
    const DeleteRefusal none;
    const DeleteRefusal& r = refusal ? *refusal : none;
    out += refusal ? " 1" : " 0";
    out += ' ' + std::to_string(static_cast<int>(r.obstacle));
    out += ' ' + std::to_string(r.error);
    out += ' ' + Text(r.name);
    out += ' ' + TextList(r.programs);
    out += ' ' + std::to_string(r.process);
    out += ' ' + std::to_string(r.processes);
}

// The pointer must have kRefusalWords words behind it. A 0 in the first word leaves the optional
// unset, though the remaining words are still checked.
bool ReadRefusal(const std::string_view* words, std::optional<DeleteRefusal>& refusal) {
    int present = 0;
    DeleteRefusal r;
    if (!ReadNumber(words[0], present) || present < 0 || present > 1 ||
        !ReadEnum(words[1], kLastObstacle, r.obstacle) || !ReadNumber(words[2], r.error) ||
        !ReadText(words[3], r.name) || !ReadTextList(words[4], r.programs) ||
        !ReadNumber(words[5], r.process) || !ReadNumber(words[kRefusalWords - 1], r.processes)) {
        return false;
    }
    if (present == 1) {
        refusal = std::move(r);
    }
    return true;
}

// Fourteen words: whether there is one, whether it completed or stopped,
// the counts of what went and what is left, and the failed entry's path,
// kind and where it is now.
constexpr std::size_t kFolderWords = 14;

// One flag, ten numbers and three words on the failed entry make the fourteen words. The two
// booleans go out as 0 or 1, the form ReadFlag accepts.
void AddFolder(std::string& out, const std::optional<FolderOutcome>& folder) {
    const FolderOutcome none;
    const FolderOutcome& f = folder ? *folder : none;
    out += folder ? " 1" : " 0";
    for (const unsigned long long value :
         {static_cast<unsigned long long>(f.completed), static_cast<unsigned long long>(f.stopped),
          static_cast<unsigned long long>(f.files_destroyed),
          static_cast<unsigned long long>(f.folders_removed),
          static_cast<unsigned long long>(f.others_removed),
          static_cast<unsigned long long>(f.bytes_destroyed),
          static_cast<unsigned long long>(f.files_data_may_remain),
          static_cast<unsigned long long>(f.files_left),
          static_cast<unsigned long long>(f.folders_left),
          static_cast<unsigned long long>(f.others_left)}) {
        out += ' ' + std::to_string(value);
    }
    out += ' ' + Text(f.failed_path);
    out += ' ' + std::to_string(static_cast<int>(f.failed_kind));
    out += ' ' + Text(f.failed_now_at);
}

// Stricter than a plain conversion: 2 or -1 is an error and not "true", and the flag is then left
// unchanged.
bool ReadFlag(std::string_view word, bool& flag) {
    int number = 0;
    if (!ReadNumber(word, number) || number < 0 || number > 1) {
        return false;
    }
    flag = number == 1;
    return true;
}

// Indexes up to kFolderWords - 1, so the caller must have counted the words. A field added to
// AddFolder needs its place here, a larger kFolderWords and the same position on both sides.
bool ReadFolder(const std::string_view* words, std::optional<FolderOutcome>& folder) {
    bool present = false;
    FolderOutcome f;
    if (!ReadFlag(words[0], present) || !ReadFlag(words[1], f.completed) ||
        !ReadFlag(words[2], f.stopped) || !ReadNumber(words[3], f.files_destroyed) ||
        !ReadNumber(words[4], f.folders_removed) || !ReadNumber(words[5], f.others_removed) ||
        !ReadNumber(words[6], f.bytes_destroyed) ||
        !ReadNumber(words[7], f.files_data_may_remain) || !ReadNumber(words[8], f.files_left) ||
        !ReadNumber(words[9], f.folders_left) || !ReadNumber(words[10], f.others_left) ||
        !ReadText(words[11], f.failed_path) ||
        !ReadEnum(words[12], NodeKind::kOther, f.failed_kind) ||
        !ReadText(words[kFolderWords - 1], f.failed_now_at)) {
        return false;
    }
    if (present) {
        folder = std::move(f);
    }
    return true;
}

// These names are the first word of an event line, and DecodeEvent compares against the same
// spellings. A changed or added name must be changed there as well.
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
        case DeleteEvent::Kind::kItem:
            return "item";
        case DeleteEvent::Kind::kItemVerified:
            return "verified";
    }
    return "";
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Every started group of three bytes becomes four characters: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The cast to unsigned char comes first, since a plain char may be signed and a byte of
        // 0x80 or more would then fill the upper bits with ones.
        const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                           unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           unsigned(static_cast<unsigned char>(bytes[i + 2]));
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kAlphabet[(v >> shift) & 63];
    }
    // One or two bytes are left over. "Hi" gives the sextets 18, 6 and 36 and so "SGk="; a single
    // byte gives two characters and "==".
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

// Accepts only padded base64 without line breaks or other characters, and returns nothing on the
// first violation. An empty text decodes to an empty string, which ReadTextList relies on for
// empty items.
std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded. "YQ==" has a padding of 2 and yields one byte, "SGk="
        // has 1 and yields two; in earlier groups '=' goes to Sextet and fails.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // With a count of 1 the '=' must be the fourth character. Here it is the third with
        // something else behind it, as in "YQ=a".
        if (pad == 1 && text[i + 2] == '=')
            return std::nullopt;
        unsigned v = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            const int sextet = Sextet(text[i + k]);
            if (sextet < 0)
                return std::nullopt;
            // The first sextet lands in bits 18 to 23 and each later one six bits lower, so the
            // bytes can be taken from the top down.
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
            add(event.mode_before);
            add(event.mode_after);
            AddRefusal(out, event.refusal);
            AddFolder(out, event.facts.folder);
            add(event.facts.new_file_under_name);
            out += ' ' + Text(event.name_now);
            break;
        case DeleteEvent::Kind::kItem:
            add(event.entry);
            add(event.item);
            add(event.items);
            out += ' ' + Text(event.item_path);
            break;
        case DeleteEvent::Kind::kItemVerified:
            add(event.entry);
            out += ' ' + Text(event.item_path);
            add(event.entry_bytes);
            AddVerification(out, event.facts.verification);
            AddStorage(out, event.facts.storage);
            add(event.facts.started_ms);
            add(event.facts.ended_ms);
            AddFindings(out, event.facts.findings);
            break;
        case DeleteEvent::Kind::kStopped:
            add(static_cast<int>(event.reason));
            break;
        case DeleteEvent::Kind::kEnded:
            break;
    }
    return out;
}

// Builds the line ReadFolderRequest takes apart: the keyword, the path, seven numbers, the home
// and the list of top entries, eleven words in all.
std::string FolderRequest(const std::string& path, const FolderJob& job) {
    std::string out = std::string(worker_request::kFolder) + ' ' + Text(path);
    for (const unsigned long long value :
         {static_cast<unsigned long long>(job.device), static_cast<unsigned long long>(job.inode),
          static_cast<unsigned long long>(job.files), static_cast<unsigned long long>(job.folders),
          static_cast<unsigned long long>(job.others), static_cast<unsigned long long>(job.bytes),
          static_cast<unsigned long long>(job.keep_top)}) {
        out += ' ' + std::to_string(value);
    }
    out += ' ' + Text(job.home) + ' ' + TextList(job.top_entries);
    return out;
}

std::string PathRequest(const DeleteJob& job) {
    std::string out = std::string(worker_request::kPath) + ' ' + Base64Encode(job.path);
    if (const std::optional<ConfirmedLook>& look = job.confirmed) {
        for (const long long value :
             {static_cast<long long>(look->device), static_cast<long long>(look->inode),
              static_cast<long long>(look->birth_ns), static_cast<long long>(look->size),
              static_cast<long long>(look->change_ns), static_cast<long long>(look->mode)}) {
            out += ' ' + std::to_string(value);
        }
        out += job.held && *job.held ? " 1" : " 0";
        if (job.confirmed_findings) {
            AddFindings(out, *job.confirmed_findings);
        }
    }
    return out;
}

std::optional<DeleteJob> ReadPathRequest(std::string_view line, bool* comes_held) {
    const std::vector<std::string_view> words = Words(line);
    DeleteJob job;
    if ((words.size() != 2 && words.size() != 9 && words.size() != 10) ||
        words[0] != worker_request::kPath) {
        return std::nullopt;
    }
    std::optional<std::string> path = Base64Decode(words[1]);
    if (!path || path->empty()) {
        return std::nullopt;
    }
    job.path = std::move(*path);
    bool held = false;
    if (words.size() >= 9) {
        ConfirmedLook look;
        if (!ReadNumber(words[2], look.device) || !ReadNumber(words[3], look.inode) ||
            !ReadNumber(words[4], look.birth_ns) || !ReadNumber(words[5], look.size) ||
            !ReadNumber(words[6], look.change_ns) || !ReadNumber(words[7], look.mode) ||
            !ReadFlag(words[8], held)) {
            return std::nullopt;
        }
        job.confirmed = look;
        if (words.size() == 10 && !ReadFindings(words[9], job.confirmed_findings.emplace())) {
            return std::nullopt;
        }
    }
    if (comes_held != nullptr) {
        *comes_held = held;
    }
    return job;
}

// Fills only the path and the folder of the job; its other members keep their initial values. The
// decoded texts are copies, so the line need not outlive the job.
std::optional<DeleteJob> ReadFolderRequest(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    DeleteJob job;
    FolderJob folder;
    // The word count has to be tested first, because the later conditions index up to words[10]
    // and || stops at the first failure. A request with an empty path is refused even though its
    // word is valid.
    if (words.size() != 11 || words[0] != worker_request::kFolder ||
        !ReadText(words[1], job.path) || job.path.empty() || !ReadNumber(words[2], folder.device) ||
        !ReadNumber(words[3], folder.inode) || !ReadNumber(words[4], folder.files) ||
        !ReadNumber(words[5], folder.folders) || !ReadNumber(words[6], folder.others) ||
        !ReadNumber(words[7], folder.bytes) || !ReadFlag(words[8], folder.keep_top) ||
        !ReadText(words[9], folder.home) || !ReadTextList(words[10], folder.top_entries)) {
        return std::nullopt;
    }
    job.folder = std::move(folder);
    return job;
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
    } else if (kind == "finished" &&
               fields(25 + kVerificationWords + kRefusalWords + kFolderWords)) {
        event.kind = DeleteEvent::Kind::kFinished;
        int state = 0;
        int step = 0;
        int fact = 0;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], number) && number >= 0 &&
            number <= static_cast<int>(EntryOutcome::kStopped) &&
            ReadNumber(words[3], event.error_code) && ReadNumber(words[4], state) && state >= 0 &&
            state <= static_cast<int>(kLastState) && ReadText(words[5], event.message) &&
            ReadText(words[6], event.operation) && ReadNumber(words[7], step) && step >= 0 &&
            step <= static_cast<int>(DeleteStep::kCleanUp) &&
            ReadNumber(words[8], event.system_error) && ReadNumber(words[9], fact) && fact >= 0 &&
            fact <= static_cast<int>(kLastFact) && ReadNumber(words[10], event.file_type) &&
            ReadVerification(words.data() + 11, event.facts.verification) &&
            ReadFindings(words[kAfterVerification], event.facts.findings) &&
            ReadStorage(words.data() + kAfterVerification + 1, event.facts.storage) &&
            ReadNumber(words[kAfterVerification + 9], event.facts.started_ms) &&
            ReadNumber(words[kAfterVerification + 10], event.facts.ended_ms) &&
            ReadNumber(words[kAfterVerification + 11], event.mode_before) &&
            ReadNumber(words[kAfterVerification + 12], event.mode_after) &&
            ReadRefusal(words.data() + kAfterVerification + 13, event.refusal) &&
            ReadFolder(words.data() + kAfterVerification + 13 + kRefusalWords,
                       event.facts.folder) &&
            ReadFlag(words[kAfterVerification + 13 + kRefusalWords + kFolderWords],
                     event.facts.new_file_under_name) &&
            ReadText(words[kAfterVerification + 14 + kRefusalWords + kFolderWords],
                     event.name_now)) {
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
    } else if (kind == "item" && fields(4)) {
        event.kind = DeleteEvent::Kind::kItem;
        if (ReadNumber(words[1], event.entry) && ReadNumber(words[2], event.item) &&
            ReadNumber(words[3], event.items) && ReadText(words[4], event.item_path))
            return event;
    } else if (kind == "verified" && fields(3 + kVerificationWords + 8 + 3)) {
        event.kind = DeleteEvent::Kind::kItemVerified;
        if (ReadNumber(words[1], event.entry) && ReadText(words[2], event.item_path) &&
            ReadNumber(words[3], event.entry_bytes) &&
            ReadVerification(words.data() + 4, event.facts.verification) &&
            ReadStorage(words.data() + 4 + kVerificationWords, event.facts.storage) &&
            ReadNumber(words[4 + kVerificationWords + 8], event.facts.started_ms) &&
            ReadNumber(words[5 + kVerificationWords + 8], event.facts.ended_ms) &&
            ReadFindings(words[6 + kVerificationWords + 8], event.facts.findings))
            return event;
    }
    return std::nullopt;
}

}  // namespace tarnex
