#include "app/texts/failure_text.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "app/texts/storage_findings.h"
#include "core/file_state.h"

namespace tarnex {
namespace {

class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)
};

QString FileTypeReason(unsigned type) {
    switch (type) {
        case S_IFDIR:
            return FailureText::tr("The name is a directory; only plain files are deleted.");
        case S_IFLNK:
            return FailureText::tr(
                "The name is a symbolic link; only plain files are deleted, never through "
                "a link.");
        case S_IFIFO:
            return FailureText::tr(
                "The name is a FIFO (a named pipe); only plain files are deleted.");
        case S_IFSOCK:
            return FailureText::tr("The name is a socket; only plain files are deleted.");
        case S_IFCHR:
        case S_IFBLK:
            return FailureText::tr("The name is a device; only plain files are deleted.");
        default:
            return FailureText::tr("The name is not a plain file; only plain files are deleted.");
    }
}

QString FactReason(const FileError& error) {
    switch (error.fact()) {
        case FailureFact::kSystemError:
            return error.system_error() != 0 ? SystemErrorReason(error.system_error()) : QString();
        case FailureFact::kNotRegularFile:
            return FileTypeReason(error.file_type());
        case FailureFact::kNameTakenOver:
            return FailureText::tr("Another program moved or replaced the file meanwhile.");
        case FailureFact::kWroteNothing:
            return FailureText::tr("The disk took no more data.");
        case FailureFact::kNotAName:
            return FailureText::tr("The path is too long, or does not end in the name of a file.");
        case FailureFact::kSavedOver:
            return FailureText::tr(
                "Another program saved a new file under the file's name while it was being "
                "deleted; that new file was left as it is.");
        case FailureFact::kStrayRename:
            return FailureText::tr(
                "Another program saved a new file under the file's name while it was being "
                "deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and "
                "could not be given its name back.");
        case FailureFact::kOtherEntryErased:
            return FailureText::tr(
                "Another program put a file of its own under the temporary name, and that file "
                "was erased instead.");
        case FailureFact::kNotTheFileConfirmed:
            return FailureText::tr(
                "The name now holds another file than the one confirmed: another program "
                "replaced or moved the file after the delete was confirmed. What the name holds "
                "now was left as it is.");
        case FailureFact::kCannotDelete:
            return error.refusal() ? RefusalReason(*error.refusal()) : QString();
        case FailureFact::kNewEntries:
            return FailureText::tr(
                "New entries appeared in this folder while it was being deleted: another "
                "program put them there, and they were left as they are, with the folder.");
        case FailureFact::kMountPoint:
            return FailureText::tr(
                "Something is mounted on this name (another file system, or a bind mount of a "
                "folder or a file); a delete never crosses into it.");
        case FailureFact::kNoSafeRename:
            return FailureText::tr(
                "The file system can rename the file only by replacing whatever has the new "
                "name, and cannot give it a second name either; so as not to replace another "
                "program's file, it was not renamed.");
        case FailureFact::kKeptGrowing:
            return FailureText::tr(
                "Another program kept writing to the file while it was overwritten; so as not "
                "to cut it with that program's data still on the disk, it was left under the "
                "temporary name. Close that program and delete the file again.");
    }
    return {};
}

// Empty where the step adds nothing to the reason.
QString StepSentence(DeleteStep step) {
    switch (step) {
        case DeleteStep::kNone:
        case DeleteStep::kName:
            return {};
        case DeleteStep::kOpenDirectory:
            return FailureText::tr("It happened while the file's directory was opened.");
        case DeleteStep::kLook:
            return FailureText::tr("It happened while the file was looked up.");
        case DeleteStep::kOpenForWriting:
            return FailureText::tr("It happened while the file was opened for writing.");
        case DeleteStep::kRename:
            return FailureText::tr("It happened while the file was renamed to a temporary name.");
        case DeleteStep::kOverwrite:
            return FailureText::tr("It happened while the file was overwritten.");
        case DeleteStep::kTruncate:
            return FailureText::tr("It happened while the file was cut to zero length.");
        case DeleteStep::kErase:
            return FailureText::tr("It happened while the file was erased.");
        case DeleteStep::kCleanUp:
            return FailureText::tr("It happened while the temporary name ~ was cleaned up.");
        case DeleteStep::kJournal:
            return FailureText::tr(
                "It happened while the journal of deletes under way was read or written.");
    }
    return {};
}

