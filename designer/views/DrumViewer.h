#pragma once
// A zoetrope seen through its moving slits, or a praxinoscope in its mirrors,
// playing in true time at the design's turns a second (DrumViewSimulation):
// the glimpse shown is chosen by the clock, 1 in k of them above 60 a second,
// as the view GIF does. The view is as wide as the pane allows. It stops when
// hidden.
#include "designer/views/PlaybackView.h"

#include <memory>

class DrumViewSimulation;

class DrumViewer : public PlaybackView {
    Q_OBJECT
public:
    explicit DrumViewer(QWidget* parent = nullptr);
    ~DrumViewer() override;
    int CurrentGlimpse() const { return Glimpse; }
    // "22.5 pictures a second at 1.5 turns a second; figures look 75 % as wide through the slits"
    QString Description() const;
    int GlimpseStep() const;

private:
    void Rebuild() override;
    void Tick() override;
    QString Waiting() const override;
    std::unique_ptr<DrumViewSimulation> Simulation;
    int Glimpse = -1;
};
