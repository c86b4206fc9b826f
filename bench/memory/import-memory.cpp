// Peak memory and time of importing a long animation, in a process of its own
// (so its peak is not the maker's). The GIF is an optimised one, as real long
// animations are: one full first frame, then only the small area that changes.
//   import-memory [FRAMES [SIDE [SECTORS]]]   make, then import (300 1024 36)
//   import-memory make PATH FRAMES SIDE       only make the GIF
//   import-memory import PATH SECTORS         only import (0: the automatic count)
//   import-memory open DESIGN.tessaline       only read a design file
//   import-memory make-design PATH FRAMES SIDE SHOWN
//                                             a design file of FRAMES pictures, SHOWN on the disc
//   import-memory make-claims PATH            a small design file whose 40 pictures claim
//                                             4000 x 4000 pixels each
#include "bench/support/PeakMemory.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <gif_lib.h>
#include <vector>

namespace {

// A white canvas with a red ball that moves down one step a frame; each
// frame after the first is only the ball's square.
void MakeGif(const QString& path, int frames, int side)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    GifColorType colours[4] = {{255, 255, 255}, {255, 0, 0}, {0, 0, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, side, side, 8, 0, map);
    GifFreeMapObject(map);
    const int ball = std::max(8, side / 8);
    std::vector<GifPixelType> line(static_cast<size_t>(side));
    for (int f = 0; f < frames; ++f) {
        const int top = (side - ball) * f / std::max(frames, 1);
        const bool first = f == 0;
        const int x0 = first ? 0 : (side - ball) / 2, y0 = first ? 0 : top;
        const int w = first ? side : ball, h = first ? side : ball;
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 4, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, x0, y0, w, h, false, nullptr);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int dx = x0 + x - side / 2, dy = y0 + y - (top + ball / 2);
                line[size_t(x)] = dx * dx + dy * dy < ball * ball / 4 ? 1 : 0;
            }
            EGifPutLine(gif, line.data(), w);
        }
    }
    EGifCloseFile(gif, &error);
}

int Import(const QString& path, int sectors)
{
    QElapsedTimer timer;
    timer.start();
    const ImportedFrames imported = ImportFrames({path}, sectors);
    std::printf("%lld frames kept in %lld ms, peak resident %lld MB\n", static_cast<long long>(imported.frames.size()),
                timer.elapsed(), PeakResidentKiB() / 1024);
    return 0;
}

QImage Picture(int side, int f, int frames)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPoint(side / 2, side / 4 + f * side / (2 * frames)), side / 8, side / 8);
    return picture;
}

void MakeDesign(const QString& path, int frames, int side, int shown)
{
    DiscDesign design;
    for (int f = 0; f < frames; ++f)
        design.sequence.Append(Picture(side, f, frames));
    design.frames = DiscFrames(design.sequence, shown, path);
    WriteDiscFile(path, design);
}

void MakeClaims(const QString& path)
{
    DiscDesign design;
    QImage huge(4000, 4000, QImage::Format_Mono);
    huge.fill(0);
    for (int f = 0; f < 40; ++f)
        design.sequence.Append(huge);
    design.frames = {Picture(64, 0, 1)};
    WriteDiscFile(path, design);
}

int Open(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    try {
        const DiscDesign design = ReadDiscFile(path);
        std::printf("%d of %d frames on the disc, read in %lld ms, peak resident %lld MB\n", design.FrameCount(),
                    design.sequence.Count(), timer.elapsed(), PeakResidentKiB() / 1024);
    } catch (const DiscFileError& error) {
        std::printf("refused in %lld ms: %s\n", timer.elapsed(), qPrintable(error.Message));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == u"import")
        return Import(args[1], args[2].toInt());
    if (args.size() == 2 && args[0] == u"open")
        return Open(args[1]);
    if (args.size() == 5 && args[0] == u"make-design") {
        MakeDesign(args[1], args[2].toInt(), args[3].toInt(), args[4].toInt());
        return 0;
    }
    if (args.size() == 2 && args[0] == u"make-claims") {
        MakeClaims(args[1]);
        return 0;
    }
    if (args.size() == 4 && args[0] == u"make") {
        MakeGif(args[1], args[2].toInt(), args[3].toInt());
        return 0;
    }
    const int frames = args.size() > 0 ? args[0].toInt() : 300;
    const int side = args.size() > 1 ? args[1].toInt() : 1024;
    const int sectors = args.size() > 2 ? args[2].toInt() : 36;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.gif"));
    MakeGif(path, frames, side);
    std::printf("%d frames of %d x %d (a %lld-byte GIF) onto %d sectors: ", frames, side, side,
                static_cast<long long>(QFileInfo(path).size()), sectors);
    std::fflush(stdout);
    QProcess import;
    import.setProcessChannelMode(QProcess::ForwardedChannels);
    import.start(QCoreApplication::applicationFilePath(), {"import", path, QString::number(sectors)});
    import.waitForFinished(-1);
    return import.exitCode();
}
