#include "ui/certificate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextDocument>
#include <QTextOption>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

#include "app/delete_report.h"
#include "app/display_text.h"

namespace tarnex {
namespace {

class CertificateText {
    Q_DECLARE_TR_FUNCTIONS(Certificate)
};

const char kTable[] = "<table cellpadding=\"3\" cellspacing=\"0\" width=\"100%\">\n";

const char kFilesHead[] =
    "<thead><tr><th width=\"5%\">#</th><th width=\"43%\">%2</th><th width=\"14%\">%3</th>"
    "<th width=\"24%\">%4</th><th width=\"14%\">%5</th></tr></thead>\n<tbody>\n";

const char kStyle[] =
    "@page { margin: 15mm }\n"
    "body { font-family: sans-serif; font-size: 10pt; color: #000; }\n"
    "h1 { font-size: 16pt; margin: 0 0 4pt 0; }\n"
    "h2 { font-size: 12pt; margin: 12pt 0 4pt 0; page-break-after: avoid; }\n"
    "table { border-collapse: collapse; width: 100%; }\n"
    "th, td { text-align: left; vertical-align: top; padding: 2pt 4pt; "
    "border-bottom: 0.5pt solid #999; }\n"
    "thead { display: table-header-group; }\n"
    "tr { page-break-inside: avoid; }\n"
    "td.name { overflow-wrap: anywhere; word-break: break-all; }\n"
    ".small { font-size: 8pt; }\n"
    "td.number { text-align: right; white-space: nowrap; }\n";

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A value of the report as a text of its own; the report's strings are
// already as the window shows them, so no byte of them can forge markup once
// escaped.
QString Field(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString()) {
        return value.toString();
    }
    if (value.isDouble()) {
        return QString::number(value.toInteger());
    }
    return {};
}

QString OrUnknown(const QString& text) {
    return text.isEmpty() ? CertificateText::tr("unknown") : text;
}

QString ByteCount(qint64 bytes) {
    return CertificateText::tr("%1 bytes").arg(QLocale().toString(bytes));
}

QString DiskKind(const QJsonObject& device) {
    const QJsonValue rotational = device.value(QStringLiteral("rotational"));
    if (!rotational.isBool()) {
        return CertificateText::tr("kind unknown");
    }
    return rotational.toBool() ? CertificateText::tr("rotational")
                               : CertificateText::tr("solid-state");
}

QString DiskText(const QJsonObject& line) {
    const QJsonObject device = line.value(QStringLiteral("device")).toObject();
    const QJsonObject filesystem = line.value(QStringLiteral("filesystem")).toObject();
    return CertificateText::tr("Disk: %1, serial %2, %3 (%4). File system: %5 at %6.")
        .arg(OrUnknown(Field(device, "model")), OrUnknown(Field(device, "serial")),
             DiskKind(device), OrUnknown(Field(device, "node")),
             OrUnknown(Field(filesystem, "type")), OrUnknown(Field(filesystem, "mount")));
}

bool Deleted(const QJsonObject& line) {
    return line.value(QStringLiteral("outcome")).toObject().value(QStringLiteral("status")) ==
           QLatin1String("deleted");
}

QString VerdictOf(const QJsonObject& line) {
    return Deleted(line) ? line.value(QStringLiteral("verification"))
                               .toObject()
                               .value(QStringLiteral("verdict"))
                               .toString()
                         : QStringLiteral("failed");
}

QString VerdictText(const QString& verdict) {
    if (verdict == QLatin1String("verified-on-device")) {
        return CertificateText::tr("Deleted; the overwrite was verified on the device");
    }
    if (verdict == QLatin1String("read-back")) {
        return CertificateText::tr("Deleted; the overwrite was read back through the file");
    }
    if (verdict == QLatin1String("moved")) {
        return CertificateText::tr(
            "Deleted; the overwrite went to other blocks: the old contents may "
            "remain in free blocks");
    }
    if (verdict == QLatin1String("not-overwritten")) {
        return CertificateText::tr("Deleted; some of the old blocks do not hold the pattern");
    }
    if (verdict == QLatin1String("failed")) {
        return CertificateText::tr("Not deleted");
    }
    return CertificateText::tr("Deleted; the overwrite could not be verified");
}

// The bytes read back of those the old contents held, where the report
// gives both.
QString Coverage(qint64 checked, qint64 total) {
    return total > 0 ? CertificateText::tr("%1 of %2").arg(ByteCount(checked), ByteCount(total))
                     : ByteCount(checked);
}

QString Row(const QString& label, const QString& value) {
    // untranslated: markup
    return QStringLiteral("<tr><th width=\"30%\">%1</th><td class=\"name\">%2</td></tr>\n")
        .arg(Escaped(label), Escaped(value));
}

// A hash or a key's fingerprint, set in a fixed-width face: its letters are
// copied from the page as they were written, never joined into ligatures.
QString CodeRow(const QString& label, const QString& value) {
    // untranslated: markup
    return QStringLiteral(
               "<tr><th width=\"30%\">%1</th><td class=\"name\"><code>%2</code></td></tr>\n")
        .arg(Escaped(label), Escaped(value));
}

QString KindText(const QString& kind) {
    if (kind == QLatin1String("folder")) {
        return CertificateText::tr("the files of a folder");
    }
    if (kind == QLatin1String("trash")) {
        return CertificateText::tr("the files of the Trash");
    }
    if (kind == QLatin1String("free-space")) {
        return CertificateText::tr("the free space of a file system");
    }
    return CertificateText::tr("files");
}

QString MethodText(const QJsonObject& closing) {
    const QString kind = Field(closing, "kind");
    if (kind == QLatin1String("free-space")) {
        return CertificateText::tr(
            "The free space of the file system was filled with files of a generated pattern, "
            "flushed to the device, and the files were removed. What the fill could not reach is "
            "given below with the figures.");
    }
    const QString verify = Field(closing, "verify");
    QString read_back;
    if (verify == QLatin1String("full")) {
        read_back = CertificateText::tr("every overwritten block was read back");
    } else if (verify == QLatin1String("none")) {
        read_back = CertificateText::tr(
            "nothing was read back; only the block maps before and after the "
            "overwrite were compared");
    } else {
        read_back = CertificateText::tr(
            "samples of the overwritten blocks were read back, spread over the "
            "whole file; a block not read is not proven");
    }
    return CertificateText::tr(
               "Each file was renamed to throwaway names, its data blocks were overwritten once, "
               "in place, with a generated pattern, and flushed to the device. Then the overwrite "
               "was verified (mode: %1): %2. Then the file was cut to zero length and its name "
               "erased. Where a step was not done, the file's line says so.")
        .arg(verify.isEmpty() ? CertificateText::tr("unknown") : verify, read_back);
}

// The findings' kinds of every line, as the storage check named them.
QSet<QString> FindingKinds(const std::vector<QJsonObject>& records) {
    QSet<QString> kinds;
    for (const QJsonObject& line : records) {
        for (const QJsonValue& kind : line.value(QStringLiteral("findings")).toArray()) {
            kinds.insert(kind.toString());
        }
    }
    return kinds;
}

QStringList NotReached(const std::vector<QJsonObject>& records,
                       const std::map<QString, int>& counts, bool free_space) {
    QSet<QString> kinds = FindingKinds(records);
    for (const QJsonObject& line : records) {
        // A free-space wipe tells its file system's journal apart.
        if (line.value(QStringLiteral("journal")).toBool(false)) {
            kinds.insert(QStringLiteral("journal"));
        }
    }
    bool solid_state_or_unknown = kinds.contains(QStringLiteral("solid-state"));
    for (const QJsonObject& line : records) {
        const QJsonValue rotational =
            line.value(QStringLiteral("device")).toObject().value(QStringLiteral("rotational"));
        solid_state_or_unknown = solid_state_or_unknown || !rotational.toBool(false);
    }
    QStringList limits;
    if (solid_state_or_unknown) {
        limits << CertificateText::tr(
            "Spare cells of solid-state drives: such a drive writes an overwrite to cells of its "
            "own choosing, and older copies in its spare cells are out of reach of any overwrite "
            "and of this verification. (Stated for every disk that is solid-state or whose kind "
            "is unknown.)");
    }
    limits << CertificateText::tr(
        "Remapped sectors and the disk's own caches: what a disk has moved away from its bad "
        "sectors is beyond what any program can write or read.");
    if (kinds.contains(QStringLiteral("journal"))) {
        limits << CertificateText::tr(
            "Journal copies: the file system keeps a journal, which may hold copies of data or "
            "names written earlier; the overwrite does not reach it.");
    }
    if (kinds.contains(QStringLiteral("copy-on-write"))) {
        limits << CertificateText::tr(
            "Copy-on-write: the file system writes changes to new blocks, so the old blocks may "
            "remain until they are reused.");
    }
    limits << CertificateText::tr(
        "Snapshots: a snapshot of the file system or of the storage under it (a volume, a "
        "virtual machine's disk) taken before the run keeps the old contents.");
    if (kinds.contains(QStringLiteral("shared-extents"))) {
        limits << CertificateText::tr(
            "Shared blocks: blocks a file shared with other files stay with those "
            "files.");
    }
    if (kinds.contains(QStringLiteral("network")) || kinds.contains(QStringLiteral("overlay")) ||
        kinds.contains(QStringLiteral("memory"))) {
        limits << CertificateText::tr(
            "Storage out of reach: a network, user-space, union or memory file system decides "
            "itself where data goes; nothing on it was proven on a device.");
    }
    if (kinds.contains(QStringLiteral("hard-link"))) {
        limits << CertificateText::tr(
            "Other names: a file had other names, which were not deleted.");
    }
    if (free_space) {
        limits << CertificateText::tr(
            "Space in use: the files that exist, and the free space the fill could not take "
            "(given above), were not overwritten; nor were copies of deleted files kept "
            "elsewhere (backups, other disks).");
    } else {
        limits << CertificateText::tr(
            "Other copies of a file: backups, copies that programs made (saved versions, "
            "caches, thumbnails, swap) and files with the same contents are not among the files "
            "listed.");
    }
    const auto count = [&](const char* verdict) {
        const auto found = counts.find(QLatin1String(verdict));
        return found == counts.end() ? 0 : found->second;
    };
    if (const int n = count("moved") + count("not-overwritten"); n > 0) {
        limits << CertificateText::tr(
            "%n file(s) may have their old contents left on the disk, as their "
            "verdicts say.",
            "", n);
    }
    if (const int n = count("unverifiable"); n > 0) {
        limits << CertificateText::tr(
            "%n file(s) could not be verified: nothing is proven of where their old "
            "contents went.",
            "", n);
    }
    return limits;
}

QString CheckedBy(const QString& method) {
    if (method == QLatin1String("device")) {
        return CertificateText::tr("checked on the device");
    }
    if (method == QLatin1String("file")) {
        return CertificateText::tr("checked through the file, past the cache");
    }
    if (method == QLatin1String("block-map")) {
        return CertificateText::tr("checked by the block maps only");
    }
    return CertificateText::tr("nothing could be checked");
}

QString FileRow(const QJsonObject& line, int number) {
    const QJsonObject verification = line.value(QStringLiteral("verification")).toObject();
    const QJsonObject outcome = line.value(QStringLiteral("outcome")).toObject();
    const qint64 size = line.value(QStringLiteral("size")).toInteger();
    const qint64 checked = verification.value(QStringLiteral("bytes_checked")).toInteger();
    const qint64 total = verification.value(QStringLiteral("bytes_total")).toInteger();
    QString verdict = VerdictText(VerdictOf(line));
    if (!Deleted(line)) {
        verdict += QStringLiteral(": ") + Field(outcome, "error");
    }
    QString method;
    if (Deleted(line)) {
        method = CheckedBy(Field(verification, "method"));
        if (const qint64 left =
                verification.value(QStringLiteral("bytes_not_overwritten")).toInteger();
            left > 0) {
            method += QStringLiteral("; ") +
                      CertificateText::tr("not overwritten: %1").arg(ByteCount(left));
        }
    } else {
        method = CertificateText::tr("left as: %1").arg(OrUnknown(Field(outcome, "state")));
    }
    return QStringLiteral(
               "<tr><td class=\"number\">%1</td><td class=\"name\">%2<br><span "
               "class=\"small\">%3</span></td><td class=\"number\">%4</td><td>%5<br><span "
               "class=\"small\">%6</span></td><td class=\"number\">%7</td></tr>\n")
        .arg(number)
        .arg(Escaped(Field(line, "path")), Escaped(DiskText(line)), Escaped(ByteCount(size)),
             Escaped(verdict), Escaped(method), Escaped(Coverage(checked, total)));
}

QString WipeStatusText(const QString& status) {
    if (status == QLatin1String("done")) {
        return CertificateText::tr("done: filled and given back");
    }
    if (status == QLatin1String("stopped")) {
        return CertificateText::tr("stopped by the user; the fill files are gone");
    }
    if (status == QLatin1String("refused")) {
        return CertificateText::tr("refused: nothing was written");
    }
    if (status == QLatin1String("declined")) {
        return CertificateText::tr("declined: nothing was written");
    }
    return CertificateText::tr("failed");
}

QString FreeSpaceSection(const QJsonObject& line) {
    const auto bytes = [&](const char* key) {
        return ByteCount(line.value(QLatin1String(key)).toInteger());
    };
    const QJsonObject outcome = line.value(QStringLiteral("outcome")).toObject();
    QString status = WipeStatusText(Field(outcome, "status"));
    if (!Field(outcome, "error").isEmpty()) {
        status += QStringLiteral(": ") + Field(outcome, "error");
    }
    QString html = QString::fromLatin1(kTable);
    html += Row(CertificateText::tr("Folder"), Field(line, "path"));
    html += Row(CertificateText::tr("Storage"), DiskText(line));
    html += Row(CertificateText::tr("Outcome"), status);
    html += Row(CertificateText::tr("Free before"), bytes("free_before"));
    html += Row(CertificateText::tr("Overwritten and flushed"), bytes("bytes_overwritten"));
    html += Row(CertificateText::tr("Free when full, not reached"), bytes("free_when_full"));
    html +=
        Row(CertificateText::tr("Of that, the superuser's reserve"), bytes("reserved_not_reached"));
    html += Row(CertificateText::tr("Free after"), bytes("free_after"));
    html += Row(CertificateText::tr("Started"), Field(line, "started"));
    html += Row(CertificateText::tr("Ended"), Field(line, "ended"));
    return html + QStringLiteral("</table>\n");
}

QString SummarySection(const std::vector<QJsonObject>& records, std::map<QString, int>& counts) {
    qint64 bytes = 0;
    qint64 checked = 0;
    qint64 total = 0;
    for (const QJsonObject& line : records) {
        ++counts[VerdictOf(line)];
        bytes += line.value(QStringLiteral("size")).toInteger();
        const QJsonObject verification = line.value(QStringLiteral("verification")).toObject();
        checked += verification.value(QStringLiteral("bytes_checked")).toInteger();
        total += verification.value(QStringLiteral("bytes_total")).toInteger();
    }
    QString html = QString::fromLatin1(kTable);
    html += Row(CertificateText::tr("Files"), QLocale().toString(qlonglong(records.size())));
    for (const char* verdict : {"verified-on-device", "read-back", "moved", "not-overwritten",
                                "unverifiable", "failed"}) {
        const auto found = counts.find(QLatin1String(verdict));
        if (found != counts.end()) {
            html += Row(VerdictText(found->first), QLocale().toString(found->second));
        }
    }
    html += Row(CertificateText::tr("Size of the files"), ByteCount(bytes));
    html += Row(CertificateText::tr("Bytes checked"), Coverage(checked, total));
    return html + QStringLiteral("</table>\n");
}

QString RunSection(const QJsonObject& closing) {
    QString html;
    html += (QStringLiteral("<h2>%1</h2>\n") + QString::fromLatin1(kTable))
                .arg(Escaped(CertificateText::tr("The run")));
    // untranslated: the program's name
    html += Row(CertificateText::tr("Tool"), QStringLiteral("Tarnex ") + Field(closing, "version"));
    html += Row(CertificateText::tr("What was deleted"), KindText(Field(closing, "kind")));
    html += Row(CertificateText::tr("Run by"),
                CertificateText::tr("%1 (user id %2)")
                    .arg(OrUnknown(Field(closing, "user")), OrUnknown(Field(closing, "uid"))));
    html += Row(CertificateText::tr("On the host"), OrUnknown(Field(closing, "host")));
    html += Row(CertificateText::tr("Started"), Field(closing, "started"));
    html += Row(CertificateText::tr("Ended"), Field(closing, "ended"));
    html += Row(CertificateText::tr("Method"), MethodText(closing));
    html += QStringLiteral("</table>\n");

    return html;
}

// The report's file, its hash and its signature: the paper points to the
// file that proves it.
QString ReportSection(const ReportCheck& check, const std::string& report_path,
                      const SignatureCheck& signature) {
    QString html;
    html += (QStringLiteral("<h2>%1</h2>\n") + QString::fromLatin1(kTable))
                .arg(Escaped(CertificateText::tr("The report")));
    html += Row(CertificateText::tr("File"), DisplayText(report_path));
    html += CodeRow(CertificateText::tr("SHA-256"), QString::fromStdString(check.sha256));
    QString signed_by;
    if (!signature.good && QFile::exists(QFile::decodeName(SignatureFileOf(report_path).c_str()))) {
        signed_by = CertificateText::tr("%1 is there, but is no good signature of this report")
                        .arg(DisplayText(SignatureFileOf(report_path)));
    } else if (signature.good) {
        signed_by = CertificateText::tr("signed with the %1 key, in %2")
                        .arg(signature.fingerprint, DisplayText(SignatureFileOf(report_path)));
    } else {
        signed_by = CertificateText::tr("not signed");
    }
    html += Row(CertificateText::tr("Signature"), signed_by);
    html += Row(CertificateText::tr("To check it"),
                CertificateText::tr("tarnex --check-report --signer=ALLOWED_SIGNERS -- %1")
                    .arg(DisplayText(report_path)));
    html += QStringLiteral("</table>\n");

    return html;
}

QString FilesSection(const std::vector<QJsonObject>& records) {
    if (records.empty()) {
        return {};
    }
    QString html;
    html +=
        (QStringLiteral("<h2>%1</h2>\n") + QString::fromLatin1(kTable) +
         QString::fromLatin1(kFilesHead))
            .arg(Escaped(CertificateText::tr("The files")), Escaped(CertificateText::tr("File")),
                 Escaped(CertificateText::tr("Size")), Escaped(CertificateText::tr("Verdict")),
                 Escaped(CertificateText::tr("Bytes checked")));
    int number = 0;
    for (const QJsonObject& line : records) {
        html += FileRow(line, ++number);
    }
    html += QStringLiteral("</tbody></table>\n");
    return html;
}

}  // namespace

