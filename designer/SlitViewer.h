#pragma once
// The disc as the eye sees it through the slits in a mirror, playing at the
// design's turns per second: a frame at every screen refresh (about 60 a
// second), the glimpse shown chosen by the time. Above 60 glimpses a second
// it shows 1 in k glimpses, evenly, as a camera filming the disc would (and
// as the view GIF does), and says so. What is seen (the disc inside the
// slits' inner ends) fills the pane. It stops when hidden.
#include "disc/design/DiscDesign.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

class ViewSimulation;
class QLabel;

class SlitViewer : public QWidget {
    Q_OBJECT
public:
    explicit SlitViewer(QWidget* parent = nullptr);
    ~SlitViewer() override;
    void SetDesign(const DiscDesign& design);
    bool IsPlaying() const { return Timer.isActive(); }
    int CurrentGlimpse() const { return Glimpse; }
    // "18 pictures a second; the figure walks forward round the disc in 8.7 s"
    QString Description() const;
    // Glimpses from one shown frame to the next: 1 up to 60 glimpses a second.
    int GlimpseStep() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Rebuild();
    void Tick();
    DiscDesign Design;
    std::unique_ptr<ViewSimulation> Simulation;
    QImage Frame;
    QTimer Timer;
    QElapsedTimer Clock;
    int Glimpse = -1;
};
