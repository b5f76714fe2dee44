#include "ui/widgets/file_list_box.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QKeyEvent>
#include <algorithm>

#include "ui/directory_reader.h"
#include "ui/text.h"
#include "ui/widgets/list_box_look.h"

namespace tarnex {

// Holds the names as bytes and their text form side by side, so the view
// never converts while it scrolls.
class FileListModel : public QAbstractListModel {
  public:
    explicit FileListModel(QObject* parent) : QAbstractListModel(parent) {}

    void Replace(std::vector<std::string> names) {
        std::vector<QString> texts;
        texts.reserve(names.size());
        for (const std::string& name : names) {
            texts.push_back(DisplayText(name));
        }
        beginResetModel();
        names_ = std::move(names);
        texts_ = std::move(texts);
        endResetModel();
    }

    const std::vector<std::string>& names() const { return names_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(names_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(names_.size())) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
                return texts_[index.row()];
            case Qt::UserRole: {
                const std::string& name = names_[index.row()];
                return QByteArray(name.data(), qsizetype(name.size()));
            }
            default:
                return {};
        }
    }

  private:
    std::vector<std::string> names_;
    std::vector<QString> texts_;
};

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    SetUpListBox(this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListBox::Changed);
}

void FileListBox::SetDirectory(const std::string& directory) {
    DirectoryEntries entries = ReadDirectoryEntries(directory);
    ChangeCurrentDirectory(directory);
    directory_ = directory;
    model_->Replace(std::move(entries.files));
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
    return rows.empty() ? std::string() : JoinPath(directory_, model_->names()[rows.front()]);
}

std::vector<std::string> FileListBox::FileNames() const {
    std::vector<std::string> paths;
    for (int row : SelectedRows()) {
        paths.push_back(JoinPath(directory_, model_->names()[row]));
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

const std::vector<std::string>& FileListBox::Names() const {
    return model_->names();
}

int FileListBox::RowOf(const std::string& name) const {
    const auto& names = model_->names();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

}  // namespace tarnex
