#include "ui/widgets/file_list_box.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <climits>

#include "ui/text.h"
#include "ui/widgets/list_box_look.h"

namespace tarnex {

// Converts a name to its text form only when the view asks for it, which with
// uniform item sizes is for the rows on screen: a million names cost their
// bytes, not a million texts.
class FileListModel : public QAbstractListModel {
  public:
    // Starts with an empty list rather than a null pointer, as rowCount() and data() use names_
    // without a check.
    explicit FileListModel(QObject* parent)
        : QAbstractListModel(parent), names_(std::make_shared<NameList>()) {}

    // Swaps the pointer and leaves the old list untouched, so anyone still holding it keeps the
    // rows as they were.
    void Replace(std::shared_ptr<const NameList> names) {
        beginResetModel();
        names_ = std::move(names);
        endResetModel();
    }

    const std::shared_ptr<const NameList>& names() const { return names_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(names_->size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || std::size_t(index.row()) >= names_->size()) {
            return {};
        }
        const std::string_view name = (*names_)[std::size_t(index.row())];
        switch (role) {
            case Qt::DisplayRole:
                return DisplayText(name);
            case Qt::UserRole:
                // Copies the bytes out of the list, because the view in `name` is good only as
                // long as the list lives.
                return QByteArray(name.data(), qsizetype(name.size()));
            default:
                return {};
        }
    }

  private:
    std::shared_ptr<const NameList> names_;
};

std::size_t FileSelection::size() const {
    std::size_t count = 0;
    for (const auto& [first, last] : runs) {
        // Both ends of a run count: the runs 2 to 4 and 7 to 7 make 3 + 1 = 4 files.
        count += std::size_t(last - first + 1);
    }
    return count;
}

// Row numbers mean something only in the list they were taken from, so they are looked up in the
// selection's own `names` and not in what the box shows now.
std::vector<std::string> FileSelection::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(size());
    for (const auto& [first, last] : runs) {
        for (int row = first; row <= last; ++row) {
            paths.push_back(JoinPath(directory, (*names)[std::size_t(row)]));
        }
    }
    return paths;
}

SelectedPaths::SelectedPaths(FileSelection selection)
    : selection_(std::move(selection)), prefix_(JoinPath(selection_.directory, "")) {
    run_starts_.reserve(selection_.runs.size());
    for (const auto& [first, last] : selection_.runs) {
        run_starts_.push_back(size_);
        size_ += std::size_t(last - first + 1);
    }
}

std::string_view SelectedPaths::Name(std::size_t i) const {
    const auto run = std::size_t(std::upper_bound(run_starts_.begin(), run_starts_.end(), i) -
                                 run_starts_.begin() - 1);
    const std::size_t row = std::size_t(selection_.runs[run].first) + (i - run_starts_[run]);
    return (*selection_.names)[row];
}

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setItemDelegate(new ListBoxDelegate(this));
    setUniformItemSizes(true);
    SetUpListBox(this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        runs_current_ = false;
        emit Changed();
    });
}

int FileListBox::RowCount() const {
    return model_->rowCount(QModelIndex());
}

int FileListBox::RowHeight() const {
    if (row_height_ <= 0) {
        if (RowCount() > 0) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            row_height_ = itemDelegate()->sizeHint(option, model_->index(0)).height();
        }
        row_height_ = std::max({row_height_, fontMetrics().height(), 1});
    }
    return row_height_;
}

int FileListBox::RowAtClamped(int y) const {
    const int count = RowCount();
    if (count == 0) {
        return -1;
    }
    const qint64 row = (qint64(y) + verticalOffset()) / RowHeight();
    return int(std::clamp<qint64>(row, 0, count - 1));
}

void FileListBox::doItemsLayout() {
    // The row height is measured again: a reset, a new font or style may
    // change it. The base list view's layout is left out on purpose.
    row_height_ = 0;
    QAbstractItemView::doItemsLayout();  // NOLINT(bugprone-parent-virtual-call)
}

