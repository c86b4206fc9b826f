#pragma once
// File > Export Camera Film: the camera's film of the design spinning on its
// record player, as a GIF in true time, made off the window's thread.
#include "disc/design/DiscDesign.h"

#include <QString>

class QWidget;

// Writes it to `path`; false after showing why not.
bool ExportCameraFilmTo(QWidget* parent, const DiscDesign& design, const QString& path);
