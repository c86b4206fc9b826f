#pragma once
// A clip along its length: a strip of its thumbnails, the trim between a start
// and an end handle (the parts left out shaded), and the loop the frames were
// kept from marked under it. Values are the clip's frames, counted from 0; the
// trim runs from the start's frame to before the end's.
#include "designer/VideoCut.h"

#include <QImage>
#include <QList>
#include <QWidget>

class TrimHandle;

class TrimStrip : public QWidget {
    Q_OBJECT
public:
    explicit TrimStrip(QWidget* parent = nullptr);

    TrimHandle* Start;
    TrimHandle* End;

    // A clip of `frames` frames at `rate` a second; the handles keep their values where they can.
    void SetClip(int frames, double rate);
    int FrameCount() const { return Frames; }
    void SetTrim(int first, int end);
    VideoCut Trim() const; // without a loop
    void SetLoop(const std::optional<VideoLoop>& loop);
    void SetThumbnails(const QList<QImage>& pictures);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TrimMoved();
    void ApplyAsked(); // Enter on a handle

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int PlaceOf(int frame) const;
    int FrameAt(int x) const;
    void Moved();
    void PlaceHandles();

    int Frames = 1;
    double Rate = 25;
    std::optional<VideoLoop> Loop;
    QList<QImage> Thumbnails;
};