void FileListBox::updateGeometries() {
    const int height = RowHeight();
    const qint64 content = qint64(RowCount()) * height;
    const int shown = viewport()->height();
    verticalScrollBar()->setSingleStep(height);
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setRange(0, int(std::clamp<qint64>(content - shown, 0, INT_MAX)));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();  // NOLINT(bugprone-parent-virtual-call)
}

int FileListBox::horizontalOffset() const {
    return 0;
}

int FileListBox::verticalOffset() const {
    return verticalScrollBar()->value();
}

QRect FileListBox::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_) {
        return {};
    }
    const qint64 top = qint64(index.row()) * RowHeight() - verticalOffset();
    if (top < INT_MIN / 2 || top > INT_MAX / 2) {
        return {};
    }
    return {0, int(top), viewport()->width(), RowHeight()};
}

QModelIndex FileListBox::indexAt(const QPoint& point) const {
    const qint64 y = qint64(point.y()) + verticalOffset();
    if (y < 0 || point.x() < 0 || point.x() >= viewport()->width() ||
        y / RowHeight() >= RowCount()) {
        return {};
    }
    return model_->index(int(y / RowHeight()));
}

void FileListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model_) {
        return;
    }
    const qint64 top = qint64(index.row()) * RowHeight();
    const qint64 bottom = top + RowHeight();
    const int shown = viewport()->height();
    qint64 value = verticalScrollBar()->value();
    switch (hint) {
        case PositionAtTop:
            value = top;
            break;
        case PositionAtBottom:
            value = bottom - shown;
            break;
        case PositionAtCenter:
            value = (top + bottom - shown) / 2;
            break;
        case EnsureVisible:
            if (top < value) {
                value = top;
            } else if (bottom > value + shown) {
                value = bottom - shown;
            }
            break;
    }
    verticalScrollBar()->setValue(int(std::clamp<qint64>(value, 0, INT_MAX)));
}

void FileListBox::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

QModelIndex FileListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = RowCount();
    if (count == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model_->index(0);
    }
    const int page = std::max(1, viewport()->height() / RowHeight() - 1);
    qint64 row = current.row();
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row -= 1;
            break;
        case MoveDown:
        case MoveNext:
            row += 1;
            break;
        case MovePageUp:
            row -= page;
            break;
        case MovePageDown:
            row += page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
    }
    return model_->index(int(std::clamp<qint64>(row, 0, count - 1)));
}

void FileListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    // One range for the rows the rectangle spans, however many they are.
    const QRect area = rect.normalized();
    QItemSelection selection;
    const qint64 top = qint64(area.top()) + verticalOffset();
    const qint64 bottom = qint64(area.bottom()) + verticalOffset();
    if (RowCount() > 0 && bottom >= 0 && top < qint64(RowCount()) * RowHeight()) {
        selection.select(model_->index(RowAtClamped(area.top())),
                         model_->index(RowAtClamped(area.bottom())));
    }
    selectionModel()->select(selection, command);
}

QRegion FileListBox::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid() && range.model() == model_) {
            region += visualRect(range.topLeft())
                          .united(visualRect(range.bottomRight()))
                          .intersected(shown);
        }
    }
    return region;
}

void FileListBox::paintEvent(QPaintEvent* event) {
    const int count = RowCount();
    if (count == 0) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const int first = RowAtClamped(event->rect().top());
    const int last = RowAtClamped(event->rect().bottom());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
        }
        itemDelegate()->paint(&painter, option, index);
    }
}

void FileListBox::SetNames(const std::string& directory, NameList names) {
    directory_ = directory;
    model_->Replace(std::make_shared<const NameList>(std::move(names)));
    // A reset drops the selection without a selectionChanged of its own.
    selectionModel()->clear();
    runs_current_ = false;
    emit Changed();
}

