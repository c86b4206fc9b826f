// How soon a stroke shows, on a drawing of twelve 1024 px pictures:
//   stroke-latency [STROKES]
// drags the mouse across the canvas of the designer's window (its Drawing
// pane beside the view through the slits) and prints, for a pointer move, the
// time to the canvas's repaint, and for the stroke's end (the button let go),
// the time to the view's repaint with the picture drawn, the undo step made;
// and from the stroke's start to the view showing it while it is drawn.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/DrawingPane.h"
#include "designer/canvas/PictureShape.h"
#include "designer/canvas/PicturePatch.h"
#include "designer/views/SlitViewer.h"
#include "disc/paint/BlankDisc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// The time from `Start` to the end of the watched widget's next paint.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* widget) : Widget(widget) { widget->installEventFilter(this); }
    void Start()
    {
        Painted = -1;
        Clock.start();
    }
    // Milliseconds to the paint, waiting at most a second.
    double Wait()
    {
        while (Painted < 0 && Clock.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        return Painted / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Widget || event->type() != QEvent::Paint || Inside)
            return false;
        Inside = true;
        static_cast<QObject*>(Widget)->event(event); // painted now, so that its end is timed
        Inside = false;
        if (Painted < 0 && Clock.isValid())
            Painted = Clock.nsecsElapsed();
        return true;
    }

private:
    QWidget* Widget;
    QElapsedTimer Clock;
    qint64 Painted = -1;
    bool Inside = false;
};

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void Send(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, to->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(to, &event);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int strokes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    DiscSettings settings;
    settings.diameterMm = 800; // boxes of 94 mm: 1024 px, the most a picture keeps
    window.Document()->ResetToBlank(BlankDrawing(settings, 12));
    window.DiscTabs()->setCurrentIndex(1); // the drawing
    DrawingCanvas* canvas = window.Drawing()->Canvas();
    QTest::qWait(300);
    const QSize side = window.Document()->Design().frames[0].size();
    PaintClock onCanvas(canvas), inView(window.Viewer());
    QList<double> moves, ends, steps, live;
    for (int s = 0; s < strokes; ++s) {
        canvas->ShowPicture(s % 12);
        QTest::qWait(50);
        const QRectF area = canvas->PictureArea();
        auto at = [&](double t) { return area.topLeft() + QPointF(area.width() * (0.2 + 0.6 * t), area.height() * (0.3 + 0.4 * t)); };
        QTest::qWait(120); // the view shows a stroke being drawn at most ten times a second
        inView.Start();
        Send(canvas, QEvent::MouseButtonPress, at(0), Qt::LeftButton);
        QApplication::processEvents(); // the press's own repaint done before moves are timed
        for (int i = 1; i <= 20; ++i) {
            onCanvas.Start();
            Send(canvas, QEvent::MouseMove, at(i / 20.0), Qt::LeftButton);
            moves << onCanvas.Wait();
        }
        live << inView.Wait();
        inView.Start();
        QElapsedTimer handled;
        handled.start();
        Send(canvas, QEvent::MouseButtonRelease, at(1), Qt::NoButton);
        steps << handled.nsecsElapsed() / 1e6;
        ends << inView.Wait();
    }
    // What one stroke's step keeps: its rectangle before and after, packed.
    const QImage drawn = window.Document()->Design().frames[(strokes - 1) % 12];
    const QRect touched = QRect(QPoint(int(drawn.width() * 0.2), int(drawn.height() * 0.3)),
                                QPoint(int(drawn.width() * 0.8), int(drawn.height() * 0.7)));
    const qsizetype raw = 2 * qsizetype(touched.width()) * touched.height() * 4;
    QImage before(touched.size(), QImage::Format_ARGB32_Premultiplied);
    before.fill(Qt::transparent); // the picture was blank
    const qsizetype packed = Pack(drawn.copy(touched)).bytes.size() + Pack(before).bytes.size();
    std::printf("a stroke's undo step keeps its %d x %d px rectangle twice: %.1f MB raw, %.0f kB packed\n", touched.width(),
                touched.height(), raw / 1e6, packed / 1e3);
    std::printf("pictures of %d x %d px, %d strokes of 20 moves, the canvas %d x %d px on screen\n", side.width(),
                side.height(), strokes, int(canvas->PictureArea().width()), int(canvas->PictureArea().height()));
    std::printf("pointer move -> canvas repainted: median %.2f ms, worst %.2f ms\n", Median(moves),
                *std::max_element(moves.begin(), moves.end()));
    std::printf("stroke's start -> view through the slits repainted with it being drawn: median %.1f ms, worst %.1f ms\n",
                Median(live), *std::max_element(live.begin(), live.end()));
    std::printf("stroke's end -> undo step made and every pane given the design: median %.1f ms, worst %.1f ms\n",
                Median(steps), *std::max_element(steps.begin(), steps.end()));
    std::printf("stroke's end -> view through the slits repainted with it: median %.1f ms, worst %.1f ms\n",
                Median(ends), *std::max_element(ends.begin(), ends.end()));
    return 0;
}
