#include "app/texts/verdict_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "app/display_text.h"
#include "app/texts/delete_texts.h"
#include "core/path.h"

namespace tarnex {
namespace {

class VerdictText {
    Q_DECLARE_TR_FUNCTIONS(VerdictText)
};

// Lines a warning lists in full before it only counts the rest.
constexpr std::size_t kListedFiles = 10;
// The outcome of a run names this many files, one a line.
constexpr std::size_t kOutcomeFiles = 200;

QString Name(const FileVerdict& file) {
    return DisplayText(BaseName(file.path));
}

bool Verified(const Verification& v) {
    return v.verdict == Verdict::kVerifiedOnDevice || v.verdict == Verdict::kReadBack;
}

// The storage check's kinds that foretell old contents left on the disk.
bool ForetellsLeftovers(FindingKind kind) {
    return kind == FindingKind::kCopyOnWrite || kind == FindingKind::kOverlay ||
           kind == FindingKind::kSharedExtents || kind == FindingKind::kNetwork ||
           kind == FindingKind::kInlineData;
}

// The kinds that told the user before the delete why a check could not be made.
bool ExplainsUnverifiable(FindingKind kind) {
    return ForetellsLeftovers(kind) || kind == FindingKind::kMemory;
}

QString ReasonText(const Verification& v) {
    QString text;
    switch (v.reason) {
        case VerifyReason::kNone:
            break;
        case VerifyReason::kNotReached:
            text = VerdictText::tr("the delete stopped before the overwrite reached the disk");
            break;
        case VerifyReason::kNoBlockMap:
            text = VerdictText::tr("the file system does not tell where files are stored");
            break;
        case VerifyReason::kOutOfReach:
            text = VerdictText::tr(
                "the file system is on a network, in a program or over another file "
                "system, out of reach of a check");
            break;
        case VerifyReason::kExtentsMoved:
            text = VerdictText::tr("the file system wrote the overwrite to other blocks");
            break;
        case VerifyReason::kSharedExtent:
            text = VerdictText::tr("its blocks are shared with another file");
            break;
        case VerifyReason::kEncoded:
            text = VerdictText::tr("the file system stores it compressed or encoded");
            break;
        case VerifyReason::kInline:
            text = VerdictText::tr("the file system keeps it among its own records");
            break;
        case VerifyReason::kNotAligned:
            text = VerdictText::tr("the file system packs it with other data");
            break;
        case VerifyReason::kUnknownPlace:
            text = VerdictText::tr("the file system does not tell where it is stored");
            break;
        case VerifyReason::kDelayedAllocation:
            text = VerdictText::tr("the file system had not yet placed it on the disk");
            break;
        case VerifyReason::kReadBackSkipped:
            text = VerdictText::tr("reading it back was turned off");
            break;
        case VerifyReason::kNoDirectRead:
            text = VerdictText::tr("neither the device nor the file could be read past the cache");
            break;
        case VerifyReason::kImageCache:
            text = VerdictText::tr(
                "the disk is an image file read through the system's cache, and the image "
                "could not be read past it");
            break;
        case VerifyReason::kJournalledData:
            text = VerdictText::tr(
                "the file system journals the file's data, so reading it back shows the "
                "system's cache, not the disk");
            break;
        case VerifyReason::kEncrypted:
            text = VerdictText::tr(
                "the file system encrypts it, so it was read back through the file, not from the "
                "device");
            break;
    }
    if (v.error != 0 && v.reason != VerifyReason::kNone) {
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(v.error)));
    }
    return text;
}

QString Where(const Verification& v) {
    return v.device.empty() ? VerdictText::tr("on the disk")
                            : VerdictText::tr("on %1").arg(DisplayText(v.device.native()));
}