// Empty when the failure left the permissions as they were.
QString ModeSentence(const FileError& error) {
    if (!error.mode_changed()) {
        return {};
    }
    QStringList parts;
    const unsigned owner = S_IRUSR | S_IWUSR;
    const bool widened = (error.mode_after() & ~error.mode_before() & owner) != 0;
    // The state's own sentence says that much already.
    const bool said = widened && error.state() == FileState::kModeWidened;
    if (widened && !said) {
        parts << FailureText::tr(
            "The file's owner may now read and write it: its permissions could not be set "
            "back.");
    }
    if ((error.mode_before() & ~error.mode_after() & S_ISGID) != 0) {
        parts << FailureText::tr(
            "The file has lost its set-group-ID bit, which the system removes when a user "
            "outside the file's group changes its permissions.");
    }
    if (parts.isEmpty() && !said) {
        parts << FailureText::tr("The file's permissions could not be set back as they were.");
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString TableMessage(int code) {
    switch (code) {
        case error_code::kFileNotFound:
            return FailureText::tr("File not found");
        case error_code::kInvalidFilename:
            return FailureText::tr("Invalid filename");
        case error_code::kTooManyOpenFiles:
            return FailureText::tr("Too many open files");
        case error_code::kAccessDenied:
            return FailureText::tr("File access denied");
        case error_code::kInvalidDrive:
            return FailureText::tr("Invalid drive");
        case error_code::kReadBeyondEnd:
            return FailureText::tr("Read beyond end of file");
        case error_code::kDiskFull:
            return FailureText::tr("Disk full");
        case error_code::kInvalidNumericInput:
            return FailureText::tr("Invalid numeric input");
        default:
            //: %1 is the error's number.
            return FailureText::tr("I/O error %1").arg(code);
    }
}

QString FailureMessage(const FileError& error) {
    // A message made anew (naming the file of a run, say) was made in the
    // user's language already; only the table's own words are the core's.
    if (error.what() != FileErrorMessage(error.code())) {
        return QString::fromLocal8Bit(error.what());
    }
    return TableMessage(error.code());
}

QString SystemErrorMessage(int errno_value) {
    return FailureMessage(FileErrorFromErrno(errno_value));
}

QString FileStateText(FileState state) {
    // The sentences are the state table's, marked there for the translators.
    const std::string sentence(RowOf(state).sentence);
    if (sentence.empty()) {
        return {};
    }
    return QCoreApplication::translate("FailureText", sentence.c_str());
}

QString SystemErrorReason(int errno_value) {
    switch (errno_value) {
        case ENOENT:
            return FailureText::tr("The file, or a directory on its path, does not exist.");
        case ENOTDIR:
            return FailureText::tr("A name on the path is not a directory.");
        case ENAMETOOLONG:
            return FailureText::tr("The name or the path is too long.");
        case EINVAL:
            return FailureText::tr("The file system refused the request as invalid.");
        case EMFILE:
            return FailureText::tr("This program has too many files open.");
        case ENFILE:
            return FailureText::tr("The system has too many files open.");
        case EACCES:
            return FailureText::tr("You do not have permission for the file or its directory.");
        case EPERM:
            return FailureText::tr(
                "The system does not permit it: the file or its directory may be immutable "
                "or append-only, or belong to another user.");
        case EEXIST:
            return FailureText::tr(
                "Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).");
        case EROFS:
            return FailureText::tr("The file system is mounted read-only.");
        case EISDIR:
            return FailureText::tr("The name is a directory.");
        case ELOOP:
            return FailureText::tr(
                "The name is a symbolic link, or the path has too many of them.");
        case ENOTEMPTY:
            return FailureText::tr("The directory is not empty.");
        case ENODEV:
        case ENXIO:
            return FailureText::tr("The device is not there or not ready.");
        case EXDEV:
            return FailureText::tr("The names are on different file systems.");
        case EBUSY:
            return FailureText::tr("The file or its device is in use.");
        case ETXTBSY:
            return FailureText::tr("The file is a program that is running.");
        case ENOSPC:
            return FailureText::tr("The disk is full.");
        case EDQUOT:
            return FailureText::tr("Your disk quota is used up.");
        case EFBIG:
            return FailureText::tr("The file is too large for the file system.");
        case EIO:
            return FailureText::tr("The disk reported an input/output error.");
        case EAGAIN:
            return FailureText::tr("Another program holds a lock or lease on the file.");
        case ENOMEM:
            return FailureText::tr("The system is out of memory.");
        case ESTALE:
            return FailureText::tr(
                "The file's handle on the network file system is no longer valid.");
        case ENOTSUP:
            return FailureText::tr("The file system does not support this operation.");
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTUNREACH:
        case EHOSTDOWN:
        case ETIMEDOUT:
        case ECONNRESET:
        case ECONNREFUSED:
            return FailureText::tr("The network file system could not be reached.");
        default:
            return FailureText::tr("The system reported error %1 (%2).")
                .arg(errno_value)
                .arg(QString::fromLocal8Bit(std::strerror(errno_value)));
    }
}

QString FailureReason(const FileError& error) {
    const QString reason = FactReason(error);
    const QString step = StepSentence(error.step());
    if (reason.isEmpty() || step.isEmpty()) {
        return reason.isEmpty() ? step : reason;
    }
    return reason + QLatin1Char(' ') + step;
}

QString FailureDetails(const FileError& error) {
    QStringList lines;
    for (const QString& line :
         {FailureReason(error), FileStateText(error.state()), ModeSentence(error)}) {
        if (!line.isEmpty()) {
            lines.push_back(line);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString CheckedFailureDetails(const FileError& error, const std::vector<Finding>& found,
                              bool one_of_several) {
    QString reason = FailureReason(error);
    // The system says only that it refused; the check said why, before.
    if (error.fact() == FailureFact::kSystemError) {
        for (const Finding& finding : found) {
            if (finding.kind == FindingKind::kCannotDelete) {
                const QString step = StepSentence(error.step());
                reason = RefusalReason(finding.refusal) +
                         (step.isEmpty() ? QString() : QLatin1Char(' ') + step);
                break;
            }
        }
    }
    QString state = FileStateText(error.state());
    if (one_of_several && error.state() == FileState::kUnchanged) {
        state = FailureText::tr("This file was left as it was.");
    }
    QStringList lines;
    for (const QString& line : {reason, state, ModeSentence(error)}) {
        if (!line.isEmpty()) {
            lines.push_back(line);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tarnex
