#pragma once
// The disc as the eye sees it through the slits in a mirror, playing at the
// design's turns per second, a glimpse at a time as PlaybackView chooses it:
// above 60 glimpses a second 1 in k of them, evenly, as a camera filming the
// disc would, and it says so. What is seen (the disc inside the slits' inner
// ends) fills the pane. It stops when hidden.
#include "designer/views/PlaybackView.h"

#include <memory>

class ViewSimulation;

class SlitViewer : public PlaybackView {
    Q_OBJECT
public:
    explicit SlitViewer(QWidget* parent = nullptr);
    ~SlitViewer() override;
    // "18 pictures a second; the figure walks forward round the disc in 8.7 s"
    QString Description() const;
    // Glimpses from one shown frame to the next: 1 up to 60 glimpses a second.
    int GlimpseStep() const;

private:
    void Rebuild() override;
    void Tick() override;
    QString Waiting() const override;
    std::unique_ptr<ViewSimulation> Simulation;
};