// What one verdict leaves, in a sentence without the file's name.
QString LeftText(const Verification& v) {
    switch (v.verdict) {
        case Verdict::kMoved:
            return VerdictText::tr("the old contents may remain %1: %2.")
                .arg(Where(v), ReasonText(v));
        case Verdict::kNotOverwritten:
            return VerdictText::tr(
                       "%1 of %2 bytes read back %3 do not hold the overwrite: the old contents "
                       "may remain there.")
                .arg(v.bytes_not_overwritten)
                .arg(v.bytes_checked)
                .arg(Where(v));
        case Verdict::kUnverifiable:
            return VerdictText::tr("the overwrite could not be verified: %1.").arg(ReasonText(v));
        case Verdict::kVerifiedOnDevice:
        case Verdict::kReadBack:
            break;
    }
    return {};
}

// What the storage check foresaw, where the verdict says otherwise.
QString PredictionText(const FileVerdict& file) {
    QStringList kinds;
    for (const FindingKind kind : file.findings) {
        if (ForetellsLeftovers(kind)) {
            const auto name = FindingKindName(kind);
            kinds.push_back(QString::fromLatin1(name.data(), qsizetype(name.size())));
        }
    }
    const bool foretold = !kinds.isEmpty();
    if (foretold == file.verification.DataMayRemain()) {
        return {};
    }
    return foretold
               ? VerdictText::tr("The storage check had found: %1.")
                     .arg(kinds.join(QStringLiteral(", ")))
               : VerdictText::tr("The storage check had found nothing that keeps old contents.");
}

// Where a file's old contents may be left in the free blocks, for the
// free-space wipe to reach.
bool LeftInFreeSpace(const FileVerdict& file) {
    const bool copy_on_write = std::find(file.findings.begin(), file.findings.end(),
                                         FindingKind::kCopyOnWrite) != file.findings.end();
    return file.verification.verdict == Verdict::kMoved ||
           (copy_on_write && !Verified(file.verification));
}

}  // namespace

QString VerdictStatusText(const std::vector<FileVerdict>& files) {
    if (files.size() == 1) {
        const FileVerdict& file = files.front();
        // The share read goes last, where the label's elision in the middle
        // keeps it in sight beside the claim's first words.
        const QString sampled = SampledText(file.verification);
        const QString suffix = sampled.isEmpty() ? QString() : QLatin1Char(' ') + sampled;
        switch (file.verification.verdict) {
            case Verdict::kVerifiedOnDevice:
                return VerdictText::tr("Deleted and verified on the device: %1").arg(Name(file)) +
                       suffix;
            case Verdict::kReadBack:
                return VerdictText::tr("Deleted and read back from the drive: %1").arg(Name(file)) +
                       suffix;
            case Verdict::kMoved:
                return VerdictText::tr("Deleted, but the overwrite went elsewhere: %1")
                    .arg(Name(file));
            case Verdict::kNotOverwritten:
                return VerdictText::tr("Deleted, but not all overwritten: %1").arg(Name(file));
            case Verdict::kUnverifiable:
                return VerdictText::tr("Deleted, not verified: %1").arg(Name(file));
        }
    }
    const auto count = [&](Verdict verdict) {
        return std::count_if(files.begin(), files.end(), [&](const FileVerdict& f) {
            return f.verification.verdict == verdict;
        });
    };
    const struct {
        Verdict verdict;
        const char* text;
    } kParts[] = {
        {Verdict::kVerifiedOnDevice,
         QT_TRANSLATE_N_NOOP("VerdictText", "%n verified on the device")},
        {Verdict::kReadBack, QT_TRANSLATE_N_NOOP("VerdictText", "%n read back from the drive")},
        {Verdict::kMoved, QT_TRANSLATE_N_NOOP("VerdictText", "%n overwritten elsewhere")},
        {Verdict::kNotOverwritten, QT_TRANSLATE_N_NOOP("VerdictText", "%n not all overwritten")},
        {Verdict::kUnverifiable, QT_TRANSLATE_N_NOOP("VerdictText", "%n not verified")},
    };
    QStringList parts;
    for (const auto& part : kParts) {
        if (const auto n = count(part.verdict); n > 0) {
            parts.push_back(VerdictText::tr(part.text, nullptr, int(n)));
        }
    }
    QString text = VerdictText::tr("Deleted %1 files: %2")
                       .arg(files.size())
                       .arg(parts.join(QStringLiteral(", ")));
    // The share read of the proven files' old contents, all of them together.
    std::uint64_t checked = 0;
    std::uint64_t total = 0;
    for (const FileVerdict& file : files) {
        if (Verified(file.verification)) {
            checked += file.verification.bytes_checked;
            total += file.verification.bytes_total;
        }
    }
    if (const QString sampled = SampledText(checked, total); !sampled.isEmpty()) {
        text += QLatin1Char(' ') + sampled;
    }
    return text;
}

