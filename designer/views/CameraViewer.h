#pragma once
// The disc as a camera films it spinning on a record player, seen from above:
// the design's camera (frames a second, shutter, rolling shutter) and, with a
// strobe ring, mains light. A new camera frame is shown at each of its true
// moments; the turntable may be set to run fast or slow, for trying. Frames
// are made on worker threads (a long shutter under a strobe takes a while):
// the window shows the latest one ready and never waits for the next.
#include "designer/views/PlaybackView.h"
#include "disc/simulate/CameraSimulation.h"

#include <functional>
#include <memory>

class CameraViewer : public PlaybackView {
    Q_OBJECT
public:
    explicit CameraViewer(QWidget* parent = nullptr);
    ~CameraViewer() override;
    void SetRpmError(double percent);
    int CurrentFrame() const { return Shown; }
    const QImage& CurrentImage() const { return Frame; }
    // "at 33 1/3 rpm, 30 fps: the figure animates in place"
    QString Description() const;

private:
    struct Channel;
    void Rebuild() override;
    void Tick() override;
    QString Waiting() const override;
    // Runs `work` on a worker thread, then `done` here, unless the design or
    // the size changed meanwhile or the viewer is gone.
    void OffTheWindowsThread(std::function<std::function<void()>()> work);
    double RpmError = 0;
    std::shared_ptr<const CameraSimulation> Simulation;
    std::shared_ptr<Channel> Link;
    bool Rendering = false; // a frame is being made
    int Shown = -1;
};

// The viewer with a control for trying a turntable that runs fast or slow
// (in %), and what the camera then shows in words.
QWidget* WithSpeedError(CameraViewer* viewer);
