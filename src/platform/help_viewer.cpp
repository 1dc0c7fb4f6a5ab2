/*
 * Finds the help window again by its object name, so no pointer to it is kept between calls. The
 * page is read only when a window is built; an open one keeps its page, whatever path a later call
 * passes. Closing the window deletes it, and the next call builds another.
 */
#include "platform/help_viewer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "core/files/file_io.h"
#include "platform/forms.h"

namespace quorvia {
namespace {

constexpr auto kViewerName = "HelpViewer";
constexpr QSize kUsualSize{900, 860};

QString PageOf(const QString& path) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (bytes) return QString::fromUtf8(*bytes);
  return "<h2>Không mở được tệp hướng dẫn</h2><p>" + path.toHtmlEscaped() + "</p>";
}

// It has no parent, since a form blocks the whole family of the window that it belongs to.
QWidget* MakeViewer(QObject& owner, const QString& path) {
  auto* viewer = new QDialog;
  // With the viewer as context, the connection ends when a closed viewer is deleted, so the
  // owner's end cannot delete it twice.
  QObject::connect(&owner, &QObject::destroyed, viewer, [viewer] { delete viewer; });
  viewer->setObjectName(kViewerName);
  viewer->setWindowTitle("Hướng dẫn sử dụng Quorvia");
  viewer->setWindowFlags(Qt::Window);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setAttribute(Qt::WA_QuitOnClose, false);

  auto* page = new QTextBrowser;
  page->document()->setDocumentMargin(FormPixels(24));
  page->setHtml(PageOf(path));
  auto* contents = new QPushButton("Mục lục");
  auto* close = new QPushButton("Đóng");
  close->setDefault(true);
  QObject::connect(contents, &QPushButton::clicked, page, [page] { page->scrollToAnchor("top"); });
  QObject::connect(close, &QPushButton::clicked, viewer, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(viewer);
  layout->addWidget(page);
  layout->addLayout(buttons);

  const QRect work_area = viewer->screen()->availableGeometry();
  // On a work area of 1024 by 768, with forms at scale 1, 900 by 860 is cut to 870 by 653.
  QRect area({}, FormSize(kUsualSize).boundedTo(work_area.size() * 0.85));
  area.moveCenter(work_area.center());
  viewer->setGeometry(area);
  return viewer;
}

}  // namespace

void ShowHelp(QObject& owner, const QString& path) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  // A closed viewer stays in this list, hidden, until its deferred deletion runs, so it must be
  // passed over.
  const auto open = std::ranges::find_if(
      windows, [](const QWidget* window) { return window->objectName() == kViewerName && window->isVisible(); });
  QWidget* viewer = open == windows.end() ? MakeViewer(owner, path) : *open;
  // Clears the minimised bit alone: a maximised viewer stays maximised.
  viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace quorvia