// Everything to be kept is noted as names first, because the reset in Replace() discards the
// selection, the current row and the scroll position, and row numbers shift when files come or go.
// Names that are gone simply drop out.
void FileListBox::UpdateNames(NameList names) {
    const std::shared_ptr<const NameList> before = model_->names();
    // A copy, not a reference: SelectedRuns() returns the cache itself, which later calls rewrite.
    const std::vector<std::pair<int, int>> runs = SelectedRuns();
    const std::string current =
        currentIndex().isValid() ? std::string((*before)[std::size_t(currentIndex().row())]) : "";
    const int top = indexAt(QPoint(0, 0)).row();
    const std::string top_name = top >= 0 ? std::string((*before)[std::size_t(top)]) : "";

    // Both lists are in NameLess order: one walk along them finds where each
    // selected name went, without a search for each.
    std::vector<int> rows;
    // `at` only moves forward. With a, b, c, d before, b and d selected, and a, b, c, e now: b
    // stops at row 1 and matches; d skips c, stops at e and is dropped, leaving row 1. This must
    // run before `names` is moved into the model.
    std::size_t at = 0;
    for (const auto& [first, last] : runs) {
        for (int row = first; row <= last; ++row) {
            const std::string_view name = (*before)[std::size_t(row)];
            while (at < names.size() && NameLess(names[at], name)) {
                ++at;
            }
            if (at < names.size() && names[at] == name) {
                rows.push_back(int(at));
            }
        }
    }
    model_->Replace(std::make_shared<const NameList>(std::move(names)));
    runs_current_ = false;
    // Holds back the selection model's signals while the state is put together again, so listeners
    // hear one Changed at the end and not one for a half-restored selection.
    const QSignalBlocker quiet(selectionModel());
    if (const int row = current.empty() ? -1 : RowOf(current); row >= 0) {
        // NoUpdate moves the current row without selecting it, as it may have been outside the
        // selection.
        selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::NoUpdate);
    }
    SelectRows(rows);
    if (const int row = top_name.empty() ? -1 : RowOf(top_name); row >= 0) {
        scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
    }
    // With its signals blocked the selection model could not mark the cache stale, so it is done
    // by hand before listeners ask.
    runs_current_ = false;
    emit Changed();
}

std::shared_ptr<const NameList> FileListBox::ListedNames() const {
    return model_->names();
}

// Returns sorted runs that neither overlap nor touch, built again only after a change. The
// reference is to the cache, so its contents change with the next rebuild; copy it to keep it.
const std::vector<std::pair<int, int>>& FileListBox::SelectedRuns() const {
    if (runs_current_) {
        return runs_;
    }
    runs_.clear();
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.isValid()) {
            runs_.emplace_back(range.top(), range.bottom());
        }
    }
    // Ranges may come in any order and overlap where selections were added
    // to one another.
    std::sort(runs_.begin(), runs_.end());
    // Merges in place: `merged` counts the finished runs and never passes the one being read. The
    // + 1 also joins runs that merely touch: 0 to 2, 3 to 3 and 5 to 6 become 0 to 3 and 5 to 6.
    std::size_t merged = 0;
    for (const auto& run : runs_) {
        if (merged > 0 && run.first <= runs_[merged - 1].second + 1) {
            runs_[merged - 1].second = std::max(runs_[merged - 1].second, run.second);
        } else {
            runs_[merged++] = run;
        }
    }
    runs_.resize(merged);
    runs_current_ = true;
    return runs_;
}

FileSelection FileListBox::Selection() const {
    return {directory_, model_->names(), SelectedRuns()};
}

// The runs are sorted, so the first one starts at the topmost selected row, whichever file was
// clicked first. Empty when nothing is selected.
std::string FileListBox::FirstSelectedPath() const {
    const auto& runs = SelectedRuns();
    return runs.empty()
               ? std::string()
               : JoinPath(directory_,
                          std::string((*model_->names())[std::size_t(runs.front().first)]));
}

