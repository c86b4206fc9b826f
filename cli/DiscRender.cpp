#include "cli/DiscRender.h"
#include "disc/DiscFile.h"
#include "disc/DiscOutputs.h"
#include "disc/FrameImport.h"
#include "platform/SafeFile.h"

#include <QFileInfo>
#include <new>

namespace {

// The design the inputs and options describe; throws on bad input.
DiscDesign LoadDesign(const DiscOptions& o)
{
    DiscDesign design;
    const bool designFile = o.inputs.size() == 1 && o.inputs[0].endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive);
    if (designFile) {
        design = ReadDiscFile(o.inputs[0]);
        if (o.frames > 0) {
            QList<QImage> resampled;
            for (int index : ResampledIndices(design.FrameCount(), o.frames))
                resampled << design.frames[index];
            design.frames = resampled;
        }
    } else {
        design.frames = ImportFrames(o.inputs, o.frames).frames;
    }
    for (const auto& apply : o.overrides)
        apply(design.settings);
    return design;
}

void Write(const QString& name, const QByteArray& bytes)
{
    const TFileWriter write = [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
    if (name == u"-")
        WriteToDescriptor(1, QStringLiteral("standard output"), write);
    else
        WriteFileSafely(name, write);
}

QString Summary(const DiscOptions& o, const DiscDesign& design)
{
    const DiscSettings& s = design.settings;
    const int frames = design.FrameCount(), slits = SlitCount(s, frames);
    QString line = QStringLiteral("%1: %2 frames, %3 slits, %4 mm; %5 pictures a second at %6 turns a second")
                       .arg(o.output).arg(frames).arg(slits).arg(s.diameterMm, 0, 'g', 6)
                       .arg(PicturesPerSecond(s, frames), 0, 'g', 4).arg(s.turnsPerSecond, 0, 'g', 4);
    if (slits != frames)
        line += QStringLiteral("; the figure walks %1 round the disc in %2 s")
                    .arg(slits > frames ? QStringLiteral("forward") : QStringLiteral("backward"))
                    .arg(SecondsPerWalk(s, frames), 0, 'f', 1);
    return line;
}

} // namespace

int RenderDisc(const DiscOptions& o, std::FILE* out, std::FILE* err)
{
    const auto fail = [err](const QString& message, int status) {
        std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
        return status;
    };
    DiscDesign design;
    try {
        design = LoadDesign(o);
    } catch (const FrameImportError& error) {
        return fail(error.Message, 2);
    } catch (const DiscFileError& error) {
        return fail(error.Message, 2);
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("not enough memory to read %1").arg(o.inputs.join(u' ')), 2);
    }
    if (const QString problem = DiscProblem(design.settings, design.FrameCount()); !problem.isEmpty())
        return fail(problem, 2);
    if (o.format == DiscFormat::Png && DiscImagePixels(design.settings.diameterMm, o.dpi) > MaxDiscPixels)
        return fail(QStringLiteral("a %1 mm disc at %2 dpi is more than %3 pixels: lower --dpi")
                        .arg(design.settings.diameterMm).arg(o.dpi).arg(MaxDiscPixels), 2);
    try {
        const QString title = QFileInfo(o.output).completeBaseName();
        switch (o.format) {
        case DiscFormat::Pdf:
            Write(o.output, DiscPdf(design, o.paper, title));
            break;
        case DiscFormat::Svg:
            Write(o.output, DiscSvg(design, title));
            break;
        case DiscFormat::Png:
            Write(o.output, DiscPng(design, o.dpi));
            break;
        case DiscFormat::Design:
            Write(o.output, EncodeDiscFile(design));
            break;
        }
        if (!o.view.isEmpty())
            Write(o.view, ViewGif(design, 600));
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("not enough memory for %1").arg(o.output), 1);
    } catch (const std::exception& error) {
        return fail(QString::fromStdString(error.what()), 1);
    }
    if (o.output != u"-")
        std::fprintf(out, "%s\n", qPrintable(Summary(o, design)));
    return 0;
}

QString DiscUsage()
{
    return QStringLiteral(
        "\n"
        "Usage: tessaline-render INPUT... [options]\n"
        "\n"
        "Makes a ready-to-cut phenakistiscope disc from an animation: an animated GIF or\n"
        "WebP, several pictures in the order given, a folder of numbered pictures, or a\n"
        "design file (.tessaline). The output's extension picks the format: .pdf (pages\n"
        "at 100 %, with a 50 mm ruler check), .svg (layers \"Print\" and \"Cut\", 1 unit =\n"
        "1 mm), .png, or .tessaline (a design file with the frames in it).\n"
        "\n"
        "  --frames N         resample the animation to N pictures (1 to 360)\n"
        "  --slits S          slit count (default: as many as frames; one more walks\n"
        "                     the figure forward, one fewer backward)\n"
        "  --diameter LENGTH  the disc's diameter (default 180mm)\n"
        "  --slit-width L     slit width (default 1.5 % of the diameter)\n"
        "  --slit-length L    slit length from the rim (default 12.5 % of the diameter)\n"
        "  --hole L           centre hole (default 7mm, a pencil)\n"
        "  --mirror           flip every picture left to right\n"
        "  --numbers          frame numbers under the pictures\n"
        "  --guide            the template's web under the pictures\n"
        "  --paper P          a4, letter or a3 for PDF (default a4); larger discs are\n"
        "                     tiled over several pages with overlap and marks\n"
        "  --dpi D            PNG resolution (default 300)\n"
        "  --rps X            turns per second for the summary and the view (default 1.5)\n"
        "  --view FILE.gif    also write the simulated view through the slits\n"
        "  -o, --output FILE  the disc (default: the first input's name, as .pdf)\n"
        "  --format F         pdf, svg, png or tessaline (default: from FILE)\n"
        "Lengths take mm (the default), cm or in: 180, 180mm, 18cm, 7in.\n");
}
