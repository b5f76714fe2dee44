// The regular files of one directory, listed with the exact bytes of their
// names. A click selects one entry; Ctrl+click and Shift+click select
// several. The owner reads the directory and hands the names over.
#pragma once

#include <QListView>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/directory_reader.h"
#include "core/path_list.h"

namespace tarnex {

class FileListModel;

// What is selected, held apart from the list so that the paths of a million
// selected files can be built on another thread while the list goes on.
struct FileSelection {
    std::string directory;
    std::shared_ptr<const NameList> names;
    // First and last row of each run of selected rows, in order, apart.
    std::vector<std::pair<int, int>> runs;

    std::size_t size() const;
    // The full paths of the selected entries, in the list's order.
    std::vector<std::string> Paths() const;
};

// A selection's paths as the list holds them, for as long as a command asks
// about them: the directory once and each name where the directory's
// reading put it, so that a million selected files cost no string each.
class SelectedPaths final : public PathList {
  public:
    explicit SelectedPaths(FileSelection selection);
    std::size_t size() const override { return size_; }
    std::string_view Prefix(std::size_t) const override { return prefix_; }
    std::string_view Name(std::size_t i) const override;

  private:
    FileSelection selection_;
    std::string prefix_;
    // Where each run of rows begins among the paths.
    std::vector<std::size_t> run_starts_;
    std::size_t size_ = 0;
};

// A list view that places its rows by arithmetic: every row is as tall as
// the first, so where a row is follows from its number. The view it builds
// on keeps a position for each row, which for a million files is megabytes
// held for as long as they are listed; this one keeps none.
class FileListBox : public QListView {
    Q_OBJECT

  public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Lists `names`, read from `directory`, with none selected, then emits
    // Changed.
    void SetNames(const std::string& directory, NameList names);
    // Lists a new reading of the same directory, keeping selected the names
    // that are still there; emits Changed.
    void UpdateNames(NameList names);
    const std::string& Directory() const { return directory_; }
    // The listed names, shared with whoever reads the directory again.
    std::shared_ptr<const NameList> ListedNames() const;

    // The full path of the first selected entry in the list, or empty.
    std::string FirstSelectedPath() const;
    // The full paths of all selected entries, in the list's order.
    std::vector<std::string> FileNames() const { return Selection().Paths(); }
    FileSelection Selection() const;
    // Selects exactly the entries with these names, as clicks would, and
    // returns the names that are not listed.
    std::vector<std::string> SelectNames(const std::vector<std::string>& names);
    // A copy of the listed names, in their order.
    std::vector<std::string> Names() const;
    // The row of `name`, or -1.
    int RowOf(const std::string& name) const;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  signals:
    // The entries were re-read, or the selected entry changed.
    void Changed();
    // The Delete key was pressed in the list.
    void DeleteRequested();

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Delete, for the files selected, the one under the pointer among them.
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    int RowHeight() const;
    int RowCount() const;
    // The row at `y` in the viewport, clamped to the listed rows, or -1
    // when none is listed.
    int RowAtClamped(int y) const;
    const std::vector<std::pair<int, int>>& SelectedRuns() const;
    void SelectRows(const std::vector<int>& sorted_rows);

    FileListModel* model_;
    std::string directory_;
    // The selection as runs of rows, built when first asked for after a
    // change: Qt's own list of selected indexes costs one entry a row.
    mutable std::vector<std::pair<int, int>> runs_;
    mutable bool runs_current_ = false;
    // The rows' height, measured from the first row when first asked for
    // after the list or its look changed.
    mutable int row_height_ = 0;
};

}  // namespace tarnex