void FileListBox::SelectRows(const std::vector<int>& sorted_rows) {
    // One range for each run of neighbours, so that selecting every file of
    // a directory is one range and not one per file.
    QItemSelection selection;
    for (std::size_t i = 0; i < sorted_rows.size();) {
        std::size_t end = i + 1;
        // The rows must be ascending; repeats do no harm. Rows 1, 2, 2, 5 give the ranges 1 to 2
        // and 5 to 5.
        while (end < sorted_rows.size() && sorted_rows[end] <= sorted_rows[end - 1] + 1) {
            ++end;
        }
        selection.append(QItemSelectionRange(model_->index(sorted_rows[i]),
                                             model_->index(sorted_rows[end - 1])));
        i = end;
    }
    // Replaces the old selection in one step. With no rows the selection is empty, so this clears
    // it.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Selects the listed files among `names` and returns those the list does not have. When none is
// found the old selection is still cleared, but the current row stays.
std::vector<std::string> FileListBox::SelectNames(const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    std::vector<int> rows;
    int first = -1;
    for (const std::string& name : names) {
        const int row = RowOf(name);
        if (row < 0) {
            missing.push_back(name);
            continue;
        }
        rows.push_back(row);
        // The first name found in the caller's order becomes the current row, even if another one
        // stands higher in the list.
        if (first < 0) {
            first = row;
        }
    }
    // The names may come in any order, while SelectRows needs ascending rows to find neighbours.
    std::sort(rows.begin(), rows.end());
    // One change of the selection, as one click (or Ctrl+clicks) would make.
    if (first >= 0) {
        selectionModel()->setCurrentIndex(model_->index(first), QItemSelectionModel::NoUpdate);
        scrollTo(model_->index(first));
    }
    SelectRows(rows);
    return missing;
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit DeleteRequested();
        return;
    }
    if (OpensContextMenu(event)) {
        event->accept();
        OpenContextMenuAtCurrent(this);
        return;
    }
    // Space selects the file under the focus, Ctrl+Space adds it or takes
    // it out, as in file managers; reached by Tab, the focus is on the
    // first file.
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier)) {
        event->accept();
        QModelIndex current = currentIndex();
        if (!current.isValid() && model_->rowCount(QModelIndex()) > 0) {
            current = model_->index(0);
        }
        if (current.isValid()) {
            const bool toggle = event->modifiers() == Qt::ControlModifier;
            selectionModel()->setCurrentIndex(
                current, toggle ? QItemSelectionModel::Toggle : QItemSelectionModel::Select);
        }
        return;
    }
    QListView::keyPressEvent(event);
}

// Entered with nothing current, the list leaves it so: the first Down then
// goes to the first file, not past it.
void FileListBox::focusInEvent(QFocusEvent* event) {
    const bool had_current = currentIndex().isValid();
    QListView::focusInEvent(event);
    if (!had_current && !selectionModel()->hasSelection()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void FileListBox::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid()) {
        return;
    }
    // A right-click outside the selection selects that file alone, as file
    // managers do, so Delete acts on what the menu was opened on.
    if (!selectionModel()->isSelected(index)) {
        setCurrentIndex(index);
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fileMenu"));
    connect(menu.addAction(tr("&Delete")), &QAction::triggered, this,
            &FileListBox::DeleteRequested);
    menu.exec(event->globalPos());
}

bool FileListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListView::viewportEvent(event);
    }
    // The tooltip shows the name as the list does, escaped.
    return ShowWholeNameTip(this, static_cast<QHelpEvent*>(event), 0);
}

std::vector<std::string> FileListBox::Names() const {
    return model_->names()->ToStrings();
}

// Turns the list's npos into -1, the value callers test for with a signed row.
int FileListBox::RowOf(const std::string& name) const {
    const std::size_t row = model_->names()->Find(name);
    return row == NameList::npos ? -1 : int(row);
}

}  // namespace tarnex
