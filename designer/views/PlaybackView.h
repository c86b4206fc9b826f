#pragma once
// What the playing panes share: a design, the latest picture made for the
// pane's size, drawn centred on a dark ground (words instead while there is
// none), a clock, and a timer that runs only while the pane is shown. A new
// design or size rebuilds; each tick of the timer may show a new picture. The
// views through slits and mirrors show the glimpse the clock stands at, 1 in k
// of them above about 60 a second (the screen's refresh), as the view GIF does.
#include "disc/design/DiscDesign.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class PlaybackView : public QWidget {
    Q_OBJECT
public:
    void SetDesign(const DiscDesign& design);
    bool IsPlaying() const { return Timer.isActive(); }
    int CurrentGlimpse() const { return Glimpse; }
    // Paused, the picture stays as it is until played again (or shown again, when not paused).
    void SetPaused(bool paused);
    bool IsPaused() const { return Paused; }

protected:
    // `tickMs`: how often the clock is looked at.
    PlaybackView(int tickMs, const QString& accessibleName, QWidget* parent);

    virtual void Rebuild() = 0;
    virtual void Tick() = 0;
    // The words shown while there is no picture.
    virtual QString Waiting() const = 0;

    // Glimpses from one shown to the next: 1 up to about 60 a second.
    static int GlimpseStepAt(double glimpsesPerSecond);
    // Renders the glimpse of a loop of `loop` the clock stands at, unless it is
    // the one shown; `render` draws a glimpse into Frame.
    void ShowGlimpseNow(double glimpsesPerSecond, int loop, const std::function<void(int glimpse)>& render);

    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    DiscDesign Design;
    QImage Frame;
    QElapsedTimer Clock;
    int Glimpse = -1; // the glimpse shown; -1 before the first

private:
    QTimer Timer;
    bool Stale = false; // the design or size changed while out of sight
    bool Paused = false;
};
