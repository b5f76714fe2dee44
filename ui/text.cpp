/*
 * Wraps text to a width in pixels. The text is split at its own line breaks, each paragraph is
 * wrapped alone, and the pieces are gathered in one list and joined at the end. Within a paragraph
 * each line starts where the one before it ended, so spaces at a break stay at the end of the
 * upper line and no character is lost.
 */
#include "ui/text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <vector>

namespace tarnex {
namespace {

// Width of a line as drawn: spaces at its end take no room.
int LineWidth(const QFontMetrics& metrics, const QString& text, qsizetype from, qsizetype to) {
    while (to > from && text[to - 1] == u' ') {
        --to;
    }
    return metrics.horizontalAdvance(text.mid(from, to - from));
}

void WrapParagraph(const QString& text, const QFontMetrics& metrics, int width,
                   QStringList& lines) {
    // Lines only break between whole characters as the user sees them.
    std::vector<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        bounds.push_back(at);
    }
    const std::size_t last = bounds.size() - 1;
    const qsizetype n = text.size();
    std::size_t i = 0;
    while (true) {
        const qsizetype start = bounds[i];
        // An empty paragraph has last == 0 and must go on to give one empty line, so only i > 0
        // ends here.
        if (i == last && i > 0) {
            return;
        }
        if (i == last || LineWidth(metrics, text, start, n) <= width) {
            lines.push_back(text.mid(start));
            return;
        }
        // The most that fits, and at least one character.
        std::size_t lo = i + 1;
        // lo is taken unmeasured, so a character wider than the line still moves the loop on. mid
        // is rounded up: with lo 3 and hi 4, rounding down would give 3 again and again.
        std::size_t hi = last;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (LineWidth(metrics, text, start, bounds[mid]) <= width) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        const std::size_t fits = lo;
        const auto last_break_after = [&](QChar c, std::size_t above) {
            for (std::size_t k = fits; k > above; --k) {
                if (text[bounds[k] - 1] == c) {
                    return k;
                }
            }
            return std::size_t(0);
        };
        // With room for 9 equally wide characters, "see /usr/share" breaks into "see /usr/" and
        // "share", as the word after the space needs 10. With room for 10 it breaks at the space.
        std::size_t cut = fits;
        const std::size_t space = last_break_after(u' ', i);
        const qsizetype word_start = space ? bounds[space] : start;
        qsizetype word_end = text.indexOf(u' ', word_start);
        if (word_end < 0) {
            word_end = n;
        }
        if (space && LineWidth(metrics, text, word_start, word_end) <= width) {
            cut = space;
        } else if (const std::size_t slash = last_break_after(u'/', space ? space : i)) {
            cut = slash;
        }
        lines.push_back(text.mid(start, bounds[cut] - start));
        i = cut;
    }
}

}  // namespace

QString WrapText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        WrapParagraph(paragraph, metrics, width, lines);
    }
    return lines.join(u'\n');
}

}  // namespace tarnex
