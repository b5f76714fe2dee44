#include "ui/widgets/directory_list_box.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/directory_reader.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/widgets/list_box_look.h"

namespace tarnex {
namespace {

constexpr int kIndent = 4;
constexpr int kItemHeight = 16;
constexpr QSize kGlyphSize(16, 15);
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kFolderRole = Qt::UserRole + 2;

enum class Folder { kOpen, kCurrent, kClosed };

struct Entry {
    std::string path;
    QString text;
    int level = 0;
    Folder folder = Folder::kClosed;
};

// Three glyphs that tell apart at a glance the folders on the way down, the
// open directory and its subdirectories.
const QPixmap& FolderGlyph(Folder folder) {
    // Loaded on the first call and not at program start, because a QPixmap needs the running
    // application object. The order must match the Folder enum, whose value is the index.
    static const QPixmap glyphs[] = {
        LoadGlyph(QStringLiteral(":/glyphs/folder-open.png")),
        LoadGlyph(QStringLiteral(":/glyphs/folder-current.png")),
        LoadGlyph(QStringLiteral(":/glyphs/folder-closed.png")),
    };
    return glyphs[int(folder)];
}

// What each glyph shows, for those who cannot see it.
QString FolderName(Folder folder) {
    switch (folder) {
        case Folder::kOpen:
            return DirectoryListBox::tr("Folder above the open one");
        case Folder::kCurrent:
            return DirectoryListBox::tr("Open folder");
        case Folder::kClosed:
            break;
    }
    return DirectoryListBox::tr("Folder in the open one");
}

class FolderDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int level = index.data(kLevelRole).toInt();
        const int text_width = option.fontMetrics.horizontalAdvance(index.data().toString());
        // Must add up the same parts paint() lays out, or names are cut or the scroll range is
        // wrong. At level 2 with a text 50 pixels wide: 2 + 8 + 16 + 3 + 50 + 2 = 81.
        return QSize(2 + level * kIndent + kGlyphSize.width() + 3 + text_width + 2, kItemHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        if (selected) {
            painter->fillRect(option.rect, palette.color(QPalette::Highlight));
        }
        const int level = index.data(kLevelRole).toInt();
        const auto folder = Folder(index.data(kFolderRole).toInt());
        const int x = option.rect.left() + 2 + level * kIndent;
        const QPoint glyph(x, option.rect.top() + (option.rect.height() - kGlyphSize.height()) / 2);
        painter->drawPixmap(glyph, FolderGlyph(folder));
        const QRect text_rect =
            option.rect.adjusted(x + kGlyphSize.width() + 3 - option.rect.left(), 0, 0, 0);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // A deep name ends in "…" at the list's edge, so that the levels can
        // still be told apart; the tooltip shows it whole.
        QRect shown = text_rect;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
            shown = VisiblePart(view, text_rect);
        }
        painter->drawText(
            shown, Qt::AlignVCenter | Qt::AlignLeft,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, shown.width()));
        DrawFocusRect(painter, option);
    }
};

}  // namespace

// Stays outside the unnamed namespace because the header declares it as the type of model_.
class DirectoryListModel : public QAbstractListModel {
  public:
    explicit DirectoryListModel(QObject* parent) : QAbstractListModel(parent) {}

    // The reset makes every earlier QModelIndex invalid and drops the current row and selection,
    // so the caller has to set them again.
    void Replace(std::vector<Entry> entries) {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

    const std::vector<Entry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(entries_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(entries_.size())) {
            return {};
        }
        const Entry& entry = entries_[index.row()];
        switch (role) {
            case Qt::DisplayRole:
                return entry.text;
            case Qt::UserRole:
                // The path goes out as raw bytes, since a file name need not be valid text;
                // DisplayRole is for showing only and must not be turned back into a path.
                return QByteArray(entry.path.data(), qsizetype(entry.path.size()));
            case Qt::AccessibleDescriptionRole:
                return FolderName(entry.folder);
            case kLevelRole:
                return entry.level;
            case kFolderRole:
                return int(entry.folder);
            default:
                return {};
        }
    }

  private:
    std::vector<Entry> entries_;
};

