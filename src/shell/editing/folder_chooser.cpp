/*
 * Lets the teacher walk through the folders of a disk and returns the one that is current when the
 * window is accepted. Choosing a drive or clicking a row leads to Open, which rebuilds the whole
 * tree for the new folder. Each row carries its full path, and Folder reads it from the current
 * row.
 */
#include "shell/editing/folder_chooser.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeWidget>

#include "platform/form_controls.h"
#include "platform/forms.h"
#include "platform/look.h"
#include "platform/tree_icons.h"

namespace quorvia {
namespace {

constexpr QSize kSize{520, 540};
constexpr int kPathRole = Qt::UserRole;

// A disk or a memory stick rather than a file system kept in memory. Windows names its volumes "\\?\Volume{...}\".
bool IsDisk(const QStorageInfo& volume) {
  // A volume in memory has a device such as "tmpfs", which matches neither prefix.
  const QByteArray device = volume.device();
  return (device.startsWith("/dev/") || device.startsWith(R"(\\?\)")) && QFileInfo(volume.rootPath()).isDir();
}

// The root, and the disks and memory sticks that can be written to.
QStringList Drives() {
  QStringList drives = {QDir::rootPath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (IsDisk(volume) && !volume.isReadOnly()) drives << volume.rootPath();
  }
  // The root may be a mounted disk as well, and would then be listed twice.
  drives.removeDuplicates();
  return drives;
}

// Shows the way down to one folder, and the folders in it.
class FolderChooser final : public QDialog {
 public:
  FolderChooser(QWidget* parent, const QString& start) : QDialog(parent) {
    setObjectName("frmChonThuMuc");
    setWindowTitle("LỰA CHỌN THƯ MỤC");
    resize(FormSize(kSize));
    folders_->setHeaderHidden(true);
    folders_->setItemsExpandable(false);
    folders_->setRootIsDecorated(false);
    folders_->setIconSize(FormSize({kTreeIconPixels, kTreeIconPixels}));
    drives_->addItems(Drives());
    // When the volume of `start` is not in the list, the box stays on its first entry, the root.
    drives_->setCurrentText(QStorageInfo(QFileInfo(start).isDir() ? QDir(start) : QDir::current()).rootPath());

    QPushButton* agree = MakeCommandButton("cmdDongY", "Đồ&ng ý", [this] { accept(); });
    agree->setDefault(true);
    // Adding the controls to this layout makes them children of the dialog, which then deletes
    // them.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(FormPixels(10));
    layout->addWidget(new QLabel("Chọn đường dẫn lưu file:"));
    layout->addWidget(drives_);
    layout->addWidget(folders_);
    layout->addLayout(MakeButtonRow({agree, MakeCommandButton("cmdHuyLenh", "Hủy lệnh", [this] { reject(); })}));

    connect(drives_, &QComboBox::textActivated, this, &FolderChooser::OpenDrive);
    // Opening deletes the clicked row, which the list is still busy with.
    connect(
        folders_, &QTreeWidget::clicked, this, [this] { Open(Folder()); }, Qt::QueuedConnection);
    Open(QFileInfo(start).isDir() ? QDir(start).absolutePath() : QDir::currentPath());
  }

  // There is a current row from the constructor on, because Open ends by setting one.
  QString Folder() const { return folders_->currentItem()->data(0, kPathRole).toString(); }

 private:
  void OpenDrive(const QString& root) {
    // On failure the tree keeps the folder it was showing.
    if (!QDir(root).isReadable()) return ShowMessage(this, "Ổ đĩa bạn vừa chọn không đọc được.");
    Open(root);
  }

  void Open(const QString& path) {
    folders_->clear();
    QTreeWidgetItem* open = AddFolder(folders_->invisibleRootItem(), QDir::rootPath());
    // The way down is one nested row per part: for "/home/lan" the rows are "/", "home" and "lan",
    // and the folders inside "lan" hang under the last.
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts)) open = AddFolder(open, name);
    const QDir::SortFlags by_name = QDir::Name | QDir::IgnoreCase;
    for (const QString& name : QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, by_name)) AddFolder(open, name);
    // The user cannot expand rows, so the whole way down is opened here; the parent of a top row
    // is null, which ends the loop.
    for (QTreeWidgetItem* above = open; above; above = above->parent()) above->setExpanded(true);
    folders_->setCurrentItem(open);
  }

  QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QString& name) {
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setIcon(0, icon_);
    // The invisible top item has no path, so the root's is its own name. Under "/", "home" becomes
    // "/home/"; a name that already ends in a slash gets no second one.
    item->setData(0, kPathRole, parent->data(0, kPathRole).toString() + (name.endsWith(u'/') ? name : name + u'/'));
    return item;
  }

  QIcon icon_ = FolderIcon(colour::kGold);
  QComboBox* drives_ = MakeControl<QComboBox>("Drive1");
  QTreeWidget* folders_ = MakeControl<QTreeWidget>("Dir1");
};

}  // namespace

std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) {
  FolderChooser chooser(parent, start);
  return chooser.exec() == QDialog::Accepted ? std::optional(chooser.Folder()) : std::nullopt;
}

}  // namespace quorvia
