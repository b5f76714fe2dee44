// Reports as the program writes them: chained, signed, and rendered as a
// certificate that is read back as text. An altered report must fail with
// its line named; a certificate must hold every field of the report and no
// claim the report does not make.
#include "ui/certificate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/delete_report.h"
#include "app/report_chain.h"
#include "app/report_check.h"
#include "app/report_signature.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/tarnex-certificate-XXXXXX";
        path_ = ::mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs a command of fixed words; its standard output and exit status.
std::string RunCommand(const std::string& command, int& status) {
    std::string output;
    status = -1;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        status = ::pclose(pipe);
    }
    return output;
}

DeleteRecord Record(const std::string& path, Verdict verdict, VerifyMethod method,
                    std::uint64_t checked) {
    DeleteRecord record;
    record.path = path;
    record.size = 4096;
    record.storage.device = {"/dev/sdz", "Disk Model 9", "SN-12345", false};
    record.storage.filesystem = {"ext4", "/mnt/data", "/dev/sdz1"};
    record.verification.verdict = verdict;
    record.verification.method = method;
    record.verification.bytes_checked = checked;
    record.verification.bytes_total = checked > 0 ? record.size : 0;
    record.verification.reason = VerifyReason::kNone;
    record.deleted = true;
    record.steps = StepsDone(true, DeleteStep::kNone, record.verification);
    record.started = std::chrono::system_clock::now();
    record.ended = record.started;
    return record;
}

// A report of a verified, a moved, a failed and an unverifiable delete, as
// the delete command writes it.
std::string FourVerdictsReport() {
    std::vector<DeleteRecord> records = {
        Record("verified.txt", Verdict::kVerifiedOnDevice, VerifyMethod::kDevice, 4096),
        Record("moved.txt", Verdict::kMoved, VerifyMethod::kBlockMap, 0),
        Record("failed.txt", Verdict::kUnverifiable, VerifyMethod::kNone, 0),
        Record("unverifiable.txt", Verdict::kUnverifiable, VerifyMethod::kNone, 0),
    };
    records[1].findings = {FindingKind::kJournal};
    records[2].deleted = false;
    records[2].error = "Permission denied";
    records[2].state = FileState::kNamedLastOverwritten;
    records[2].step = DeleteStep::kTruncate;
    records[3].storage.device = {"/dev/sdy", "", "", std::nullopt};
    ReportChain chain;
    std::string report;
    for (const DeleteRecord& record : records)
        report += chain.Link(DeleteReportLine(record));
    return report + chain.Close({"delete", "full"});
}

std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line;
    return bytes;
}

TEST(ReportChain, WholeReportChecks) {
    const std::string report = FourVerdictsReport();
    const ReportCheck check = CheckReportChain(report);
    EXPECT_TRUE(check.whole()) << ReportProblemText(check).toStdString();
    EXPECT_EQ(check.lines.size(), 5u);
    EXPECT_EQ(check.sha256, Sha256Hex(report));
}

TEST(ReportChain, EveryAlterationFailsWithItsLineNamed) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> alter;
        ReportCheck::Problem problem;
        std::size_t line;
    };
    using P = ReportCheck::Problem;
    const std::vector<Case> cases = {
        {"a verdict changed",
         [](auto& l) { l[1].replace(l[1].find("\"moved\""), 7, "\"read-back\""); }, P::kBrokenChain,
         3},
        {"the first line removed", [](auto& l) { l.erase(l.begin()); }, P::kBrokenChain, 1},
        {"a middle line removed", [](auto& l) { l.erase(l.begin() + 2); }, P::kBrokenChain, 3},
        {"two lines swapped", [](auto& l) { std::swap(l[1], l[2]); }, P::kBrokenChain, 2},
        {"the last record changed", [](auto& l) { l[3].replace(l[3].find("4096"), 4, "4097"); },
         P::kBrokenChain, 5},
        {"the closing line removed", [](auto& l) { l.pop_back(); }, P::kNoEnd, 4},
        {"the closing line's count changed",
         [](auto& l) { l[4].replace(l[4].find("\"lines\":4"), 9, "\"lines\":5"); }, P::kWrongEnd,
         5},
        {"a line added after the end", [](auto& l) { l.push_back(l[0]); }, P::kAfterEnd, 6},
        {"the end cut in a line", [](auto& l) { l[4].pop_back(); }, P::kNotALine, 5},
        {"a line with no hash", [](auto& l) { l.insert(l.begin() + 1, "{\"path\":\"x\"}\n"); },
         P::kNotLinked, 2},
        {"everything removed", [](auto& l) { l.clear(); }, P::kEmpty, 1},
    };
    const std::vector<std::string> lines = Lines(FourVerdictsReport());
    for (const Case& c : cases) {
        std::vector<std::string> altered = lines;
        c.alter(altered);
        const ReportCheck check = CheckReportChain(Joined(altered));
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.line, c.line) << c.name << ": " << ReportProblemText(check).toStdString();
        EXPECT_TRUE(ReportProblemText(check).contains(QString::number(c.line)) ||
                    c.problem == P::kEmpty)
            << c.name;
    }
}

