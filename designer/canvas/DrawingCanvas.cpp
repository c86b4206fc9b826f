/*
 * Shows one picture of a set, scaled into the widget, and turns mouse and pen input into strokes
 * on it. Press, move and release become Begin, Continue and End, which work in the picture's own
 * pixels on a working copy that paintEvent shows meanwhile. End puts the copy in the picture's
 * place and emits Drawn with the changed rectangle before and after. The onion skin is mixed
 * beforehand into one image and laid over the picture only at painting, so it never becomes part
 * of the drawing.
 */
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/FloodFill.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <algorithm>
#include <optional>

namespace {

constexpr int Margin = 10;

// A picture on white, its ink in `tint` (black becomes the tint, white stays
// white): how the pictures ahead are told from those before.
QImage OnWhite(const QImage& picture, QSize size, std::optional<QColor> tint)
{
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown.rect(), picture);
    if (tint) {
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
        painter.fillRect(shown.rect(), *tint);
    }
    return shown;
}

} // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Drawing"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TabletTracking, false);
    // Qt does not clear the background then, so paintEvent has to cover the whole widget, which
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 160);
    setCursor(Qt::CrossCursor);
}

// The shown index is kept where it can be: at 5, a new list of 3 pictures shows index 2. A stroke
// under way is dropped without a Drawn signal.
void DrawingCanvas::SetPictures(const QList<QImage>& pictures)
{
    Pictures = pictures;
    Current = Pictures.isEmpty() ? 0 : std::clamp(Current, 0, int(Pictures.size()) - 1);
    Drawing = false;
    RebuildOnion();
    update();
}

// Refused during a stroke, because End writes the working copy to the current index.
void DrawingCanvas::ShowPicture(int index)
{
    if (index < 0 || index >= Count() || Drawing)
        return;
    Current = index;
    RebuildOnion();
    update();
    emit PictureShown(Current);
}

void DrawingCanvas::ShowNext()
{
    if (Count() > 0)
        ShowPicture((Current + 1) % Count());
}

void DrawingCanvas::ShowPrevious()
{
    // Adding the count first keeps the remainder from going negative: of 12 pictures, index 0
    // leads to 11.
    if (Count() > 0)
        ShowPicture((Current + Count() - 1) % Count());
}

void DrawingCanvas::SetOnion(const OnionSkin& skin)
{
    Skin = skin;
    RebuildOnion();
    update();
}

// The onion skin multiplies what is under it: its ink darkens, its white leaves
// all as it was, so it shows over opaque pictures (an animation's) as over drawn ones.
void DrawingCanvas::RebuildOnion()
{
    const QList<OnionLayer> layers = Pictures.isEmpty() ? QList<OnionLayer>() : OnionLayers(Count(), Current, Skin);
    QList<qint64> keys{Pictures.isEmpty() ? 0 : Pictures[Current].size().width(), Current};
    for (const OnionLayer& layer : layers)
        keys << Pictures[layer.picture].cacheKey();
    if (keys == OnionKeys)
        return; // a stroke on the picture drawn leaves the skin as it was
    OnionKeys = keys;
    Ghosts = QImage();
    if (layers.isEmpty())
        return;
    Ghosts = QImage(Pictures[Current].size(), QImage::Format_RGB32);
    Ghosts.fill(Qt::white);
    QPainter painter(&Ghosts);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (const OnionLayer& layer : layers) {
        // Opacity fades a layer towards white: at 0.25, black ink over white comes out as grey
        // 191.
        painter.setOpacity(layer.opacity);
        painter.drawImage(0, 0, OnWhite(Pictures[layer.picture], Ghosts.size(),
                                        layer.ahead ? std::optional<QColor>(QColor(0, 140, 90)) : std::nullopt));
    }
}

