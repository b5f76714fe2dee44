// The regular files of one directory, listed with the exact bytes of their
// names; re-reading it makes that directory the process's current directory.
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

    // The full path of the selected entry, or empty when none is selected.
    std::string FileName() const;
    // A copy of the listed names, in their order.
    std::vector<std::string> Names() const;
    // The row of `name`, or -1.
    int RowOf(const std::string& name) const;

  signals:
    // The entries were re-read, or the selected entry changed.
    void Changed();

  private:
    FileListModel* model_;
    std::string directory_;
};

}  // namespace tarnex
