#include "app/report_signature.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "app/display_text.h"

namespace tarnex {
namespace {

class SignatureText {
    Q_DECLARE_TR_FUNCTIONS(ReportSignature)
};

QString Local(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

struct Outcome {
    bool ran = false;
    int code = -1;
    QString out;
    QString err;
};

// ssh-keygen without a shell, its arguments as they are; `in` and `out`
// files for its standard input and output where given.
Outcome SshKeygen(const QStringList& arguments, const std::string& in = {},
                  const std::string& out = {}) {
    QProcess process;
    if (!in.empty()) {
        process.setStandardInputFile(Local(in));
    }
    if (!out.empty()) {
        process.setStandardOutputFile(Local(out), QIODevice::Truncate);
    }
    process.start(QStringLiteral("ssh-keygen"), arguments);
    Outcome outcome;
    if (!process.waitForStarted(-1)) {
        outcome.err = SignatureText::tr(
                          "cannot run ssh-keygen: %1 (the package openssh-client "
                          "has it)")
                          .arg(process.errorString());
        return outcome;
    }
    process.waitForFinished(-1);
    outcome.ran = process.exitStatus() == QProcess::NormalExit;
    outcome.code = process.exitCode();
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return outcome;
}

QString Fingerprint(const QString& text) {
    // ssh-keygen's words, read here: "... with ED25519 key SHA256:...".
    static const QRegularExpression kKey(QString::fromLatin1(R"((\S+) key (SHA256:\S+))"));
    const QRegularExpressionMatch match = kKey.match(text);
    return match.hasMatch() ? match.captured(1) + QLatin1Char(' ') + match.captured(2) : QString();
}

QString Failed(const Outcome& outcome) {
    return outcome.err.isEmpty() ? SignatureText::tr("ssh-keygen ended with %1").arg(outcome.code)
                                 : DisplayText(outcome.err.toStdString());
}

}  // namespace

std::string SignatureFileOf(const std::string& report) {
    return report + ".sig";
}

QString KeyProblem(const std::string& key) {
    QFile file(Local(key));
    if (!file.open(QIODevice::ReadOnly)) {
        return SignatureText::tr("cannot read the key %1: %2")
            .arg(DisplayText(key), file.errorString());
    }
    return {};
}

QString SignReport(const std::string& report, const std::string& key) {
    // Signed from standard input to standard output, so that the signature
    // of an earlier report of that name is replaced without a question.
    const Outcome outcome = SshKeygen(
        {QStringLiteral("-q"), QStringLiteral("-Y"), QStringLiteral("sign"), QStringLiteral("-f"),
         Local(key), QStringLiteral("-n"), QString::fromLatin1(kReportSignatureNamespace)},
        report, SignatureFileOf(report));
    if (outcome.ran && outcome.code == 0) {
        return {};
    }
    QFile::remove(Local(SignatureFileOf(report)));
    return SignatureText::tr("cannot sign the report %1 with %2: %3")
        .arg(DisplayText(report), DisplayText(key), Failed(outcome));
}

SignatureCheck CheckSignature(const std::string& report, const std::string& allowed_signers) {
    SignatureCheck check;
    const QString signature = Local(SignatureFileOf(report));
    const QString ns = QString::fromLatin1(kReportSignatureNamespace);
    if (!QFile::exists(signature)) {
        check.error = SignatureText::tr("the report is not signed: there is no %1")
                          .arg(DisplayText(SignatureFileOf(report)));
        return check;
    }
    if (allowed_signers.empty()) {
        const Outcome outcome =
            SshKeygen({QStringLiteral("-Y"), QStringLiteral("check-novalidate"),
                       QStringLiteral("-n"), ns, QStringLiteral("-s"), signature},
                      report);
        check.good = outcome.ran && outcome.code == 0;
        check.fingerprint = check.good ? Fingerprint(outcome.out) : QString();
        check.error = check.good ? QString() : Failed(outcome);
        return check;
    }
    const Outcome found =
        SshKeygen({QStringLiteral("-Y"), QStringLiteral("find-principals"), QStringLiteral("-s"),
                   signature, QStringLiteral("-f"), Local(allowed_signers)});
    if (!found.ran || found.code != 0 || found.out.isEmpty()) {
        check.error = SignatureText::tr("no key of %1 made the signature %2")
                          .arg(DisplayText(allowed_signers), DisplayText(SignatureFileOf(report)));
        return check;
    }
    // One key may stand for several principals; the first names it.
    const QString principal = found.out.section(QLatin1Char('\n'), 0, 0).trimmed();
    const Outcome verified =
        SshKeygen({QStringLiteral("-Y"), QStringLiteral("verify"), QStringLiteral("-f"),
                   Local(allowed_signers), QStringLiteral("-I"), principal, QStringLiteral("-n"),
                   ns, QStringLiteral("-s"), signature},
                  report);
    check.good = verified.ran && verified.code == 0;
    if (check.good) {
        check.principal = principal;
        check.fingerprint = Fingerprint(verified.out);
    } else {
        check.error = SignatureText::tr("the signature %1 does not match the report: %2")
                          .arg(DisplayText(SignatureFileOf(report)), Failed(verified));
    }
    return check;
}

}  // namespace tarnex