DirectoryListBox::DirectoryListBox(QWidget* parent)
    : QListView(parent), model_(new DirectoryListModel(this)) {
    setModel(model_);
    setItemDelegate(new FolderDelegate(this));
    // Indentation and name length give each row its own width, so the view must measure them all
    // to know how far it scrolls sideways.
    setUniformItemSizes(false);
    SetUpListBox(this);
    connect(this, &QAbstractItemView::doubleClicked, this, &DirectoryListBox::RequestOpen);
}

// Rows of the chain come first, one level deeper each, then the subdirectories, all one level
// below the open directory. A chain of three directories takes levels 0, 1 and 2, and the
// subdirectories level 3. The chain must not be empty, as its last element is used without a
// check.
void DirectoryListBox::SetDirectory(const std::string& directory, const NameList& subdirectories) {
    std::vector<Entry> entries;
    const std::vector<std::string> chain = PathChain(directory);
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const std::string name = BaseName(chain[level]);
        entries.push_back({chain[level], DisplayText(name), int(level),
                           level + 1 == chain.size() ? Folder::kCurrent : Folder::kOpen});
    }
    const int sub_level = int(chain.size());
    for (std::size_t i = 0; i < subdirectories.size(); ++i) {
        const std::string name(subdirectories[i]);
        entries.push_back(
            {JoinPath(chain.back(), name), DisplayText(name), sub_level, Folder::kClosed});
    }
    // Level is left out of the comparison because it follows from a row's position and folder
    // kind. Equal rows also mean the same open directory, so directory_ needs no update on this
    // way out.
    if (entries.size() == model_->entries().size() &&
        std::equal(entries.begin(), entries.end(), model_->entries().begin(),
                   [](const Entry& a, const Entry& b) {
                       return a.path == b.path && a.folder == b.folder && a.text == b.text;
                   })) {
        return;  // a re-reading that found the same: the cursor stays where it is
    }
    // Set before the reset, so that whatever reacts to the model's signals already reads the new
    // directory.
    directory_ = chain.back();
    model_->Replace(std::move(entries));
    // The open directory is the last row of the chain: row 2 when the chain has three.
    const QModelIndex open = model_->index(int(chain.size()) - 1);
    selectionModel()->setCurrentIndex(open, QItemSelectionModel::ClearAndSelect);
    scrollTo(open);
}

std::vector<std::string> DirectoryListBox::Paths() const {
    std::vector<std::string> paths;
    for (const Entry& entry : model_->entries()) {
        paths.push_back(entry.path);
    }
    return paths;
}

int DirectoryListBox::RowOf(const std::string& path) const {
    const auto& entries = model_->entries();
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].path == path) {
            return int(row);
        }
    }
    return -1;
}

// Where an entry's text starts: after its level's indent and its glyph.
int DirectoryListBox::TextLeft(const QModelIndex& index) {
    return 2 + index.data(kLevelRole).toInt() * kIndent + kGlyphSize.width() + 3;
}

bool DirectoryListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListView::viewportEvent(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    return ShowWholeNameTip(this, help, TextLeft(indexAt(help->pos())));
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (OpensContextMenu(event)) {
        event->accept();
        OpenContextMenuAtCurrent(this);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RequestOpen(currentIndex());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (currentIndex().isValid()) {
            emit DeleteRequested(currentIndex().data(Qt::UserRole).toByteArray());
        }
        return;
    }
    QListView::keyPressEvent(event);
}

void DirectoryListBox::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard has no row under a pointer, so it applies to the current
    // one.
    const QModelIndex index =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid()) {
        return;
    }
    setCurrentIndex(index);
    // The path is copied before the menu opens: exec() runs an event loop in which the list may be
    // replaced, and that would leave the index invalid.
    const QByteArray path = index.data(Qt::UserRole).toByteArray();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("directoryMenu"));
    connect(menu.addAction(tr("&Delete")), &QAction::triggered, this,
            [this, path] { emit DeleteRequested(path); });
    if (!actions().isEmpty()) {
        menu.addSeparator();
        // The menu only shows these actions; they still belong to whoever made them and outlive
        // it.
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

void DirectoryListBox::RequestOpen(const QModelIndex& index) {
    if (index.isValid()) {
        // Sends a copy of the path, so a receiver may call SetDirectory, and with it reset the
        // model, while it handles the signal.
        emit OpenRequested(index.data(Qt::UserRole).toByteArray());
    }
}

}  // namespace tarnex
