// Animated GIFs through giflib's record interface: one pass counts the frames
// without decompressing them, the next decodes them one by one onto a canvas,
// by the rules browsers follow (disposal to background clears to transparent).
#include "disc/design/Limits.h"
#include "disc/frames/AnimationDecoder.h"

#include <QCoreApplication>
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <vector>

namespace {

struct GifReader {
    const QByteArray* data;
    qsizetype at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* into, int length)
{
    auto* reader = static_cast<GifReader*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, reader->data->size() - reader->at);
    std::memcpy(into, reader->data->constData() + reader->at, size_t(std::max<qsizetype>(n, 0)));
    reader->at += std::max<qsizetype>(n, 0);
    return int(std::max<qsizetype>(n, 0));
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct FrameInfo {
    QRect area;     // on the canvas, clipped
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
    int delayCs = 0;
};

class GifAnimation : public AnimationDecoder {
public:
    GifAnimation(const QByteArray& data, QString name) : Data(data), Name(std::move(name)) { Count(); }

    int FrameCount() const override { return int(Frames.size()); }
    QSize CanvasSize() const override { return Canvas; }
    QList<int> FrameDelaysMs() const override
    {
        QList<int> delays;
        for (const FrameInfo& frame : Frames)
            delays << PlayedDelayMs(frame.delayCs * 10);
        return delays;
    }
    bool Decode(int last, const std::function<bool(int)>& wanted, const FrameVisitor& visit) override;

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        //: A file's name, then why it cannot be used ("the file is cut short.").
        throw FrameImportError(QCoreApplication::translate("GifAnimation", "%1: %2").arg(Name, reason));
    }
    [[noreturn]] void Fail(GifFileType* gif) const;
    GifHandle Open(GifReader& reader) const;
    void Count();
    // Reads the extensions before an image; returns its graphics control.
    void ReadExtension(GifFileType* gif, FrameInfo& next) const;
    void SkipImageData(GifFileType* gif);
    void DrawFrame(GifFileType* gif, const FrameInfo& info, bool last, QImage& canvas) const;
    static bool RanOut(GifFileType* gif)
    {
        const auto* reader = static_cast<const GifReader*>(gif->UserData);
        return reader->at >= reader->data->size();
    }

    const QByteArray Data; // shares the caller's bytes
    QString Name;
    QSize Canvas;
    std::vector<FrameInfo> Frames;
    // The file ends inside the last frame's data: its pixels may all be there
    // (old encoders drop the closing blocks), which only decoding tells.
    bool LastFrameCut = false;
};

void GifAnimation::Fail(GifFileType* gif) const
{
    // giflib does not always say so when the data ran out; the reader knows.
    if (gif->Error == D_GIF_ERR_READ_FAILED || RanOut(gif))
        Fail(QCoreApplication::translate("GifAnimation", "the GIF is cut short (it has no end mark)."));
    const char* reason = GifErrorString(gif->Error);
    Fail(QCoreApplication::translate("GifAnimation", "the GIF is damaged (%1).")
             .arg(reason ? QString::fromUtf8(reason) : QCoreApplication::translate("GifAnimation", "bad image data")));
}

GifHandle GifAnimation::Open(GifReader& reader) const
{
    int error = 0;
    GifHandle gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif)
        Fail(QCoreApplication::translate("GifAnimation", "the GIF is damaged (%1).")
            .arg(QString::fromUtf8(GifErrorString(error))));
    return gif;
}

void GifAnimation::ReadExtension(GifFileType* gif, FrameInfo& next) const
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        Fail(gif);
    GraphicsControlBlock control{};
    // giflib fills the block only from a control extension of the standard length.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
        next.disposal = control.DisposalMode;
        next.transparent = control.TransparentColor;
        next.delayCs = control.DelayTime;
    }
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            Fail(gif);
    }
}

// Passes over a frame's compressed data without decompressing it.
void GifAnimation::SkipImageData(GifFileType* gif)
{
    int size = 0;
    GifByteType* block = nullptr;
    bool read = DGifGetCode(gif, &size, &block) != GIF_ERROR;
    while (read && block)
        read = DGifGetCodeNext(gif, &block) != GIF_ERROR;
    if (!read && !RanOut(gif))
        Fail(gif);
    LastFrameCut = !read;
}

