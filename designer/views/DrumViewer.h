#pragma once
// A zoetrope seen through its moving slits, or a praxinoscope in its mirrors,
// playing in true time at the design's turns a second (DrumViewSimulation),
// a glimpse at a time as PlaybackView chooses it. The view is as wide as the
// pane allows. It stops when hidden.
#include "designer/views/PlaybackView.h"

#include <memory>

class DrumViewSimulation;

class DrumViewer : public PlaybackView {
    Q_OBJECT
public:
    explicit DrumViewer(QWidget* parent = nullptr);
    ~DrumViewer() override;
    // "22.5 pictures a second at 1.5 turns a second; figures look 75 % as wide through the slits"
    QString Description() const;
    int GlimpseStep() const;

private:
    void Rebuild() override;
    void Tick() override;
    QString Waiting() const override;
    std::unique_ptr<DrumViewSimulation> Simulation;
};
