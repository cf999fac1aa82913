// 表示 → 拡大: every window of the program drawn at a whole multiple of its
// designed size (1 or 2).  The drawing inside a window keeps its designed
// pixels; its surface shows each of them as zoom × zoom screen pixels and
// prints text in fonts of zoom times the size, so nothing is smoothed.
// The choice is remembered in the user's configuration folder.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace mestul {

inline constexpr int kLargeZoom = 2;

// The zoom in force (1 until the remembered one is read).
int WindowZoom();

// Where the choice is kept: $XDG_CONFIG_HOME/mestul/display.conf
// (~/.config by default), a line "zoom=2".
QString ZoomSettingPath();
// Reads the remembered zoom (once at start); anything but a readable small
// regular file saying zoom=1 or zoom=2 leaves 1.
void ReadZoomSetting();
// Makes `zoom` the zoom of every window and writes it down; false when it
// could not be written (the windows still change, for this run).
bool SetWindowZoom(int zoom);

// Tells every window when the zoom changes.
class ZoomNotifier : public QObject {
  Q_OBJECT

 signals:
  void ZoomChanged(int zoom);
};
ZoomNotifier& Zoom();

// `font` at `zoom` times its size (its pixel or point size, whichever it has).
QFont ZoomedFont(QFont font, int zoom);

// The designed geometry of a control, in pixels at zoom 1: the zoom places
// it at zoom times that (see ApplyZoom).
void PlaceDesigned(QWidget& widget, QRect designed);

// Where a control is on the window's drawing, in the drawing's pixels (its
// designed place for one placed by PlaceDesigned): the place a pen beside it
// starts at, at any zoom.
QRect DrawingGeometry(const QWidget& widget);

// Lays a window and its controls out at `zoom`: the window's own font and
// every font set on a control are zoom times the size they had at zoom 1,
// controls placed by PlaceDesigned go to zoom times their place, and every
// drawing surface shows its drawing at `zoom`.  Sizes of the window itself
// are the caller's.
void ApplyZoom(QWidget& window, int zoom);

// A window of a fixed designed size (at zoom 1) laid out by ApplyZoom at
// that size times the zoom, now and whenever the zoom changes.
void FollowZoom(QWidget& window, QSize designed);

// The checkable 拡大(&Z) item of a 表示 menu, kept in step with the zoom.
QAction* AddZoomItem(QMenu& viewMenu);

}  // namespace mestul
