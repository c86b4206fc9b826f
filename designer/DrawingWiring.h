#pragma once
// The drawing pane's strokes and picture changes handed to the document, each
// one undo step, and the picture drawn kept in view as pictures come and go.
#include <QString>
#include <functional>

class DesignDocument;
class DrawingPane;

void ConnectDrawing(DrawingPane* pane, DesignDocument* document, const std::function<void(const QString&)>& tell);
