// The regular files of one directory, listed with the exact bytes of their
// names; re-reading it makes that directory the process's current directory.
// A click selects one entry; Ctrl+click and Shift+click select several.
#pragma once

#include <QListView>
#include <string>
#include <vector>

namespace tarnex {

class FileListModel;

class FileListBox : public QListView {
    Q_OBJECT

  public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Reads `directory`, makes it the current directory and lists its files
    // with none selected, then emits Changed. On failure throws
    // tarnex::FileError and keeps the previous directory and entries.
    void SetDirectory(const std::string& directory);
    // Re-reads the listed directory in the same way.
    void ReadDirectory();
    const std::string& Directory() const { return directory_; }

    // The full path of the selected entry, or empty when none is selected;
    // the first in the list when several are.
    std::string FileName() const;
    // The full paths of all selected entries, in the list's order.
    std::vector<std::string> FileNames() const;
    // Selects exactly the entries with these names, as clicks would, and
    // returns the names that are not listed.
    std::vector<std::string> SelectNames(const std::vector<std::string>& names);
    // A copy of the listed names, in their order.
    std::vector<std::string> Names() const;
    // The row of `name`, or -1.
    int RowOf(const std::string& name) const;

  signals:
    // The entries were re-read, or the selected entry changed.
    void Changed();
    // The Delete key was pressed in the list.
    void DeleteRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Delete, for the files selected, the one under the pointer among them.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::vector<int> SelectedRows() const;

    FileListModel* model_;
    std::string directory_;
};

}  // namespace tarnex
