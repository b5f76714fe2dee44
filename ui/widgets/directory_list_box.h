// The root, every directory down to the open one, and the open directory's
// subdirectories, each drawn with a folder glyph and indented by its depth.
#pragma once

#include <QByteArray>
#include <QListView>
#include <string>
#include <vector>

namespace tarnex {

class DirectoryListModel;

class DirectoryListBox : public QListView {
    Q_OBJECT

  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Reads `directory`, makes it the current directory and lists it. Emits
    // Changed when it differs from the directory open before; the first call
    // emits nothing. On failure throws tarnex::FileError and keeps the
    // previous directory and entries.
    void SetDirectory(const std::string& directory);
    const std::string& Directory() const { return directory_; }
    // Reads the open directory again, after a change made here; emits nothing.
    void Reread();

    // The directory each row stands for, in order.
    std::vector<std::string> Paths() const;
    int RowOf(const std::string& path) const;

  signals:
    // A double-click or Enter asks to open `path`; the owner opens it with
    // SetDirectory inside its error handling.
    void OpenRequested(const QByteArray& path);
    void Changed();
    // The Delete key, or Delete in the context menu, asks to delete the
    // folder `path` with everything in it. The menu offers the list's
    // actions after it.
    void DeleteRequested(const QByteArray& path);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void RequestOpen(const QModelIndex& index);

    DirectoryListModel* model_;
    std::string directory_;
};

}  // namespace tarnex