QString CertificateHtml(const ReportCheck& check, const std::string& report_path,
                        const SignatureCheck& signature) {
    const QJsonObject closing = check.lines.back();
    const std::vector<QJsonObject> records(check.lines.begin(), check.lines.end() - 1);
    const bool free_space = Field(closing, "kind") == QLatin1String("free-space");
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                       "<title>%2</title><style>\n%3</style></head><body>\n")
                       .arg(Escaped(QLocale().bcp47Name()),
                            Escaped(CertificateText::tr("Certificate of deletion")),
                            QString::fromLatin1(kStyle));
    html += QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n")
                .arg(Escaped(CertificateText::tr("Certificate of deletion")),
                     Escaped(CertificateText::tr(
                         "What Tarnex did and what its verification proved, as its "
                         "report records it. It claims compliance with no "
                         "standard.")));

    html += RunSection(closing);
    html += ReportSection(check, report_path, signature);
    std::map<QString, int> counts;
    if (free_space) {
        html += QStringLiteral("<h2>%1</h2>\n").arg(Escaped(CertificateText::tr("The free space")));
        for (const QJsonObject& line : records) {
            html += FreeSpaceSection(line);
        }
    } else {
        html += QStringLiteral("<h2>%1</h2>\n").arg(Escaped(CertificateText::tr("Summary")));
        html += SummarySection(records, counts);
    }

    html += QStringLiteral("<h2>%1</h2>\n<ul>\n")
                .arg(Escaped(CertificateText::tr("What this does not reach")));
    for (const QString& limit : NotReached(records, counts, free_space)) {
        html += QStringLiteral("<li>%1</li>\n").arg(Escaped(limit));
    }
    html += QStringLiteral("</ul>\n");

    if (!free_space) {
        html += FilesSection(records);
    }
    return html + QStringLiteral("</body></html>\n");
}

