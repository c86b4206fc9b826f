#pragma once
// One end of a trim on a strip of a clip: a slider in the clip's frames, drawn
// as a grip and dragged along its strip (its parent). The keys are a slider's:
// the arrows move it a frame, Page Up and Page Down a second, Home and End to
// as far as it goes; Enter asks for the trim to be applied.
#include <QAbstractSlider>
#include <functional>

class TrimHandle : public QAbstractSlider {
    Q_OBJECT
public:
    TrimHandle(const QString& accessibleName, QWidget* strip);

    // The frame at a strip x, set by the strip.
    std::function<int(int x)> FrameAtStripX;

    static constexpr int Width = 12;

signals:
    void ApplyAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