// The first pass: every frame's place and rules, no pixel decompressed.
void GifAnimation::Count()
{
    GifReader reader{&Data};
    GifHandle gif = Open(reader);
    Canvas = QSize(gif->SWidth, gif->SHeight);
    QRect all;
    FrameInfo next;
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE && !LastFrameCut;) {
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            if (RanOut(gif.get()) && !Frames.empty())
                break; // whole frames without the end mark: nothing is lost
            Fail(gif.get());
        }
        if (type == EXTENSION_RECORD_TYPE) {
            ReadExtension(gif.get(), next);
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
                Fail(gif.get());
            const GifImageDesc& d = gif->Image;
            next.area = QRect(d.Left, d.Top, d.Width, d.Height);
            all |= next.area;
            SkipImageData(gif.get());
            Frames.push_back(next);
            next = FrameInfo();
            if (Frames.size() > size_t(MaxAnimationFrames))
                Fail(QCoreApplication::translate("GifAnimation", "more than %1 frames.").arg(MaxAnimationFrames));
        }
    }
    // Data after the trailer is ignored, as browsers do.
    if (Frames.empty())
        Fail(QCoreApplication::translate("GifAnimation", "the animation has no frames."));
    if (Canvas.isEmpty()) // a screen of 0 x 0: the frames say how large it is
        Canvas = QSize(std::max(1, all.x() + all.width()), std::max(1, all.y() + all.height()));
    if (qint64(Canvas.width()) * Canvas.height() > MaxDecodedPixels)
        Fail(QCoreApplication::translate("GifAnimation", "%1 x %2 pixels is too large to decode (at most %3 million "
                                                         "pixels).")
                 .arg(Canvas.width()).arg(Canvas.height()).arg(MaxDecodedPixels / 1'000'000));
    for (FrameInfo& frame : Frames) {
        // Every row of a frame is decompressed, however much of it lies off the canvas.
        if (qint64(frame.area.width()) * frame.area.height() > MaxDecodedPixels)
            Fail(QCoreApplication::translate("GifAnimation", "frame %1 is %2 x %3 pixels: too large to decode (at most "
                                                             "%4 million pixels).")
                     .arg(&frame - Frames.data() + 1).arg(frame.area.width()).arg(frame.area.height())
                     .arg(MaxDecodedPixels / 1'000'000));
        frame.area &= QRect(QPoint(0, 0), Canvas);
    }
}

// Decompresses the current image and lays it over the canvas.
void GifAnimation::DrawFrame(GifFileType* gif, const FrameInfo& info, bool last, QImage& canvas) const
{
    const GifImageDesc& d = gif->Image;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    QRgb colours[256];
    for (int i = 0; i < 256; ++i) {
        const bool known = map && i < map->ColorCount && i != info.transparent;
        colours[i] = known ? qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue) : 0;
    }
    // An index outside the colour table shows nothing, as a transparent one does.
    const auto opaque = [&](int i) { return map && i < map->ColorCount && i != info.transparent; };
    std::vector<GifPixelType> line(size_t(std::max(d.Width, 1)));
    const int passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}}; // interlaced rows: start, step
    const int passCount = d.Interlace ? 4 : 1;
    int rowsRead = 0;
    for (int pass = 0; pass < passCount; ++pass) {
        const int start = d.Interlace ? passes[pass][0] : 0, step = d.Interlace ? passes[pass][1] : 1;
        for (int row = start; row < d.Height; row += step) {
            // Of a frame whose closing blocks are missing, the last row is
            // decoded and then the search for those blocks fails.
            const bool lastRow = ++rowsRead == d.Height;
            if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR && !(last && LastFrameCut && lastRow))
                Fail(gif);
            const int y = d.Top + row;
            if (y < info.area.top() || y > info.area.bottom())
                continue;
            auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            for (int x = info.area.left(); x <= info.area.right(); ++x) {
                const int index = line[size_t(x - d.Left)];
                if (opaque(index))
                    out[x] = colours[index];
            }
        }
    }
}

bool GifAnimation::Decode(int last, const std::function<bool(int)>& wanted, const FrameVisitor& visit)
{
    GifReader reader{&Data};
    GifHandle gif = Open(reader);
    QImage canvas(Canvas, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        throw std::bad_alloc();
    canvas.fill(Qt::transparent);
    QImage saved; // the area a "restore to previous" frame covers, as it was
    FrameInfo next;
    int index = 0;
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE && index <= last;) {
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            Fail(gif.get());
        if (type == EXTENSION_RECORD_TYPE) {
            ReadExtension(gif.get(), next);
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            Fail(gif.get());
        const FrameInfo& info = Frames[size_t(index)];
        if (info.disposal == DISPOSE_PREVIOUS)
            saved = canvas.copy(info.area);
        DrawFrame(gif.get(), info, size_t(index) + 1 == Frames.size(), canvas);
        const bool keep = wanted(index);
        if (!visit(index, keep ? &canvas : nullptr))
            return false;
        if (info.disposal == DISPOSE_BACKGROUND) {
            for (int y = info.area.top(); y <= info.area.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(canvas.scanLine(y)) + info.area.left(), info.area.width(), 0);
        } else if (info.disposal == DISPOSE_PREVIOUS && !saved.isNull()) {
            for (int y = 0; y < saved.height(); ++y)
                std::memcpy(canvas.scanLine(info.area.top() + y) + info.area.left() * 4, saved.constScanLine(y),
                            size_t(saved.width()) * 4);
        }
        next = FrameInfo();
        ++index;
    }
    return true;
}

} // namespace

std::unique_ptr<AnimationDecoder> OpenGifAnimation(const QByteArray& data, const QString& name)
{
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return nullptr;
    return std::make_unique<GifAnimation>(data, name);
}
