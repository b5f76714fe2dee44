// A report's signature: OpenSSH's ssh-keygen signs and checks it, in a
// namespace of this program's own so that no signature made for another
// purpose (a commit, a file) can pass for a report's. The signature of
// REPORT is REPORT.sig beside it.
#pragma once

#include <QString>
#include <string>

namespace tarnex {

inline constexpr char kReportSignatureNamespace[] = "tarnex-report@example.org";

std::string SignatureFileOf(const std::string& report);

// Signs `report` with the private key `key` (or a public key whose private
// half the agent holds) into SignatureFileOf(report). Empty when done, else
// why not.
QString SignReport(const std::string& report, const std::string& key);

// Empty when `key` can be read, else why not: asked before a run, so that a
// key that cannot sign stops the command while nothing has changed.
QString KeyProblem(const std::string& key);

struct SignatureCheck {
    bool good = false;
    QString principal;    // who, by the allowed signers; empty unchecked
    QString fingerprint;  // "SHA256:…" of the key, when the signature is good
    QString error;        // why it is not good
};

// With `allowed_signers` empty, only whether the signature is good for the
// report and the key it names; else also who of the allowed signers made it.
SignatureCheck CheckSignature(const std::string& report, const std::string& allowed_signers);

}  // namespace tarnex
