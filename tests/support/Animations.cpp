/*
 * Draws numbered test frames, writes them as GIF or WebP, and reads the numbers back from
 * pictures. Drawing and reading share the block colours, width and count, so a change to these
 * reaches both. The number is binary with its lowest bit at the left, and it is found only while
 * the blocks keep their exact colours and places: a scaled or lossy picture gives -1 or a wrong
 * number.
 */
#include "tests/support/Animations.h"
#include "disc/design/Turntable.h"
#include "disc/output/GifWriter.h"
#include "tests/support/TempDir.h"

#include <QPainter>
#include <webp/encode.h>
#include <webp/mux.h>
#include <cmath>

namespace {
// Colours of the GIF palette, so frames survive the encoder exactly.
const QColor Ball(255, 0, 0);
// The frame number in nine blocks along the top: blue for a one, green for a zero.
const QColor One(0, 0, 255);
const QColor Zero(0, 255, 0);
constexpr int BlockWidth = 3;
// Nine bits count from 0 to 511; frame 512 would read as 0 again. The blocks take 27 pixels of the
// width, so a narrower picture cannot hold them all.
constexpr int Bits = 9;
} // namespace

QList<QImage> BouncingBall(int frames, QSize size, bool transparentGround)
{
    QList<QImage> list;
    for (int f = 0; f < frames; ++f) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(transparentGround ? QColor(Qt::transparent) : QColor(Qt::white));
        QPainter painter(&frame);
        // Stays below 1, so the last frame leads back into the first and the loop has no doubled
        // picture.
        const double phase = double(f) / frames;
        const int radius = size.width() / 5;
        // At 48 by 64 the radius is 9 and the centre moves between 53 on the ground and 19 at the
        // top. The ball then reaches up to row 10, clear of the blocks in rows 0 to 3.
        const int y = int(size.height() - radius - 2 - (size.height() - 2 * radius - 12) * std::abs(std::sin(phase * M_PI)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ball);
        painter.drawEllipse(QPoint(size.width() / 2, y), radius, radius);
        for (int bit = 0; bit < Bits; ++bit)
            painter.fillRect(bit * BlockWidth, 0, BlockWidth, 4, (f >> bit) & 1 ? One : Zero);
        list << frame;
    }
    return list;
}

int FrameNumberIn(const QImage& picture)
{
    int number = 0;
    for (int bit = 0; bit < Bits; ++bit) {
        // The middle column of the block, away from its neighbours.
        const QColor block = picture.pixelColor(bit * BlockWidth + 1, 1);
        if (block != One && block != Zero)
            return -1;
        // Blue in blocks 0 and 2 alone gives 1 + 4 = 5.
        number |= (block == One) << bit;
    }
    return number;
}

void WriteGif(const QString& path, const QList<QImage>& frames, int delayCs)
{
    WriteAll(path, EncodeGif(frames, QList<int>(frames.size(), delayCs)));
}

void WriteWebP(const QString& path, const QList<QImage>& frames, int delayMs)
{
    // The first frame's size serves for all of them, so the frames must share it.
    const QSize size = frames.value(0).size();
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    int timestamp = 0;
    for (const QImage& frame : frames) {
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        WebPPictureInit(&picture);
        // Has to be set before the import, so that the pixels are stored as ARGB, which lossless
        // coding works on, and not as YUV.
        picture.use_argb = 1;
        picture.width = size.width();
        picture.height = size.height();
        WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()));
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += delayMs;
    }
    // A null frame marks the end and so gives the last picture its duration: three frames at 80 ms
    // start at 0, 80 and 160 and end at 240.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    WriteAll(path, QByteArray(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size)));
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
}

DiscDesign TurntableBall()
{
    DiscDesign design{{}, BouncingBall(54), {}};
    design.settings.noSlits = true;
    design.settings.turnsPerSecond = Rpm33 / 60;
    design.settings.turntable.onTurntable = true;
    return design;
}

QList<int> FrameNumbersIn(const QList<QImage>& pictures)
{
    QList<int> numbers;
    for (const QImage& picture : pictures)
        numbers << FrameNumberIn(picture);
    return numbers;
}
