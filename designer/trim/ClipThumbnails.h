#pragma once
// A few small pictures of a clip, evenly along it, for a strip to show:
// decoded off the window's thread (StartInBackground), each shown as it comes.
// A clip that cannot be decoded leaves its pictures null; nothing is said, as
// taking its frames says why.
#include "designer/VideoCut.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class ClipThumbnails : public QObject {
    Q_OBJECT
public:
    explicit ClipThumbnails(QObject* parent = nullptr);
    ~ClipThumbnails() override;

    // Starts on `clip`, `count` pictures of at most `side` pixels, after stopping the last.
    void Start(const VideoClip& clip, int count, int side);
    void Stop();
    QString Path() const { return ClipPath; }
    // `count` entries, null until decoded.
    const QList<QImage>& Pictures() const { return Shown; }
    bool IsDone() const { return Done; }

signals:
    void Arrived(); // more pictures, or the end

private:
    struct Job;
    void Collect();
    std::shared_ptr<Job> Running;
    QTimer Poll;
    QList<QImage> Shown;
    QString ClipPath;
    bool Done = true;
};
