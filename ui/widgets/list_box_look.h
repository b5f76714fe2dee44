// What the directory list and the file list share: one selected entry (the
// file list widens that to several), no editing, no horizontal scrolling and
// a sunken one-pixel frame.
#pragma once

#include <QListView>

namespace tarnex {

inline void SetUpListBox(QListView* view) {
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view->setLineWidth(1);
}

}  // namespace tarnex
