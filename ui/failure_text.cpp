#include "ui/failure_text.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "ui/storage_findings.h"

namespace tarnex {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FailureText", text);
}

QString FileTypeReason(unsigned type) {
    switch (type) {
        case S_IFDIR:
            return Tr("The name is a directory; only plain files are deleted.");
        case S_IFLNK:
            return Tr(
                "The name is a symbolic link; only plain files are deleted, never through "
                "a link.");
        case S_IFIFO:
            return Tr("The name is a FIFO (a named pipe); only plain files are deleted.");
        case S_IFSOCK:
            return Tr("The name is a socket; only plain files are deleted.");
        case S_IFCHR:
        case S_IFBLK:
            return Tr("The name is a device; only plain files are deleted.");
        default:
            return Tr("The name is not a plain file; only plain files are deleted.");
    }
}

QString FactReason(const FileError& error) {
    switch (error.fact()) {
        case FailureFact::kSystemError:
            return error.system_error() != 0 ? SystemErrorReason(error.system_error()) : QString();
        case FailureFact::kNotRegularFile:
            return FileTypeReason(error.file_type());
        case FailureFact::kNameTakenOver:
            return Tr("Another program moved or replaced the file meanwhile.");
        case FailureFact::kWroteNothing:
            return Tr("The disk took no more data.");
        case FailureFact::kNotAName:
            return Tr("The path is too long, or does not end in the name of a file.");
        case FailureFact::kSavedOver:
            return Tr(
                "Another program saved a new file under the file's name while it was being "
                "deleted; that new file was left as it is.");
        case FailureFact::kStrayRename:
            return Tr(
                "Another program saved a new file under the file's name while it was being "
                "deleted, and that new file was renamed to ~~~~~~~~.~~~ or ~ by mistake and "
                "could not be given its name back.");
        case FailureFact::kOtherEntryErased:
            return Tr(
                "Another program put a file of its own under the temporary name, and that file "
                "was erased instead.");
        case FailureFact::kCannotDelete:
            return error.refusal() ? RefusalReason(*error.refusal()) : QString();
        case FailureFact::kNoSafeRename:
            return Tr(
                "The file system can rename the file only by replacing whatever has the new "
                "name, and cannot give it a second name either; so as not to replace another "
                "program's file, it was not renamed.");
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
            return Tr("It happened while the file's directory was opened.");
        case DeleteStep::kLook:
            return Tr("It happened while the file was looked up.");
        case DeleteStep::kOpenForWriting:
            return Tr("It happened while the file was opened for writing.");
        case DeleteStep::kRename:
            return Tr("It happened while the file was renamed to a temporary name.");
        case DeleteStep::kOverwrite:
            return Tr("It happened while the file was overwritten.");
        case DeleteStep::kTruncate:
            return Tr("It happened while the file was cut to zero length.");
        case DeleteStep::kErase:
            return Tr("It happened while the file was erased.");
        case DeleteStep::kCleanUp:
            return Tr("It happened while the temporary name ~ was cleaned up.");
        case DeleteStep::kJournal:
            return Tr("It happened while the journal of deletes under way was read or written.");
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
        parts << Tr(
            "The file's owner may now read and write it: its permissions could not be set "
            "back.");
    }
    if ((error.mode_before() & ~error.mode_after() & S_ISGID) != 0) {
        parts << Tr(
            "The file has lost its set-group-ID bit, which the system removes when a user "
            "outside the file's group changes its permissions.");
    }
    if (parts.isEmpty() && !said) {
        parts << Tr("The file's permissions could not be set back as they were.");
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QString SystemErrorMessage(int errno_value) {
    return QString::fromStdString(FileErrorFromErrno(errno_value).what());
}

QString SystemErrorReason(int errno_value) {
    switch (errno_value) {
        case ENOENT:
            return Tr("The file, or a directory on its path, does not exist.");
        case ENOTDIR:
            return Tr("A name on the path is not a directory.");
        case ENAMETOOLONG:
            return Tr("The name or the path is too long.");
        case EINVAL:
            return Tr("The file system refused the request as invalid.");
        case EMFILE:
            return Tr("This program has too many files open.");
        case ENFILE:
            return Tr("The system has too many files open.");
        case EACCES:
            return Tr("You do not have permission for the file or its directory.");
        case EPERM:
            return Tr(
                "The system does not permit it: the file or its directory may be immutable "
                "or append-only, or belong to another user.");
        case EEXIST:
            return Tr("Another file already has one of the temporary names (~~~~~~~~.~~~ or ~).");
        case EROFS:
            return Tr("The file system is mounted read-only.");
        case EISDIR:
            return Tr("The name is a directory.");
        case ELOOP:
            return Tr("The name is a symbolic link, or the path has too many of them.");
        case ENOTEMPTY:
            return Tr("The directory is not empty.");
        case ENODEV:
        case ENXIO:
            return Tr("The device is not there or not ready.");
        case EXDEV:
            return Tr("The names are on different file systems.");
        case EBUSY:
            return Tr("The file or its device is in use.");
        case ETXTBSY:
            return Tr("The file is a program that is running.");
        case ENOSPC:
            return Tr("The disk is full.");
        case EDQUOT:
            return Tr("Your disk quota is used up.");
        case EFBIG:
            return Tr("The file is too large for the file system.");
        case EIO:
            return Tr("The disk reported an input/output error.");
        case EAGAIN:
            return Tr("Another program holds a lock or lease on the file.");
        case ENOMEM:
            return Tr("The system is out of memory.");
        case ESTALE:
            return Tr("The file's handle on the network file system is no longer valid.");
        case ENOTSUP:
            return Tr("The file system does not support this operation.");
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTUNREACH:
        case EHOSTDOWN:
        case ETIMEDOUT:
        case ECONNRESET:
        case ECONNREFUSED:
            return Tr("The network file system could not be reached.");
        default:
            return Tr("The system reported error %1 (%2).")
                .arg(errno_value)
                .arg(QString::fromLocal8Bit(std::strerror(errno_value)));
    }
}

// Joins cause and step with a space. ETXTBSY while opening for writing gives "The file is a
// program that is running. It happened while the file was opened for writing."
QString FailureReason(const FileError& error) {
    const QString reason = FactReason(error);
    const QString step = StepSentence(error.step());
    // With one of the two missing the other is returned alone; with both missing `step` is
    // returned, which is empty then.
    if (reason.isEmpty() || step.isEmpty()) {
        return reason.isEmpty() ? step : reason;
    }
    return reason + QLatin1Char(' ') + step;
}

QString FailureDetails(const FileError& error) {
    QStringList lines;
    for (const QString& line :
         {FailureReason(error), QString::fromStdString(FileStateSentence(error.state())),
          ModeSentence(error)}) {
        if (!line.isEmpty()) {
            lines.push_back(line);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tarnex
