/*
 * Joins the drawing pane's signals to the document's edits, then brings the canvas to the picture
 * that each adding, deleting or moving concerned.
 */
#include "designer/DrawingWiring.h"
#include "designer/DesignDocument.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/DrawingPane.h"

#include <QObject>

void ConnectDrawing(DrawingPane* pane, DesignDocument* document, const std::function<void(const QString&)>& tell)
{
    DrawingCanvas* canvas = pane->Canvas();
    // Shows `index` once the document has made the change, or says why it could not.
    auto done = [canvas, tell](const QString& problem, int index) {
        if (!problem.isEmpty()) {
            tell(problem);
            return;
        }
        // The clamp matters after the last picture is deleted: with index 4 of 5 gone, the canvas
        // counts 4 and min(4, 3) shows index 3.
        canvas->ShowPicture(std::min(index, canvas->Count() - 1));
        canvas->setFocus();
    };
    // Strokes bypass `done`, as they change neither which picture is shown nor the focus.
    QObject::connect(pane, &DrawingPane::Drawn, document, &DesignDocument::DrawOnPicture);
    QObject::connect(pane, &DrawingPane::AddAsked, document, [document, done](int after, bool copy) {
        done(document->AddPicture(after, copy), after + 1);
    });
    QObject::connect(pane, &DrawingPane::DeleteAsked, document,
                     [document, done](int index) { done(document->DeletePicture(index), index); });
    QObject::connect(pane, &DrawingPane::MoveAsked, document,
                     [document, done](int index, int by) { done(document->MovePicture(index, by), index + by); });
}
