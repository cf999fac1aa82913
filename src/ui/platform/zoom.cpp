/*
 * Keeps one zoom for the whole program and lays out windows from sizes and fonts recorded at zoom
 * 1, so that repeated changes do not accumulate. ReadZoomSetting takes the zoom from a settings
 * file; SetWindowZoom changes it, announces it through the shared notifier and then writes the
 * file. Windows given to FollowZoom and menu items made by AddZoomItem respond to that signal.
 */
#include "ui/platform/zoom.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include "ui/platform/surface_widget.h"

namespace mestul {

namespace {
int& CurrentZoom() {
  static int zoom = 1;
  return zoom;
}

// What a control looked like at zoom 1, kept on it the first time it is zoomed.
constexpr const char* kBaseFont = "mestulBaseFont";
constexpr const char* kDesignedRect = "mestulDesignedRect";
constexpr qint64 kLargestSettingFile = 4096;

void ZoomFont(QWidget& widget, int zoom) {
  QVariant base = widget.property(kBaseFont);
  if (!base.isValid()) {
    if (zoom == 1) return;  // never zoomed: as it is
    base = widget.font();
    widget.setProperty(kBaseFont, base);
  }
  // Scaled from the stored base, not the current font: a 12 pixel base gives 24 at zoom 2 and 12
  // again at zoom 1.
  widget.setFont(ZoomedFont(base.value<QFont>(), zoom));
}
}  // namespace

int WindowZoom() { return CurrentZoom(); }

QFont ZoomedFont(QFont font, int zoom) {
  // pixelSize() is -1 for a font set in points, which is scaled by its point size instead.
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * zoom);
  else
    font.setPointSizeF(font.pointSizeF() * zoom);
  return font;
}

ZoomNotifier& Zoom() {
  static ZoomNotifier notifier;
  return notifier;
}

QString ZoomSettingPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/mestul/display.conf");
}

// Sets the zoom without emitting ZoomChanged, so windows already laid out do not follow; call it
// before they are made. Unknown lines are ignored and the last valid one wins.
void ReadZoomSetting() {
  const QFileInfo info(ZoomSettingPath());
  // Only a small regular file is opened: a FIFO or a device is never read.
  if (!info.isFile() || info.size() > kLargestSettingFile) return;
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray text = file.read(kLargestSettingFile);
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray setting = line.trimmed();
    if (setting == "zoom=1") CurrentZoom() = 1;
    if (setting == "zoom=2") CurrentZoom() = kLargeZoom;
  }
}

bool SetWindowZoom(int zoom) {
  zoom = zoom == kLargeZoom ? kLargeZoom : 1;
  // The zoom changes before the signal, so slots calling WindowZoom() see the new value. It also
  // stays changed when saving fails and false is returned.
  if (zoom != CurrentZoom()) {
    CurrentZoom() = zoom;
    emit Zoom().ZoomChanged(zoom);
  }
  const QString path = ZoomSettingPath();
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return false;  // a folder, FIFO or device stays as it is
  QSaveFile file(path);                               // written beside it and renamed over it: never half a file
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = "zoom=" + QByteArray::number(zoom) + "\n";
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void PlaceDesigned(QWidget& widget, QRect designed) {
  widget.setProperty(kDesignedRect, designed);
  const int zoom = WindowZoom();
  widget.setGeometry(designed.x() * zoom, designed.y() * zoom, designed.width() * zoom, designed.height() * zoom);
}

QRect DrawingGeometry(const QWidget& widget) {
  if (const QVariant designed = widget.property(kDesignedRect); designed.isValid()) return designed.toRect();
  // Without a recorded rectangle the shown one is divided back, dropping remainders: x = 101 at
  // zoom 2 gives 50.
  const QRect shown = widget.geometry();
  const int zoom = WindowZoom();
  return QRect(shown.x() / zoom, shown.y() / zoom, shown.width() / zoom, shown.height() / zoom);
}

void ApplyZoom(QWidget& window, int zoom) {
  ZoomFont(window, zoom);
  // Widgets without a font of their own inherit the window's, already scaled above, so they are
  // left out.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // A menu is a window of its own, which the window's font does not reach.
    if (widget->testAttribute(Qt::WA_SetFont) || widget->property(kBaseFont).isValid() || qobject_cast<QMenu*>(widget))
      ZoomFont(*widget, zoom);
    if (const QVariant designed = widget->property(kDesignedRect); designed.isValid()) {
      const QRect r = designed.toRect();
      widget->setGeometry(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom);
    }
    if (auto* surface = qobject_cast<SurfaceWidget*>(widget)) surface->SetZoom(zoom);
  }
}

void FollowZoom(QWidget& window, QSize designed) {
  auto layOut = [&window, designed](int zoom) {
    ApplyZoom(window, zoom);
    window.setFixedSize(designed * zoom);
  };
  layOut(WindowZoom());
  // The window is the connection's context, so the connection ends when the window is destroyed.
  QObject::connect(&Zoom(), &ZoomNotifier::ZoomChanged, &window, layOut);
}

QAction* AddZoomItem(QMenu& viewMenu) {
  QAction* item = viewMenu.addAction(QStringLiteral("拡大(&Z)"));
  item->setObjectName(QStringLiteral("Zoom"));
  item->setCheckable(true);
  item->setChecked(WindowZoom() == kLargeZoom);
  // Keeps the check mark right when the zoom is changed elsewhere.
  QObject::connect(&Zoom(), &ZoomNotifier::ZoomChanged, item,
                   [item](int zoom) { item->setChecked(zoom == kLargeZoom); });
  return item;
}

}  // namespace mestul
