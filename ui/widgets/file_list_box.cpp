#include "ui/widgets/file_list_box.h"

#include <QAbstractListModel>
#include <QByteArray>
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
    setItemDelegate(new ListBoxDelegate(this));
    setUniformItemSizes(true);
    SetUpListBox(this);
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

std::string FileListBox::FileName() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return {};
    }
    return JoinPath(directory_, model_->names()[rows.first().row()]);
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
