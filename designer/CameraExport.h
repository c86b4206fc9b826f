#pragma once
// File > Export Camera Film: the camera's film of the design spinning on its
// record player, as a GIF in true time, made off the window's thread.
#include "disc/DiscDesign.h"

#include <QString>

class QWidget;

// Asks where (starting at `suggested`) and writes it; false when not written.
bool ExportCameraFilm(QWidget* parent, const DiscDesign& design, const QString& suggested);
// Writes it to `path` without asking.
bool ExportCameraFilmTo(QWidget* parent, const DiscDesign& design, const QString& path);
