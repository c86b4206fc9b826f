// WebP, still or animated, through libwebp's demuxer (the canvas and frame
// count, read from the container before anything is decoded) and its
// animation decoder (each frame coalesced onto the canvas).
#include "disc/design/Limits.h"
#include "disc/frames/AnimationDecoder.h"

#include <QCoreApplication>
#include <QByteArray>
#include <webp/demux.h>

namespace {

// The constructor reads the canvas, frame count and delays from the container and throws when a
// limit is broken, so an object that exists has passed those checks before any pixel is decoded.
// Decode starts a fresh decoder at frame 0 on each call and can therefore be called again.
class WebPAnimation : public AnimationDecoder {
public:
    WebPAnimation(const QByteArray& data, QString name) : Bytes(data), Name(std::move(name))
    {
        // Data only points into Bytes, which is held as a member so that the pointer stays good
        // for the decoders that Decode opens later.
        Data.bytes = reinterpret_cast<const uint8_t*>(Bytes.constData());
        Data.size = size_t(Bytes.size());
        WebPDemuxer* demux = WebPDemux(&Data);
        if (!demux)
            Fail(QCoreApplication::translate("WebPAnimation", "the WebP picture is damaged or cut short."));
        Canvas = QSize(int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH)), int(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT)));
        // Held to one above the limit: a huge count still fits an int and is still refused below
        // as too many.
        Count = int(std::min<uint32_t>(WebPDemuxGetI(demux, WEBP_FF_FRAME_COUNT), MaxAnimationFrames + 1u));
        WebPIterator frame;
        // The demuxer numbers frames from 1. A frame got this way holds an iterator that must be
        // released before the next.
        for (int i = 1; i <= std::min(Count, MaxAnimationFrames) && WebPDemuxGetFrame(demux, i, &frame); ++i) {
            Delays << PlayedDelayMs(frame.duration);
            WebPDemuxReleaseIterator(&frame);
        }
        // Released ahead of the checks below, because Fail throws and nothing else would free it.
        WebPDemuxDelete(demux);
        if (Count < 1)
            Fail(QCoreApplication::translate("WebPAnimation", "the animation has no frames."));
        if (Count > MaxAnimationFrames)
            Fail(QCoreApplication::translate("WebPAnimation", "more than %1 frames.").arg(MaxAnimationFrames));
        // Multiplied in 64 bits, since two large sides can overflow an int. The check comes before
        // a decoder is made, as that allocates whole canvases.
        if (Canvas.isEmpty() || qint64(Canvas.width()) * Canvas.height() > MaxDecodedPixels)
            Fail(QCoreApplication::translate("WebPAnimation", "%1 x %2 pixels is too large to decode (at most %3 "
                                                              "million pixels).")
                     .arg(Canvas.width()).arg(Canvas.height()).arg(MaxDecodedPixels / 1'000'000));
    }

    int FrameCount() const override { return Count; }
    QSize CanvasSize() const override { return Canvas; }
    QList<int> FrameDelaysMs() const override { return Delays; }

    // Visits frames 0 to `last` in order. Each one is decoded even when `wanted` declines it,
    // because a later frame may be drawn over what it left on the canvas; the visitor then gets a
    // null picture. False means that the visitor stopped the run.
    bool Decode(int last, const std::function<bool(int)>& wanted, const FrameVisitor& visit) override
    {
        WebPAnimDecoderOptions options;
        WebPAnimDecoderOptionsInit(&options);
        options.color_mode = MODE_bgrA; // premultiplied, as QImage's ARGB32_Premultiplied lies in memory
        options.use_threads = 0;
        std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&Data, &options),
                                                                             WebPAnimDecoderDelete);
        if (!decoder)
            throw std::bad_alloc(); // the container was read already: only memory is left to fail
        for (int index = 0; index <= last && WebPAnimDecoderHasMoreFrames(decoder.get()); ++index) {
            uint8_t* pixels = nullptr;
            int timestamp = 0;
            if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp))
                Fail(QCoreApplication::translate("WebPAnimation", "frame %1 of %2 is damaged.")
                    .arg(index + 1).arg(Count));
            const bool keep = wanted(index);
            // Wraps the decoder's own buffer without copying. The next frame overwrites it, so a
            // visitor that keeps the picture must make a deep copy.
            const QImage canvas(pixels, Canvas.width(), Canvas.height(), Canvas.width() * 4,
                                QImage::Format_ARGB32_Premultiplied);
            if (!visit(index, keep ? &canvas : nullptr))
                return false;
        }
        return true;
    }

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        //: A file's name, then why it cannot be used ("the file is cut short.").
        throw FrameImportError(QCoreApplication::translate("WebPAnimation", "%1: %2").arg(Name, reason));
    }

    const QByteArray Bytes; // shares the caller's bytes
    WebPData Data{};
    QString Name;
    QSize Canvas;
    int Count = 0;
    QList<int> Delays;
};

} // namespace

std::unique_ptr<AnimationDecoder> OpenWebPAnimation(const QByteArray& data, const QString& name)
{
    // The signature is "RIFF", four bytes of size, then "WEBP", 12 bytes in all. Null means that
    // the data is no WebP, while a WebP that cannot be used throws.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WEBP")
        return nullptr;
    return std::make_unique<WebPAnimation>(data, name);
}