// The largest rectangle of the picture's shape inside the margins, centred. A square picture in a
// 420 x 320 widget has 400 x 300 of room and lands at (60, 10), 300 wide.
QRectF DrawingCanvas::PictureArea() const
{
    if (Pictures.isEmpty())
        return {};
    const QSizeF room = QSizeF(size()) - QSizeF(2 * Margin, 2 * Margin);
    const QSizeF shown = QSizeF(Pictures[Current].size()).scaled(room, Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

// Points outside the picture are not clamped, so a stroke may leave the picture and come back. An
// empty area returns early, which also avoids dividing by zero.
QPointF DrawingCanvas::ToPicture(QPointF canvasPoint) const
{
    const QRectF area = PictureArea();
    if (area.isEmpty())
        return {};
    const double scale = Pictures[Current].width() / area.width();
    return (canvasPoint - area.topLeft()) * scale;
}

QPointF DrawingCanvas::ToCanvas(QPointF picturePoint) const
{
    const QRectF area = PictureArea();
    if (area.isEmpty())
        return {};
    return area.topLeft() + picturePoint * (area.width() / Pictures[Current].width());
}

void DrawingCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (Pictures.isEmpty())
        return;
    const QRectF area = PictureArea();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(area, Qt::white);
    painter.drawImage(area, Drawing ? Working : Pictures[Current]);
    if (!Ghosts.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.drawImage(area, Ghosts);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The straight line is only a preview here, drawn on the widget and not in the working copy.
    // Its width is scaled to match: 20 pixels of a 1000 wide picture shown 300 wide become 6.
    if (Drawing && StrokeTool == DrawingTool::Line) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Ink, Width * area.width() / Working.width(), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ToCanvas(LineStart), ToCanvas(Last));
    }
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// A second press during a stroke is ignored, whichever device it comes from. The tool is fixed
// here for the whole stroke, and the pen's eraser end overrides the chosen one.
void DrawingCanvas::Begin(QPointF canvasPoint, double pressure, bool eraserEnd)
{
    if (Pictures.isEmpty() || Drawing)
        return;
    Drawing = true;
    StrokeTool = eraserEnd ? DrawingTool::Eraser : Chosen;
    Erasing = StrokeTool == DrawingTool::Eraser;
    Before = Pictures[Current];
    // Erasing needs an alpha channel: cleared pixels become transparent and show the white that
    // paintEvent lays under the picture.
    Working = Before.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Touched = QRect();
    Last = LineStart = ToPicture(canvasPoint);
    LastPressure = pressure;
    if (StrokeTool == DrawingTool::Fill) {
        Touched = FloodFill(Working, Last.toPoint(), Ink);
        // A fill is complete at the press. Ending it clears Drawing, so the moves and the release
        // that follow do nothing.
        End(canvasPoint);
    } else if (StrokeTool != DrawingTool::Line) {
        // A segment of no length leaves a round dot, so a click alone draws.
        DrawSegment(Last, Last, pressure, Erasing);
    }
}

void DrawingCanvas::Continue(QPointF canvasPoint, double pressure)
{
    if (!Drawing)
        return;
    const QPointF at = ToPicture(canvasPoint);
    if (StrokeTool == DrawingTool::Line) {
        // The old and the new line are both repainted, or the previous preview would stay on the
        // screen.
        const QRectF before = QRectF(LineStart, Last).normalized();
        Last = at;
        UpdatePictureRect(before.united(QRectF(LineStart, Last).normalized()));
        return;
    }
    DrawSegment(Last, at, (LastPressure + pressure) / 2, Erasing);
    Last = at;
    LastPressure = pressure;
}

// Only here does the picture itself change. A stroke wholly outside it has an empty clipped
// rectangle and ends without a signal.
void DrawingCanvas::End(QPointF canvasPoint)
{
    if (!Drawing)
        return;
    if (StrokeTool == DrawingTool::Line) {
        Last = ToPicture(canvasPoint);
        DrawSegment(LineStart, Last, 1, false);
    }
    Drawing = false;
    const QRect touched = Touched & Working.rect();
    if (touched.isEmpty()) {
        update();
        return;
    }
    // The patch holds copies of the touched rectangle alone, so both full images can be let go
    // before Drawn is emitted.
    Pictures[Current] = Working;
    const PicturePatch patch{Current, touched.topLeft(), Before.copy(touched), Working.copy(touched)};
    Before = Working = QImage();
    update();
    emit Drawn(patch);
}

void DrawingCanvas::DrawSegment(QPointF from, QPointF to, double pressure, bool erase)
{
    // Pressure scales the width, never below one pixel: a width of 20 gives 10 at half pressure
    // and 1 at 0.05 or less.
    const double width = std::max(1.0, Width * std::clamp(pressure, 0.05, 1.0));
    {
        // The inner block ends the painter before Stroking hands out the image it paints on.
        QPainter painter(&Working);
        painter.setRenderHint(QPainter::Antialiasing);
        if (erase)
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    const QRectF reach = QRectF(from, to).normalized().adjusted(-width, -width, width, width);
    Touched |= reach.toAlignedRect();
    UpdatePictureRect(reach);
    emit Stroking(Current, Working);
}

void DrawingCanvas::UpdatePictureRect(const QRectF& pictureRect)
{
    // The padding in picture pixels covers the pen's width, which the line preview's rectangle
    // leaves out; the 2 pixels added on the canvas cover rounding and smooth edges.
    const double pad = Width + 2;
    const QRectF r = pictureRect.adjusted(-pad, -pad, pad, pad);
    update(QRectF(ToCanvas(r.topLeft()), ToCanvas(r.bottomRight())).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Begin(event->position(), 1, false);
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Continue(event->position(), 1);
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        End(event->position());
}

// A tablet's pen presses harder for a wider line; its other end erases.
void DrawingCanvas::tabletEvent(QTabletEvent* event)
{
    // Only the press passes this on; Begin keeps the choice until the stroke ends.
    const bool eraserEnd = event->pointerType() == QPointingDevice::PointerType::Eraser;
    switch (event->type()) {
    case QEvent::TabletPress:
        Begin(event->position(), event->pressure(), eraserEnd);
        break;
    case QEvent::TabletMove:
        Continue(event->position(), event->pressure());
        break;
    case QEvent::TabletRelease:
        End(event->position());
        break;
    default:
        break;
    }
    event->accept(); // no mouse event made up from it: the stroke would be drawn twice
}
