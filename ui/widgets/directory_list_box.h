// The root, every directory down to the open one, and the open directory's
// subdirectories, each drawn with a folder glyph and indented by its depth.
#pragma once

#include <QByteArray>
#include <QListView>
#include <string>
#include <vector>

#include "app/directory_reader.h"

namespace tarnex {

class DirectoryListModel;

class DirectoryListBox : public QListView {
    Q_OBJECT

  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Lists the way down to `directory`, which must be absolute, and its
    // `subdirectories` as the owner read them.
    void SetDirectory(const std::string& directory, const NameList& subdirectories);
    const std::string& Directory() const { return directory_; }

    // The directory each row stands for, in order.
    std::vector<std::string> Paths() const;
    int RowOf(const std::string& path) const;

  signals:
    // A double-click or Enter asks to open `path`; the owner reads it and
    // lists it with SetDirectory inside its error handling.
    void OpenRequested(const QByteArray& path);
    // The Delete key, or Delete in the context menu, asks to delete the
    // folder `path` with everything in it. The menu offers the list's
    // actions after it.
    void DeleteRequested(const QByteArray& path);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void RequestOpen(const QModelIndex& index);
    static int TextLeft(const QModelIndex& index);

    DirectoryListModel* model_;
    std::string directory_;
};

}  // namespace tarnex
