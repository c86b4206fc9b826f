/*
 * Decodes stills on a worker thread while a timer on the window's side copies out what has
 * arrived. Both sides share one Job. Stop only raises a flag and lets go of its share; the worker
 * holds its own, so the Job lives until decoding ends.
 */
#include "designer/trim/ClipThumbnails.h"
#include "designer/BackgroundWork.h"

#include <QMutex>
#include <atomic>

// Shared by the window and the worker; the worker fills `pictures` under `lock`.
struct ClipThumbnails::Job {
    std::atomic<bool> stop{false}, finished{false};
    QMutex lock;
    QList<QImage> pictures;
};

ClipThumbnails::ClipThumbnails(QObject* parent) : QObject(parent)
{
    Poll.setInterval(50);
    connect(&Poll, &QTimer::timeout, this, &ClipThumbnails::Collect);
}

ClipThumbnails::~ClipThumbnails()
{
    Stop();
}

void ClipThumbnails::Stop()
{
    if (Running)
        Running->stop = true;
    Running.reset();
    Poll.stop();
    Done = true;
}

void ClipThumbnails::Start(const VideoClip& clip, int count, int side)
{
    Stop();
    ClipPath = clip.path;
    Shown = QList<QImage>(count);
    Done = false;
    auto job = std::make_shared<Job>();
    job->pictures = Shown;
    QList<double> seconds;
    // Takes the middle of each equal part: 4 pictures of an 8 s clip come from 1, 3, 5 and 7 s.
    for (int i = 0; i < count; ++i)
        seconds << (i + 0.5) * clip.facts.seconds / count;
    StartInBackground([job, path = clip.path, seconds, side] {
        struct Finish { // also when decoding throws, so the window stops waiting
            Job& job;
            ~Finish() { job.finished = true; }
        } finish{*job};
        DecodeVideoFrames(path, seconds, side, [&job](int index, const QImage& frame) {
            const QImage small = frame.copy(); // the decoder's frame is reused for the next one
            QMutexLocker locked(&job->lock);
            job->pictures[index] = small;
            return !job->stop.load();
        });
    });
    Running = job;
    Poll.start();
}

void ClipThumbnails::Collect()
{
    if (!Running)
        return;
    // Read before the pictures are copied: read afterwards, it could miss a last picture that
    // arrived in between, with the timer already stopped.
    const bool finished = Running->finished.load();
    {
        QMutexLocker locked(&Running->lock);
        Shown = Running->pictures;
    }
    if (finished) {
        Running.reset();
        Poll.stop();
        Done = true;
    }
    emit Arrived();
}