namespace {

// The paper of the user's region: Letter where inches are, A4 elsewhere.
QPageSize Paper() {
    const QLocale::MeasurementSystem system = QLocale().measurementSystem();
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Laid out in memory, so that the file is written, and its failure told, as
// the HTML's is.
QByteArray PdfOf(const QString& html) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(Paper(), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    writer.setTitle(CertificateText::tr("Certificate of deletion"));
    writer.setCreator(QStringLiteral("Tarnex"));
    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.print(&writer);
    return buffer.data();
}

}  // namespace

int RunCertificate(const std::string& report, const std::string& output, std::ostream& out,
                   std::ostream& err) {
    const auto print = &PrintLine;
    const std::optional<ReportCheck> read = ReadCheckedReport(report, err);
    if (!read) {
        return 2;
    }
    const ReportCheck& check = *read;
    if (!check.whole()) {
        print(err, CertificateText::tr("tarnex: %1 is not whole, so no certificate was written: %2")
                       .arg(DisplayText(report), ReportProblemText(check)));
        return 1;
    }
    const QString html = CertificateHtml(check, report, CheckSignature(report, {}));
    if (output.empty()) {
        out << html.toStdString() << std::flush;
        return out ? 0 : 2;
    }
    const QString name = QFile::decodeName(QByteArray::fromStdString(output));
    const QByteArray document =
        name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? PdfOf(html) : html.toUtf8();
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(document) != document.size() || !file.flush()) {
        print(err, CertificateText::tr("tarnex: cannot write the certificate %1: %2")
                       .arg(DisplayText(output), file.errorString()));
        return 2;
    }
    return 0;
}

QString SaveCertificate(const std::string& report, const std::string& certificate) {
    const std::string report_path =
        std::filesystem::path(certificate).replace_extension(".jsonl").string();
    // O_EXCL: a report of that name already there is another run's.
    QFile file(QFile::decodeName(QByteArray::fromStdString(report_path)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file.write(report.data(), qint64(report.size())) != qint64(report.size()) ||
        !file.flush()) {
        return CertificateText::tr("The report %1 cannot be written: %2")
            .arg(DisplayText(report_path), file.errorString());
    }
    file.close();
    std::ostringstream out, err;
    if (RunCertificate(report_path, certificate, out, err) != 0) {
        return QString::fromLocal8Bit(err.str()).trimmed();
    }
    return {};
}

}  // namespace tarnex