QString RunSummaryText(const RunCounts& counts, const std::vector<FileVerdict>& verdicts) {
    QStringList parts;
    if (counts.stopped) {
        parts << VerdictText::tr("Stopped", "the strip's summary of a run the user stopped");
    } else if (counts.interrupted) {
        parts << VerdictText::tr("Interrupted",
                                 "the strip's summary of a run whose process ended early");
    }
    parts << VerdictText::tr("%n deleted", "the strip's summary", int(counts.deleted));
    const struct {
        Verdict verdict;
        const char* text;
    } kParts[] = {
        {Verdict::kVerifiedOnDevice, QT_TRANSLATE_N_NOOP("VerdictText", "%n verified")},
        {Verdict::kReadBack, QT_TRANSLATE_N_NOOP("VerdictText", "%n read back")},
        {Verdict::kMoved, QT_TRANSLATE_N_NOOP("VerdictText", "%n moved")},
        {Verdict::kNotOverwritten, QT_TRANSLATE_N_NOOP("VerdictText", "%n not overwritten")},
        {Verdict::kUnverifiable, QT_TRANSLATE_N_NOOP("VerdictText", "%n not verified")},
    };
    for (const auto& part : kParts) {
        const auto n = std::count_if(verdicts.begin(), verdicts.end(), [&](const FileVerdict& f) {
            return f.verification.verdict == part.verdict;
        });
        if (n > 0) {
            parts << VerdictText::tr(part.text, nullptr, int(n));
        }
    }
    if (counts.failed > 0) {
        parts << VerdictText::tr("%n failed", "the strip's summary", int(counts.failed));
    }
    if (counts.left > 0) {
        parts << VerdictText::tr("%n left", "the strip's summary: files left as they were",
                                 int(counts.left));
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString VerdictOutcomeText(const std::vector<FileVerdict>& files) {
    QStringList lines{VerdictStatusText(files)};
    for (std::size_t i = 0; i < files.size() && i < kOutcomeFiles; ++i) {
        const FileVerdict& file = files[i];
        const Verification& v = file.verification;
        QString line;
        switch (v.verdict) {
            case Verdict::kVerifiedOnDevice:
                line = VerdictText::tr("%1: verified on the device").arg(Name(file));
                break;
            case Verdict::kReadBack:
                line = VerdictText::tr(
                           "%1: read back from the drive, which holds the overwrite where the "
                           "file's blocks are")
                           .arg(Name(file));
                break;
            case Verdict::kMoved:
            case Verdict::kNotOverwritten:
            case Verdict::kUnverifiable:
                line = VerdictText::tr("%1: %2", "a file's name and what its verdict leaves")
                           .arg(Name(file), LeftText(v));
                break;
        }
        if (const QString sampled = SampledText(v); !sampled.isEmpty()) {
            line += QLatin1Char(' ') + sampled;
        }
        lines << line;
    }
    if (files.size() > kOutcomeFiles) {
        lines << VerdictText::tr("and %1 more").arg(files.size() - kOutcomeFiles);
    }
    return lines.join(QLatin1Char('\n'));
}

QString SelectionText(std::size_t selected, std::size_t listed) {
    if (listed == 0) {
        return {};
    }
    return VerdictText::tr("%1 of %n files selected", nullptr, int(listed)).arg(selected);
}

bool VerdictNeedsWarning(const std::vector<FileVerdict>& files) {
    return std::any_of(files.begin(), files.end(), [](const FileVerdict& file) {
        return file.verification.DataMayRemain() ||
               (file.verification.verdict == Verdict::kUnverifiable &&
                std::none_of(file.findings.begin(), file.findings.end(), ExplainsUnverifiable));
    });
}

QString VerdictWarningText(const std::vector<FileVerdict>& files) {
    std::vector<const FileVerdict*> unproven;
    for (const FileVerdict& file : files) {
        if (!Verified(file.verification)) {
            unproven.push_back(&file);
        }
    }
    if (unproven.empty()) {
        return {};
    }
    if (files.size() == 1) {
        const FileVerdict& file = files.front();
        QString text =
            VerdictText::tr("%1 was deleted, but %2").arg(Name(file), LeftText(file.verification));
        if (const QString prediction = PredictionText(file); !prediction.isEmpty()) {
            text += QLatin1Char('\n') + prediction;
        }
        return text;
    }
    const auto remain = std::count_if(unproven.begin(), unproven.end(), [](const FileVerdict* f) {
        return f->verification.DataMayRemain();
    });
    const auto unverified = static_cast<std::ptrdiff_t>(unproven.size()) - remain;
    // Every file named here was deleted: what is in doubt is only what may
    // be left of its old contents.
    QString text = VerdictText::tr("All %n files were deleted.", nullptr, int(files.size()));
    if (remain > 0) {
        text += QLatin1Char(' ') +
                VerdictText::tr("For %n of them the old contents may still be on the disk", nullptr,
                                int(remain));
        if (unverified > 0) {
            text += VerdictText::tr("; %n more could not be verified", nullptr, int(unverified));
        }
    } else {
        text +=
            QLatin1Char(' ') + VerdictText::tr("For %n of them the overwrite could not be verified",
                                               nullptr, int(unverified));
    }
    text += QLatin1Char(':');
    for (std::size_t i = 0; i < unproven.size() && i < kListedFiles; ++i) {
        const FileVerdict& file = *unproven[i];
        text += QLatin1Char('\n') + Name(file) + QStringLiteral(": ") + LeftText(file.verification);
        if (const QString prediction = PredictionText(file); !prediction.isEmpty()) {
            text += QLatin1Char(' ') + prediction;
        }
    }
    if (unproven.size() > kListedFiles) {
        text +=
            QLatin1Char('\n') + VerdictText::tr("and %1 more").arg(unproven.size() - kListedFiles);
    }
    return text;
}

VerdictWarning WarningAfterDelete(const std::vector<FileVerdict>& files) {
    VerdictWarning warning;
    if (VerdictNeedsWarning(files)) {
        warning.text = VerdictWarningText(files);
    }
    const auto left = std::find_if(files.begin(), files.end(), LeftInFreeSpace);
    if (left == files.end()) {
        return warning;
    }
    if (warning.text.isEmpty()) {
        // The confirmation told of the copy-on-write storage; what it means
        // now that the file is gone is said here.
        const auto count = std::count_if(files.begin(), files.end(), LeftInFreeSpace);
        warning.text =
            files.size() == 1
                ? VerdictText::tr(
                      "%1 was deleted, but its file system writes anew instead of in place: its "
                      "old contents may remain in the file system's free space.")
                      .arg(Name(*left))
                : VerdictText::tr("All %n files were deleted.", nullptr, int(files.size())) +
                      QLatin1Char(' ') +
                      VerdictText::tr(
                          "For %n of them the file system writes anew instead of in place: their "
                          "old contents may remain in the file system's free space.",
                          nullptr, int(count));
    }
    warning.wipe_directory = ParentOf(left->path);
    warning.text += QStringLiteral("\n\n") +
                    VerdictText::tr(
                        "Wipe Free Space overwrites what is left in the free blocks of the file "
                        "system that holds %1.")
                        .arg(DisplayText(warning.wipe_directory));
    return warning;
}

QString EmptiedByItsTurnText(const std::string& path) {
    return VerdictText::tr(
               "%1: it was empty by its turn (another of its names may have been deleted first), "
               "so there was nothing to overwrite or read back.")
        .arg(DisplayText(path));
}

}  // namespace tarnex
