#include "designer/ZoomPane.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

// The steps the zoom takes, from fitting the pane to eight times as large.
constexpr double Steps[] = {1, 1.5, 2, 3, 4, 6, 8};

} // namespace

ZoomPane::ZoomPane(QWidget* picture, QWidget* parent) : QScrollArea(parent)
{
    setWidget(picture);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    // Never narrower than the picture can be drawn: at "fit" the pane does not scroll.
    setMinimumSize(picture->minimumSize());
}

void ZoomPane::ZoomIn()
{
    const auto* next = std::upper_bound(std::begin(Steps), std::end(Steps), Factor);
    SetZoom(next == std::end(Steps) ? Factor : *next);
}

void ZoomPane::ZoomOut()
{
    const auto* below = std::lower_bound(std::begin(Steps), std::end(Steps), Factor);
    SetZoom(below == std::begin(Steps) ? Factor : *(below - 1));
}

void ZoomPane::Fit()
{
    SetZoom(1);
}

void ZoomPane::SetZoom(double factor)
{
    if (factor == Factor)
        return;
    // The point at the pane's centre stays there.
    const double x = (horizontalScrollBar()->value() + viewport()->width() / 2.0) / std::max(1, widget()->width());
    const double y = (verticalScrollBar()->value() + viewport()->height() / 2.0) / std::max(1, widget()->height());
    Factor = factor;
    setWidgetResizable(Factor == 1);
    if (Factor != 1)
        widget()->resize(viewport()->size() * Factor);
    horizontalScrollBar()->setValue(int(x * widget()->width() - viewport()->width() / 2.0));
    verticalScrollBar()->setValue(int(y * widget()->height() - viewport()->height() / 2.0));
    emit Zoomed(Factor);
}

void ZoomPane::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (Factor != 1)
        widget()->resize(viewport()->size() * Factor);
}