// Both keys made here; the report checks with its allowed signers, fails
// with another's and once a byte of it changed.
TEST(ReportSignature, ChecksWithItsSignersOnly) {
    if (std::system("command -v ssh-keygen >/dev/null") != 0)
        GTEST_SKIP() << "ssh-keygen is not installed (openssh-client)";
    const TempDir dir;
    const fs::path report = dir.path() / "report.jsonl";
    Write(report, FourVerdictsReport());
    for (const char* who : {"alice", "bob"}) {
        int status = 0;
        RunCommand("ssh-keygen -q -t ed25519 -N '' -C " + std::string(who) + " -f " +
                       (dir.path() / who).string(),
                   status);
        ASSERT_EQ(status, 0) << who;
        Write(dir.path() / (std::string(who) + ".allowed"),
              std::string(who) + "@example.org namespaces=\"" + kReportSignatureNamespace + "\" " +
                  Read(dir.path() / (std::string(who) + ".pub")));
    }
    ASSERT_EQ(SignReport(report.string(), (dir.path() / "alice").string()), QString());

    const SignatureCheck alice =
        CheckSignature(report.string(), (dir.path() / "alice.allowed").string());
    EXPECT_TRUE(alice.good) << alice.error.toStdString();
    EXPECT_EQ(alice.principal, QStringLiteral("alice@example.org"));
    EXPECT_TRUE(alice.fingerprint.contains(QStringLiteral("SHA256:")));
    EXPECT_EQ(CheckSignature(report.string(), {}).fingerprint, alice.fingerprint);

    const SignatureCheck bob =
        CheckSignature(report.string(), (dir.path() / "bob.allowed").string());
    EXPECT_FALSE(bob.good);
    EXPECT_FALSE(bob.error.isEmpty());

    std::string bytes = Read(report);
    bytes[bytes.find("4096")] = '5';
    Write(report, bytes);
    EXPECT_FALSE(CheckSignature(report.string(), (dir.path() / "alice.allowed").string()).good);
    EXPECT_FALSE(CheckSignature(report.string(), {}).good);
}

// The certificate's text, from the PDF by pdftotext or from the HTML as a
// browser would show it, without its spaces and hyphens, which lines that
// wrap in table cells add and take away.
std::string Squeezed(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '-' || c == '\f'; });
    return text;
}

std::string CertificateText(const fs::path& file) {
    QString text;
    if (file.extension() == ".pdf") {
        int status = 0;
        text = QString::fromStdString(
            RunCommand("pdftotext -raw -enc UTF-8 '" + file.string() + "' -", status));
        EXPECT_EQ(status, 0);
    } else {
        text = QTextDocumentFragment::fromHtml(QString::fromStdString(Read(file))).toPlainText();
    }
    text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
    return Squeezed(text.toStdString());
}

