#include "ui/widgets/outcome_label.h"

#include <QMouseEvent>

namespace tarnex {

OutcomeLabel::OutcomeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void OutcomeLabel::SetOutcome(const QString& summary, const QString& details) {
    summary_ = summary;
    details_ = details;
    setCursor(Qt::PointingHandCursor);
    setToolTip(details);
    Show(summary_);
}

void OutcomeLabel::ClearOutcome() {
    summary_.clear();
    details_.clear();
    unsetCursor();
    setToolTip(QString());
    Show(idle_);
}

void OutcomeLabel::SetIdleText(const QString& text) {
    idle_ = text;
    if (!HasOutcome()) {
        Show(idle_);
    }
}

void OutcomeLabel::Show(const QString& text) {
    // The summary is made to fit; a language whose words run long loses its
    // end, never its start.
    setText(fontMetrics().elidedText(text, Qt::ElideRight, width()));
    setAccessibleName(text);
}

void OutcomeLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && HasOutcome() && rect().contains(event->pos())) {
        emit OutcomeRequested();
    }
}

void OutcomeLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Show(HasOutcome() ? summary_ : idle_);
}

}  // namespace tarnex
