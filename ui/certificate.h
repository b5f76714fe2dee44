// The certificate: a report, once its chain shows it whole, rendered as a
// document a person can read, print and file. It says what was done and
// what was proven, file by file, and what no overwrite reaches; it claims
// nothing the report does not hold.
#pragma once

#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/report_chain.h"
#include "app/report_check.h"
#include "app/report_signature.h"

namespace tarnex {

// The document as one HTML file, its styles within, for `check` (whole) of
// the report `report_path`; `signature` as CheckSignature found it.
QString CertificateHtml(const ReportCheck& check, const std::string& report_path,
                        const SignatureCheck& signature);

// --certificate: the HTML on `out` when `output` is empty, else into
// `output`, a PDF when it ends in .pdf (which needs a QGuiApplication).
// 0 when written, 1 when the report is not whole or not a report, 2 when a
// file cannot be read or written.
int RunCertificate(const std::string& report, const std::string& output, std::ostream& out,
                   std::ostream& err);

// Writes `report` beside `certificate`, as its name with .jsonl for its
// extension and never over a file of that name, then the certificate of it
// (.pdf or .html, as its name ends). Empty when done, else why not.
QString SaveCertificate(const std::string& report, const std::string& certificate);

}  // namespace tarnex
