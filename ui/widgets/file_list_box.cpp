#include "ui/widgets/file_list_box.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "ui/directory_reader.h"
#include "ui/text.h"
#include "ui/widgets/list_box_look.h"

namespace tarnex {

// Converts a name to its text form only when the view asks for it, which with
// uniform item sizes is for the rows on screen: a million names cost their
// bytes, not a million texts.
class FileListModel : public QAbstractListModel {
  public:
    explicit FileListModel(QObject* parent) : QAbstractListModel(parent) {}

    void Replace(NameList names) {
        beginResetModel();
        names_ = std::move(names);
        endResetModel();
    }

    const NameList& names() const { return names_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(names_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || std::size_t(index.row()) >= names_.size()) {
            return {};
        }
        const std::string_view name = names_[std::size_t(index.row())];
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
                return DisplayText(name);
            case Qt::UserRole:
                return QByteArray(name.data(), qsizetype(name.size()));
            default:
                return {};
        }
    }

  private:
    NameList names_;
};

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setItemDelegate(new ListBoxDelegate(this));
    setUniformItemSizes(true);
    SetUpListBox(this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListBox::Changed);
}

void FileListBox::SetDirectory(const std::string& directory) {
    // A re-read of the same directory shares the names still there with the
    // list it replaces: a million names are then not held twice meanwhile.
    NameList names = ReadNames(directory, EntryKind::kFiles,
                               directory == directory_ ? &model_->names() : nullptr);
    ChangeCurrentDirectory(directory);
    directory_ = directory;
    model_->Replace(std::move(names));
    // A reset drops the selection without a selectionChanged of its own.
    selectionModel()->clear();
    emit Changed();
}

void FileListBox::ReadDirectory() {
    SetDirectory(directory_);
}

std::vector<int> FileListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string FileListBox::FileName() const {
    const std::vector<int> rows = SelectedRows();
    return rows.empty()
               ? std::string()
               : JoinPath(directory_, std::string(model_->names()[std::size_t(rows.front())]));
}

std::vector<std::string> FileListBox::FileNames() const {
    std::vector<std::string> paths;
    for (int row : SelectedRows()) {
        paths.push_back(JoinPath(directory_, std::string(model_->names()[std::size_t(row)])));
    }
    return paths;
}

std::vector<std::string> FileListBox::SelectNames(const std::vector<std::string>& names) {
    QItemSelection selection;
    std::vector<std::string> missing;
    QModelIndex first;
    for (const std::string& name : names) {
        const int row = RowOf(name);
        if (row < 0) {
            missing.push_back(name);
            continue;
        }
        const QModelIndex index = model_->index(row);
        selection.select(index, index);
        if (!first.isValid()) {
            first = index;
        }
    }
    // One change of the selection, as one click (or Ctrl+clicks) would make.
    if (first.isValid()) {
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        scrollTo(first);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    return missing;
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit DeleteRequested();
        return;
    }
    QListView::keyPressEvent(event);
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

std::vector<std::string> FileListBox::Names() const {
    return model_->names().ToStrings();
}

int FileListBox::RowOf(const std::string& name) const {
    const std::size_t row = model_->names().Find(name);
    return row == NameList::npos ? -1 : int(row);
}

}  // namespace tarnex
