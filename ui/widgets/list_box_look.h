// What the directory list and the file list share: one selected entry (the
// file list widens that to several), no editing, no horizontal scrolling, a
// sunken one-pixel frame and a focus rectangle that shows on the highlight.
#pragma once

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace tarnex {

inline void SetUpListBox(QListView* view) {
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view->setLineWidth(1);
}

// A dotted rectangle just inside the entry, black or white, whichever
// stands out more from the ground: the style's own is a shade of the
// highlight and all but vanishes on it.
inline void DrawFocusRect(QPainter* painter, const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_HasFocus)) {
        return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ground = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    // Relative luminance 0.18 lies where black and white contrast equally.
    const double r = ground.redF(), g = ground.greenF(), b = ground.blueF();
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    painter->save();
    QPen pen(luminance > 0.18 ? Qt::black : Qt::white);
    pen.setStyle(Qt::DotLine);
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// The part of an entry's rectangle that the list shows: an entry may be as
// wide as the longest name, and the list does not scroll sideways.
inline QRect VisiblePart(const QAbstractItemView* view, const QRect& rect) {
    QRect visible = rect;
    visible.setRight(std::min(rect.right(), view->viewport()->rect().right()));
    return visible;
}

// Shift+F10 opens an entry's context menu as the Menu key does: for the
// current entry, where the menu comes up.
inline bool OpensContextMenu(const QKeyEvent* event) {
    return event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
}

inline void OpenContextMenuAtCurrent(QAbstractItemView* view) {
    const QRect rect = VisiblePart(view, view->visualRect(view->currentIndex()));
    const QPoint at = rect.isValid() ? rect.center() : QPoint(0, 0);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &menu);
}

// A tooltip with the whole name where the list cut it short, and only there;
// `text_left` is where the entry's text starts within its rectangle.
inline bool ShowWholeNameTip(QAbstractItemView* view, QHelpEvent* help, int text_left) {
    const QModelIndex index = view->indexAt(help->pos());
    const QString text = index.data().toString();
    const QRect rect = VisiblePart(view, view->visualRect(index));
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    if (index.isValid() &&
        text_left + view->viewport()->fontMetrics().horizontalAdvance(text) + 2 * margin >
            rect.width()) {
        QToolTip::showText(help->globalPos(), text, view->viewport(), rect);
        return true;
    }
    QToolTip::hideText();
    help->ignore();
    return true;
}

// Draws an entry as the style does, with the focus rectangle above; a name
// too long for the list ends in "…" at its edge rather than being cut off
// unmarked.
class ListBoxDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
            plain.rect = VisiblePart(view, option.rect);
        }
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        QStyleOptionViewItem focus = option;
        focus.rect = plain.rect;
        DrawFocusRect(painter, focus);
    }
};

}  // namespace tarnex
