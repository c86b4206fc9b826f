#pragma once
// What the two playing panes share: a design, the latest picture made for the
// pane's size, drawn centred on a dark ground (words instead while there is
// none), a clock, and a timer that runs only while the pane is shown. A new
// design or size rebuilds; each tick of the timer may show a new picture.
#include "disc/design/DiscDesign.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

class PlaybackView : public QWidget {
    Q_OBJECT
public:
    void SetDesign(const DiscDesign& design);
    bool IsPlaying() const { return Timer.isActive(); }

protected:
    // `tickMs`: how often the clock is looked at.
    PlaybackView(int tickMs, const QString& accessibleName, QWidget* parent);

    virtual void Rebuild() = 0;
    virtual void Tick() = 0;
    // The words shown while there is no picture.
    virtual QString Waiting() const = 0;

    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    DiscDesign Design;
    QImage Frame;
    QElapsedTimer Clock;

private:
    QTimer Timer;
    bool Stale = false; // the design or size changed while out of sight
};
