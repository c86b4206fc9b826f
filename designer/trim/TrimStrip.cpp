/*
 * Shows a clip as a film of thumbnails and lets two child sliders choose the trim, whose frames
 * are stored nowhere but in those sliders. A drag, a key or a press on the strip changes a
 * slider's value; that runs Moved, which renews both ranges through SetTrim and then emits
 * TrimMoved. SetTrim and SetClip called from code emit nothing. PlaceOf and FrameAt convert
 * between frames and x for painting, placing and dragging, so they must stay each other's inverse.
 */
#include "designer/trim/TrimStrip.h"
#include "designer/trim/TrimHandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr int LoopMarkHeight = 6;
constexpr int StripHeight = 54;
} // namespace

TrimStrip::TrimStrip(QWidget* parent)
    : QWidget(parent), Start(new TrimHandle(tr("Start of the trim"), this)), End(new TrimHandle(tr("End of the trim"), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (TrimHandle* handle : {Start, End}) {
        handle->FrameAtStripX = [this](int x) { return FrameAt(x); };
        connect(handle, &QAbstractSlider::valueChanged, this, &TrimStrip::Moved);
        connect(handle, &TrimHandle::ApplyAsked, this, &TrimStrip::ApplyAsked);
    }
    SetClip(1, 25);
}

QSize TrimStrip::sizeHint() const
{
    return {480, StripHeight};
}

QSize TrimStrip::minimumSizeHint() const
{
    return {160, StripHeight};
}

void TrimStrip::SetClip(int frames, double rate)
{
    Frames = std::max(1, frames);
    Rate = rate > 0 ? rate : 25;
    const QSignalBlocker startQuiet(Start), endQuiet(End);
    for (TrimHandle* handle : {Start, End}) {
        handle->setSingleStep(1);
        handle->setPageStep(std::max(1, int(std::lround(Rate)))); // a second
    }
    // End is at 0 only before the first call, as SetTrim gives it a minimum of at least 1. That
    // first call takes the whole clip.
    SetTrim(Start->value(), End->value() > 0 ? End->value() : Frames);
}

void TrimStrip::SetTrim(int first, int end)
{
    // Without the blockers each setRange or setValue that changes a value would run Moved, and so
    // this method again, with the trim half set.
    const QSignalBlocker startQuiet(Start), endQuiet(End);
    // The end is settled first because it bounds the start: in a clip of 100 frames, 120 to 150
    // becomes 99 to 100.
    end = std::clamp(end, 1, Frames);
    first = std::clamp(first, 0, end - 1);
    // The ranges go before the values, since setValue is held to the range. Going from a trim of
    // 10 to 20 to one of 50 to 80, the old maximum of 19 would stop the start there.
    Start->setRange(0, end - 1);
    End->setRange(first + 1, Frames);
    Start->setValue(first);
    End->setValue(end);
    // Describes each handle by its time in the clip instead of a bare frame number: frame 75 at 25
    // a second is 3 seconds.
    for (TrimHandle* handle : {Start, End})
        handle->setAccessibleDescription(ClockText(handle->value() / Rate));
    PlaceHandles();
    update();
}

VideoCut TrimStrip::Trim() const
{
    VideoCut trim;
    trim.first = Start->value();
    trim.end = End->value();
    return trim;
}

void TrimStrip::SetLoop(const std::optional<VideoLoop>& loop)
{
    Loop = loop;
    setToolTip(loop ? LoopText(*loop) : QString());
    update();
}

void TrimStrip::SetThumbnails(const QList<QImage>& pictures)
{
    Thumbnails = pictures;
    update();
}

// Each handle keeps the other's side: the trim holds a frame at least.
void TrimStrip::Moved()
{
    // The slider that moved is already within its range; this renews the other's, so a start moved
    // to 30 gives the end a minimum of 31.
    SetTrim(Start->value(), End->value());
    emit TrimMoved();
}

int TrimStrip::PlaceOf(int frame) const
{
    // Half a handle is left free at each side so that the handles fit at both ends. In a strip 252
    // wide, 240 pixels carry the frames, and frame 60 of 120 lies at 6 + 120 = 126.
    const int inner = std::max(1, width() - TrimHandle::Width);
    return TrimHandle::Width / 2 + int(std::lround(double(frame) * inner / Frames));
}

int TrimStrip::FrameAt(int x) const
{
    const int inner = std::max(1, width() - TrimHandle::Width);
    // Frames itself can be returned, as the trim's end is one past its last frame. In a long clip
    // one pixel spans several frames, and the arrow keys reach those between.
    return std::clamp(int(std::lround(double(x - TrimHandle::Width / 2) * Frames / inner)), 0, Frames);
}

void TrimStrip::PlaceHandles()
{
    const int high = height() - LoopMarkHeight;
    Start->setGeometry(PlaceOf(Start->value()) - TrimHandle::Width / 2, 0, TrimHandle::Width, high);
    End->setGeometry(PlaceOf(End->value()) - TrimHandle::Width / 2, 0, TrimHandle::Width, high);
}

void TrimStrip::resizeEvent(QResizeEvent*)
{
    PlaceHandles();
}

// A press beside the handles moves the nearer one there, and gives it the keys.
void TrimStrip::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    // A press midway between the handles goes to the start. The setValue below runs Moved, so
    // nothing else needs updating here.
    TrimHandle* nearer = std::abs(x - PlaceOf(Start->value())) <= std::abs(x - PlaceOf(End->value())) ? Start : End;
    nearer->setValue(FrameAt(x));
    nearer->setFocus(Qt::MouseFocusReason);
}

void TrimStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int left = PlaceOf(0), right = PlaceOf(Frames);
    const QRect film(left, 0, right - left, height() - LoopMarkHeight);
    painter.fillRect(film, QColor(40, 40, 40));
    const int count = int(Thumbnails.size());
    for (int i = 0; i < count; ++i) {
        const QImage& picture = Thumbnails[i];
        // The width is the difference of two rounded edges, so the slots meet without gaps: three
        // slots on 100 pixels are 33, 33 and 34 wide.
        const QRect slot(left + film.width() * i / count, 0, film.width() * (i + 1) / count - film.width() * i / count,
                         film.height());
        if (picture.isNull() || slot.isEmpty())
            continue;
        // The middle of the picture, as much as the slot's shape takes.
        const QSizeF shown = QSizeF(slot.size()).scaled(picture.size(), Qt::KeepAspectRatio);
        // For a slot of 30 by 48 and a picture of 96 by 54, the source is 33.75 by 54, starting
        // 31.125 from the left.
        const QRectF source(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
        painter.drawImage(QRectF(slot), picture, source);
    }
    const QColor outside(0, 0, 0, 150);
    const int first = PlaceOf(Start->value()), end = PlaceOf(End->value());
    painter.fillRect(QRect(QPoint(left, 0), QPoint(first, film.bottom())), outside);
    painter.fillRect(QRect(QPoint(end, 0), QPoint(right, film.bottom())), outside);
    painter.setPen(QPen(QColor(250, 200, 40), 2));
    painter.drawLine(first, 1, end, 1);
    painter.drawLine(first, film.bottom(), end, film.bottom());
    if (Loop) {
        // At a height of 54 the film fills rows 0 to 47 and this mark rows 49 to 53, with one row
        // clear between.
        const QRect mark(QPoint(PlaceOf(Loop->firstFrame), film.bottom() + 2),
                         QPoint(PlaceOf(Loop->firstFrame + Loop->frameCount), height() - 1));
        painter.fillRect(mark, QColor(30, 160, 230));
    }
}
