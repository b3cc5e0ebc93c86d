#pragma once

#include "core/UtilApp.h"

#include <QColor>

class QQuickItem;

/// The helpers that need colours, views or the device.
namespace UtilApp {

/// A colour packed with red in the lowest byte and alpha in the highest.
QColor OleColorToEngineColor(qint32 oleColorValue);
/// The short colour tag: "[FF7F00]".
QString EngineColorToNGUIColor(const QColor& color);

bool IsPressedMouse();

/// Makes the view that the path's last part names, as a child of `attachTransform`.
QQuickItem* Instantiate(QQuickItem* attachTransform, const QString& path);

/// Frees the views and script objects that nothing uses; `alsoDrawing` frees too what the windows' scene graphs kept
/// for screens that are gone, which the next frames build again where they need it.
void UnloadMemory(bool alsoDrawing = false);
/// Gives the pages that the allocator holds free back to the system at the frame's end, once for all that the frame
/// frees until then.
void GiveBackFreedPages();

/// Lets the screen sleep again after a while, whatever scene is shown by then.
void RestoreSleepTimeoutDelay(double delayTime = 10);

} // namespace UtilApp

namespace UtilDebug {
void DateTimeLogToDebug();
}
