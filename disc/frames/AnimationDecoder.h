#pragma once
// An animation opened for reading: its frame count and canvas size are known
// before any frame is decoded, and frames are then decoded in order, each
// coalesced onto the full canvas, keeping nothing but the working canvas.
#include "disc/design/FrameImportError.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Called once for every frame in order: the full canvas when the frame is one
// of those asked for, else null. Returning false stops the decoding.
using FrameVisitor = std::function<bool(int index, const QImage* canvas)>;

class AnimationDecoder {
public:
    virtual ~AnimationDecoder() = default;
    virtual int FrameCount() const = 0;
    virtual QSize CanvasSize() const = 0;
    // How long each frame is shown, in ms, as browsers play it: a GIF's delay
    // under 2/100 s, or a WebP's under 20 ms, is played as 100 ms.
    virtual QList<int> FrameDelaysMs() const = 0;
    // Decodes frames 0 .. last; `wanted(index)` says which ones `visit` sees.
    // Returns false when `visit` stopped it. Throws FrameImportError.
    virtual bool Decode(int last, const std::function<bool(int)>& wanted, const FrameVisitor& visit) = 0;
};

// A frame delay as browsers play it.
inline int PlayedDelayMs(int delayMs)
{
    return delayMs < 20 ? 100 : delayMs;
}

// nullptr when the bytes are not of that format; throws FrameImportError when
// they are but cannot be read. `name` is for messages.
std::unique_ptr<AnimationDecoder> OpenGifAnimation(const QByteArray& data, const QString& name);
std::unique_ptr<AnimationDecoder> OpenWebPAnimation(const QByteArray& data, const QString& name);
