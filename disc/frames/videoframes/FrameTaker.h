#pragma once
// The frames on screen at given times, taken from an open clip as a player
// would show them. Four jobs kept apart: reading packets (to the file's end,
// once), decoding them (then draining the decoder, never interrupted),
// seeking (only while reading, measured from the last packet read) and
// choosing, for each wanted time, the frame shown then (the last one whose
// time is at or before it).
#include "disc/frames/videoframes/VideoPictures.h"
#include "disc/frames/videoframes/VideoStream.h"

#include <QList>
#include <limits>
#include <vector>

class FrameTaker {
public:
    FrameTaker(VideoStream& video, const QList<double>& seconds, int maxSide, const QRect& crop,
               const VideoFrameVisitor& visit, VideoDecoding& result);
    ~FrameTaker();
    FrameTaker(const FrameTaker&) = delete;
    FrameTaker& operator=(const FrameTaker&) = delete;

    void Run();

private:
    bool Wanted() const { return Next < Seconds.size() && !Result.stopped && Result.problem.isEmpty(); }
    double FrameSeconds() const;
    double TimeOf(int64_t stamp) const;

    bool ReadPacket(); // false at the file's end
    void Decode(const AVPacket* packet); // null: drain
    bool ReceiveFrames(); // whether any frame came out
    void Show(AVFrame* frame, double shown);
    void ChooseSkipping(const AVPacket* packet);
    void SeekIfFar();
    void EndOfFrames();
    bool Give(const AVFrame* frame);

    VideoStream& Video;
    const QList<double>& Seconds;
    const VideoFrameVisitor& Visit;
    VideoDecoding& Result;
    VideoPictures Pictures;
    const double TimeBase;
    AVPacket* Packet = nullptr;
    AVFrame* Current = nullptr;
    AVFrame* Previous = nullptr;
    bool HavePrevious = false;
    bool ReadToEnd = false;
    double LastShown = -std::numeric_limits<double>::infinity();
    double LastRead = -std::numeric_limits<double>::infinity(); // the latest time among the packets read
    double ReadEnd = -std::numeric_limits<double>::infinity();  // where the frames read stop showing
    std::vector<double> PendingTimes; // the times of packets read and not yet shown, for skipping
    qsizetype SeekedFor = -1; // the wanted time a seek was made for: one seek each
    qsizetype Next = 0;
};