TEST(Certificate, HoldsEveryFieldOfTheReportAndNoMore) {
    if (std::system("command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    const TempDir dir;
    const fs::path report = dir.path() / "report.jsonl";
    const std::string bytes = FourVerdictsReport();
    Write(report, bytes);
    const ReportCheck check = CheckReportChain(bytes);
    ASSERT_TRUE(check.whole());
    const QJsonObject closing = check.lines.back();
    const std::vector<std::string> fields = {
        "Tarnex " + closing.value("version").toString().toStdString(),
        closing.value("user").toString().toStdString(),
        "user id " + std::to_string(closing.value("uid").toInteger()),
        closing.value("host").toString().toStdString(),
        closing.value("started").toString().toStdString(),
        closing.value("ended").toString().toStdString(),
        "mode: full",
        "verified.txt",
        "moved.txt",
        "failed.txt",
        "unverifiable.txt",
        "4,096 bytes of 4,096 bytes",
        "Disk Model 9",
        "SN-12345",
        "solid-state",
        "ext4 at /mnt/data",
        "Disk: unknown, serial unknown, kind unknown",
        "verified on the device",
        "went to other blocks",
        "Not deleted: Permission denied",
        "could not be verified",
        "What this does not reach",
        "The files",
        "Verdict",
        "Journal copies",
        "Spare cells of solid-state drives",
        "Snapshots",
        "Remapped sectors",
        "Other copies of a file",
        check.sha256.substr(0, 32),
        "not signed",
    };
    for (const char* name : {"certificate.pdf", "certificate.html"}) {
        const fs::path output = dir.path() / name;
        std::ostringstream out, err;
        ASSERT_EQ(RunCertificate(report.string(), output.string(), out, err), 0) << err.str();
        const std::string text = CertificateText(output);
        for (const std::string& field : fields)
            EXPECT_NE(text.find(Squeezed(field)), std::string::npos)
                << name << ": no " << field << "\n"
                << text;
        // The report holds no such finding, and no such claim is made.
        for (const char* absent : {"Copy-on-write", "Shared blocks", "urge", "complies with"})
            EXPECT_EQ(text.find(Squeezed(absent)), std::string::npos) << name << ": " << absent;
        // The summary comes before the files.
        EXPECT_LT(text.find("Summary"), text.find("verified.txt")) << name;
        EXPECT_LT(text.find("Whatthisdoesnotreach"), text.find("verified.txt")) << name;
    }
}

// A wipe's certificate gives its figures and what the fill leaves: its
// journal, told apart from the findings, and the space in use.
TEST(Certificate, OfAFreeSpaceWipeGivesItsFiguresAndWhatItLeaves) {
    FreeSpaceReport wipe;
    wipe.directory = "/mnt/data";
    wipe.storage.filesystem = {"ext4", "/mnt/data", "/dev/sdz1"};
    wipe.outcome.before.journal = true;
    wipe.outcome.before.free_bytes = 8192;
    wipe.outcome.bytes_overwritten = 7168;
    wipe.outcome.free_when_full = 1024;
    wipe.status = FreeSpaceWipeStatus::kDone;
    ReportChain chain;
    std::string report = chain.Link(FreeSpaceReportLine(wipe));
    report += chain.Close({"free-space", {}});
    const ReportCheck check = CheckReportChain(report);
    ASSERT_TRUE(check.whole());
    const std::string text = Squeezed(
        QTextDocumentFragment::fromHtml(CertificateHtml(check, "wipe.jsonl", SignatureCheck{}))
            .toPlainText()
            .toStdString());
    for (const char* field : {"the free space of a file system", "8,192 bytes", "7,168 bytes",
                              "1,024 bytes", "done: filled and given back", "Journal copies",
                              "Space in use", "Disk: unknown, serial unknown, kind unknown"})
        EXPECT_NE(text.find(Squeezed(field)), std::string::npos) << field << "\n" << text;
    for (const char* absent : {"Other copies of a file", "The files", "renamed"})
        EXPECT_EQ(text.find(Squeezed(absent)), std::string::npos) << absent;
}

TEST(Certificate, RefusesAReportThatIsNotWhole) {
    const TempDir dir;
    const fs::path report = dir.path() / "report.jsonl";
    std::vector<std::string> lines = Lines(FourVerdictsReport());
    lines.erase(lines.begin() + 1);
    Write(report, Joined(lines));
    const fs::path output = dir.path() / "certificate.html";
    std::ostringstream out, err;
    EXPECT_EQ(RunCertificate(report.string(), output.string(), out, err), 1);
    EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
}  // namespace tarnex
