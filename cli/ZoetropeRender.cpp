/*
 * Makes the paper strips of a zoetrope or praxinoscope, with a moving view beside them if asked,
 * and prints a one-line summary. RenderZoetrope starts from the options: it refuses what cannot be
 * made, loads the frames, settles their count and draws the pictures. WriteScannedToy starts from
 * a design whose pictures exist already. Both build every output in memory before writing, so a
 * refusal or a failed drawing leaves no file behind. Status 2 generally means the request or its
 * input is at fault, 1 that the output could not be made or written.
 */
#include "cli/ZoetropeRender.h"
#include "cli/DiscChecks.h"
#include "cli/StripBlankRender.h"
#include "cli/ToyChecks.h"
#include "disc/design/DiscProblem.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscFile.h"
#include "disc/output/ZoetropeOutputs.h"
#include "platform/SafeFile.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

namespace {

// Strips are pages or a cutter's file, never a picture.
QString StripFormatRefusal(Toy toy, const QString& output)
{
    // The parentheses let .arg(output) fill %1 in whichever sentence is chosen; without them it
    // would apply to the zoetrope's alone.
    return (toy == Toy::Praxinoscope
                ? QCoreApplication::translate("ZoetropeRender", "%1: a praxinoscope's strips are "
                                                                "written as .pdf or .svg (or kept as "
                                                                "a .tessaline design)")
                : QCoreApplication::translate("ZoetropeRender", "%1: a zoetrope's strips are written "
                                                                "as .pdf or .svg (or kept as a "
                                                                ".tessaline design)"))
        .arg(output);
}

// Hands back the status it is given, so a caller can print and leave in one return. The message is
// an argument to %s, so a percent sign in a file name is not read as a format.
int RefuseZoetrope(std::FILE* err, const QString& message, int status)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return status;
}

// Rounds to one decimal with a point in any locale: 200 gives "200.0 mm", 62.83 gives "62.8 mm".
QString MmText(double mm)
{
    return QString::number(mm, 'f', 1) + QStringLiteral(" mm");
}

// The layout is computed afresh from the settings and count, so callers must pass the same ones
// the strips were drawn with.
QString ZoetropeSummary(const DiscOptions& o, const ZoetropeSettings& settings, int sourceFrames, int frames)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, frames);
    // Three cases: 12 source frames for 12 pictures reads as the count alone, 24 for 12 as "24
    // frames, kept 12", and 5 for 12 as 5 frames on 12 pictures with RoundsText's words on the
    // repeats. In the last case %n is the source's count and %1 the pictures'.
    const QString kept =
        sourceFrames == frames ? QCoreApplication::translate("ZoetropeRender", "%n frame(s)", nullptr, frames)
        : sourceFrames > frames
            ? QCoreApplication::translate("ZoetropeRender", "%1 frames, kept %2")
                  .arg(QString::number(sourceFrames), QString::number(frames))
            : QCoreApplication::translate("ZoetropeRender", "%n frame(s) on %1 pictures (%2)", nullptr, sourceFrames)
                  .arg(QString::number(frames), RoundsText(sourceFrames, frames));
    const bool praxinoscope = settings.toy == DrumToy::Praxinoscope;
    // One .arg call fills all seven places in a single pass, so a "%2" inside the output's name is
    // not taken for a placeholder.
    const QString pictures =
        (praxinoscope ? QCoreApplication::translate("ZoetropeRender",
                                                    "%1: %2 on a praxinoscope of %3 across: pictures' strip %4 long "
                                                    "(and a %5 glue tab), pictures %6 wide and %7 tall; ")
                      : QCoreApplication::translate("ZoetropeRender",
                                                    "%1: %2 on a zoetrope of %3 across: pictures' strip %4 long (and "
                                                    "a %5 glue tab), pictures %6 wide and %7 tall; "))
            .arg(o.output, kept, MmText(settings.drumDiameterMm), MmText(z.circumferenceMm), MmText(GlueTabMm),
                 MmText(z.frameWidthMm), MmText(z.pictureHeightMm));
    // The mirrors stand at a quarter of the drum's diameter, half its radius: a 200 mm drum puts
    // them 50.0 mm from the centre.
    if (praxinoscope)
        return pictures +
               QCoreApplication::translate("ZoetropeRender", "a prism of %1 mirrors %2 wide at %3 from the centre")
                   .arg(QString::number(frames), MmText(z.mirrorFaceMm), MmText(settings.drumDiameterMm / 4));
    // Both sentences take the same four values. apparentWidth is a fraction, shown as a rounded
    // percentage: 0.62 becomes 62.
    return pictures + (settings.widened
                           ? QCoreApplication::translate("ZoetropeRender",
                                                         "drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % "
                                                         "as wide through the slits, and are drawn that much wider")
                           : QCoreApplication::translate("ZoetropeRender",
                                                         "drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % "
                                                         "as wide through the slits (--widen makes up for it)"))
                          .arg(MmText(z.wallHeightMm), MmText(z.slitWidthMm), MmText(z.slitHeightMm),
                               QString::number(std::lround(z.apparentWidth * 100)));
}

// Both writers pass this same value, so the view's size does not depend on whether the toy was
// scanned or made from pictures.
constexpr int ViewWidth = 600;

// The writer holds its own QByteArray, which keeps the data alive after a caller's temporary is
// gone; the view's bytes are passed that way. A short or failed write gives a count other than the
// size, and so false.
TFileWriter BytesWriter(const QByteArray& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
}

// Call this after DrumViewGif, which sets the step it reports. A step of 1 adds no words about
// skipped pictures.
QString ViewSummary(const ZoetropeSettings& settings, const QList<QImage>& pictures, double turnsPerSecond, int step)
{
    // Every picture passes once a turn, so 12 pictures at 1.5 turns a second make 18 a second.
    QString text = QCoreApplication::translate("ZoetropeRender", "; the view: %1 pictures a second at %2")
                       .arg(PlainNumber(pictures.size() * turnsPerSecond, 4), TurnsASecond(turnsPerSecond));
    const bool praxinoscope = settings.toy == DrumToy::Praxinoscope;
    if (praxinoscope)
        text += QCoreApplication::translate("ZoetropeRender", ", the mirrors showing the middle %1 % of each picture")
                    .arg(std::lround(100 * ComputeZoetrope(settings, int(pictures.size())).mirrorShareSeen));
    // A zoetrope's pictures are glimpsed through its slits; a praxinoscope's mirrors show them without a break.
    if (step > 1)
        text += (praxinoscope ? QCoreApplication::translate("ZoetropeRender", ", 1 in %1 pictures shown")
                              : QCoreApplication::translate("ZoetropeRender", ", 1 in %1 glimpses shown"))
                    .arg(step);
    return text;
}

// The frames a toy is made from: a design file's own (its count kept unless
// --frames or --range says), or the inputs imported.
struct ToyFrames {
    FrameSequence sequence;
    int sourceFrames = 0; // for the summary
    int keptFrames = 0;   // the design file's count; 0: choose one
    QString note{};       // a video's loop and crop, for the summary
};

// Takes one of three ways: import the inputs, take a design's whole sequence, or cut a range from
// it. Refusals are thrown as FrameImportError, so the call belongs inside RenderZoetrope's try,
// which turns them into status 2.
ToyFrames LoadToyFrames(const DiscOptions& o, const std::optional<DiscDesign>& file)
{
    if (!file) {
        ImportRequest request;
        request.paths = o.inputs;
        request.range = o.range;
        request.trim = o.trim;
        request.loop = o.loop;
        request.crop = o.crop;
        // Only the sequence and what is known about it are used from this import. The number of
        // pictures is settled later in RenderZoetrope, which draws them from the sequence through
        // DiscFrames.
        request.frames = 1;
        request.keepSequence = true;
        request.asGiven = o.asGiven;
        request.oneScale = o.oneScale;
        const ImportedFrames imported = ImportFrames(request);
        const QString note = (imported.loop ? QStringLiteral("; ") + LoopText(*imported.loop) : QString()) +
                             (imported.crop ? QStringLiteral("; ") + CropText(*imported.crop) : QString());
        // The 0 says that no count was kept, which leaves the choice to --frames or the automatic
        // count.
        return {imported.sequence, imported.rangeFrameCount, 0, note};
    }
    // These settings act during an import, which a design file does not go through, so they are
    // refused instead of being silently ignored.
    if (!o.trim.IsAll() || o.loop || !o.crop.IsNone())
        throw FrameImportError(QCoreApplication::translate("ZoetropeRender", "%1: only a video is trimmed in seconds, "
                                                                             "looped or cropped; give --range for a "
                                                                             "design's frames.")
                                   .arg(o.inputs[0]));
    // A design with 24 source frames made into 12 pictures stays at 12 unless --frames says
    // otherwise.
    if (o.range.IsAll())
        return {file->sequence, file->sequence.Count(), file->FrameCount()};
    if (o.range.last > file->sequence.Count())
        throw FrameImportError(
            QCoreApplication::translate("ZoetropeRender", "%1: frames %2 to %3 were asked for, but it has %n frame(s).",
                                        nullptr, file->sequence.Count())
                .arg(o.inputs[0], QString::number(o.range.first), QString::number(o.range.last)));
    ToyFrames range;
    // The range counts from 1 and includes both ends, the sequence from 0: frames 5 to 8 are
    // indexes 4 to 7.
    for (int i = o.range.first - 1; i < o.range.last; ++i)
        range.sequence.Append(file->sequence.Png(i));
    // keptFrames stays 0, because the design's count was chosen for all its frames and not for
    // this part of them.
    range.sourceFrames = range.sequence.Count();
    return range;
}

// The design file's bytes for a toy: its settings, the drum's sizes as made, its frames.
QByteArray ToyDesignFile(DiscSettings settings, const ZoetropeSettings& drum, const ToyFrames& source,
                         const QList<QImage>& pictures)
{
    // The settings come in as a copy, so putting the finished drum into them leaves the caller's
    // untouched. That drum includes a --slit-width, which the settings alone would not show in it.
    DiscDesign design;
    settings.drum = drum;
    settings.drum.toy = ZoetropeSettings().toy; // DrumOf says it from the settings' toy
    design.settings = settings;
    // The source frames are stored beside the finished pictures, so that a later run can draw a
    // different count or range from the design.
    design.sequence = source.sequence;
    design.frames = pictures;
    return EncodeDiscFile(design);
}

} // namespace

// The pictures are used as they come: no frames are loaded and no count is chosen here. The checks
// run before any drawing or writing.
int WriteScannedToy(const DiscOptions& o, const DiscDesign& design, const QString& note, std::FILE* out, std::FILE* err)
{
    const ZoetropeSettings settings = DrumOf(design.settings);
    const QList<QImage>& pictures = design.frames;
    const int frames = design.FrameCount();
    if (o.format != DiscFormat::Pdf && o.format != DiscFormat::Svg && o.format != DiscFormat::Design)
        return RefuseZoetrope(err, StripFormatRefusal(design.settings.toy, o.output), 2);
    // Only a PDF has a paper size the strips could outgrow, so the other formats skip this check.
    if (o.format == DiscFormat::Pdf)
        if (const QString problem = StripsTooTall(settings, frames, PaperPageSize(o.paper).size(QPageSize::Millimeter));
            !problem.isEmpty())
            return RefuseZoetrope(err, problem, 2);
    // Status 1, since the request itself is sound and only its destination fails. Asking now saves
    // drawing strips that could not be stored.
    if (const QString unwritable = UnwritableOutput(o); !unwritable.isEmpty())
        return RefuseZoetrope(err, unwritable, 1);
    try {
        const QString title = settings.toy == DrumToy::Praxinoscope ? QStringLiteral("Praxinoscope") : QStringLiteral("Zoetrope");
        // A design file is encoded straight from the design given, which already holds its
        // settings, sequence and pictures. PDF is the remaining case, as other formats were
        // refused above.
        const QByteArray bytes = o.format == DiscFormat::Svg      ? ZoetropeSvg(settings, pictures, title)
                                 : o.format == DiscFormat::Design ? EncodeDiscFile(design)
                                                                  : ZoetropePdf(settings, pictures, o.paper, title);
        // Standard output has no file to replace, so "-" stays out of this list; a view can still
        // be in it.
        QList<std::pair<String, TFileWriter>> files;
        if (o.output != u"-")
            files.append({o.output, BytesWriter(bytes)});
        // DrumViewGif overwrites this with the step it used, and ViewSummary reads it afterwards.
        int step = 1;
        if (!o.view.isEmpty())
            files.append({o.view, BytesWriter(DrumViewGif(settings, pictures, design.settings.turnsPerSecond,
                                                          ViewWidth, &step))});
        // The view has been drawn by now, so a failure in drawing it stops the strips from being
        // written too.
        WriteFilesSafely(files);
        if (o.output == u"-") {
            WriteToDescriptor(1, QStringLiteral("standard output"), BytesWriter(bytes));
            return 0;
        }
        // The source's count is given as the picture count, so the summary names one number and
        // nothing kept or repeated.
        QString summary = ZoetropeSummary(o, settings, frames, frames);
        if (!o.view.isEmpty())
            summary += ViewSummary(settings, pictures, design.settings.turnsPerSecond, step);
        std::fprintf(out, "%s%s\n", qPrintable(summary), qPrintable(note));
        return 0;
    } catch (const Exception& error) {
        return RefuseZoetrope(err, error.Message, 1);
    } catch (const std::bad_alloc&) {
        return RefuseZoetrope(err, QCoreApplication::translate("ZoetropeRender", "not enough memory for %1").arg(o.output), 1);
    }
}

// Checks run before the costly work: options first, then the drum and the output places, and only
// then are frames loaded and drawn. A design file is read ahead of them all, because its toy and
// drum decide what the checks look at.
int RenderZoetrope(const DiscOptions& o, std::FILE* out, std::FILE* err)
{
    // A design file's toy and drum, with the command line's settings over them.
    std::optional<DiscDesign> file;
    // A separate try, so that an unreadable design gives status 2; the general handler further
    // down would give 1. When the input is no design, file stays empty and the defaults are used.
    try {
        if (IsDesignFile(o))
            file = ReadDiscFile(o.inputs[0]);
    } catch (const DiscFileError& error) {
        return RefuseZoetrope(err, error.Message, 2);
    }
    const DiscSettings given = GivenSettings(o, file ? file->settings : DiscSettings());
    // Stands before the general format check, whose message would offer .svg and a design, neither
    // of which a blank can be.
    if (o.source == DiscSource::Blank && o.format != DiscFormat::Pdf)
        return RefuseZoetrope(err, QCoreApplication::translate("ZoetropeRender", "%1: a strip blank is printed from "
                                                               "a .pdf (its pages are read back by --scan)").arg(o.output), 2);
    if (o.format != DiscFormat::Pdf && o.format != DiscFormat::Svg && o.format != DiscFormat::Design)
        return RefuseZoetrope(err, StripFormatRefusal(given.toy, o.output), 2);
    const bool praxinoscope = given.toy == Toy::Praxinoscope;
    const QString toy = praxinoscope ? QStringLiteral("praxinoscope") : QStringLiteral("zoetrope");
    if (const QString problem = ToyOptionProblem(o, given.toy); !problem.isEmpty())
        return RefuseZoetrope(err, problem, 2);
    // given also carries the design file's settings, so a zoetrope design saved as widened is
    // refused here when --toy makes it a praxinoscope.
    if (praxinoscope && given.drum.widened)
        return RefuseZoetrope(err,
                              QCoreApplication::translate("ZoetropeRender", "--widen is for a zoetrope's slits; a "
                                                                            "praxinoscope's mirrors show the "
                                                                            "pictures as drawn"),
                              2);
    // A blank needs no frames and leaves here, so none of the checks below are run for it by this
    // function.
    if (o.source == DiscSource::Blank)
        return RenderStripBlank(o, given, out, err);
    if (o.source != DiscSource::Pictures)
        return RefuseZoetrope(
            err, QCoreApplication::translate("ZoetropeRender", "--toy %1 takes an animation or pictures").arg(toy), 2);
    // The slit width is then looked up from the command line alone, without the design file's
    // settings, so a width stored for a disc does not displace the drum's own.
    ZoetropeSettings settings = DrumOf(given);
    // --slit-width, as for a disc; else the drum's own.
    if (const double slitWidth = GivenSettings(o).slitWidthMm; slitWidth > 0)
        settings.slitWidthMm = slitWidth;
    // With --frames the count is known already, so an impossible one is refused before a long
    // animation is read.
    if (o.frames > 0)
        if (const QString problem = ZoetropeProblem(settings, o.frames); !problem.isEmpty())
            return RefuseZoetrope(err, problem, 2);
    // The standard output branch further down returns before the view is drawn, so without this
    // refusal the view would be dropped silently.
    if (!o.view.isEmpty() && o.output == u"-")
        return RefuseZoetrope(
            err, QCoreApplication::translate("ZoetropeRender", "--view is written beside a named file; give -o a name"),
            2);
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return RefuseZoetrope(err, clash, 2);
    if (const QString unwritable = UnwritableOutput(o); !unwritable.isEmpty())
        return RefuseZoetrope(err, unwritable, 1);
    try {
        const ToyFrames source = LoadToyFrames(o, file);
        // --frames wins, then the design's count, then the automatic one. A design of 12 pictures
        // gives 16 with --frames 16, 12 with neither option, and an automatic count with --range
        // alone.
        const int frames = o.frames > 0            ? o.frames
                           : source.keptFrames > 0 ? source.keptFrames
                                                   : AutomaticZoetropeFrames(settings, source.sequence.Count());
        // Checked again because a count from the design or the automatic choice was not known
        // earlier; a design's count may also not suit a drum resized on the command line.
        if (const QString problem = ZoetropeProblem(settings, frames); !problem.isEmpty())
            return RefuseZoetrope(err, problem, 2);
        // This has to wait for the final count, which the strips' layout depends on.
        if (o.format == DiscFormat::Pdf)
            if (const QString problem = StripsTooTall(settings, frames, PaperPageSize(o.paper).size(QPageSize::Millimeter));
                !problem.isEmpty())
                return RefuseZoetrope(err, problem, 2);
        // Drawn once and shared, so the strips, the design file and the view all show the same
        // pictures.
        const QList<QImage> pictures = DiscFrames(source.sequence, frames, o.inputs[0]);
        const QString title = praxinoscope ? QStringLiteral("Praxinoscope") : QStringLiteral("Zoetrope");
        // The design takes given and settings separately, because the slit width was applied to
        // settings only. The last case is PDF, the one format left after the refusals above.
        const QByteArray bytes = o.format == DiscFormat::Svg      ? ZoetropeSvg(settings, pictures, title)
                                 : o.format == DiscFormat::Design ? ToyDesignFile(given, settings, source, pictures)
                                                                  : ZoetropePdf(settings, pictures, o.paper, title);
        // No summary is printed here, since out carries the document itself and a line of text
        // would end up inside it.
        if (o.output == u"-") {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
            return 0;
        }
        QList<std::pair<String, TFileWriter>> files{{o.output, BytesWriter(bytes)}};
        int step = 1;
        if (!o.view.isEmpty())
            files.append({o.view, BytesWriter(DrumViewGif(settings, pictures, given.turnsPerSecond,
                                                          ViewWidth, &step))});
        WriteFilesSafely(files);
        QString summary = ZoetropeSummary(o, settings, source.sourceFrames, frames);
        if (!o.view.isEmpty())
            summary += ViewSummary(settings, pictures, given.turnsPerSecond, step);
        // Empty for a design file, which has no loop or crop to report.
        summary += source.note;
        std::fprintf(out, "%s\n", qPrintable(summary));
        return 0;
    } catch (const FrameImportError& error) {
        // Handlers are tried in order, so this one stays ahead of the general one: frames that
        // cannot be used give 2, other failures 1.
        return RefuseZoetrope(err, error.Message, 2);
    } catch (const Exception& error) {
        return RefuseZoetrope(err, error.Message, 1);
    } catch (const std::bad_alloc&) {
        // Running out of memory here is put down to the inputs, so all of them are named and the
        // status is 2.
        return RefuseZoetrope(
            err, QCoreApplication::translate("ZoetropeRender", "not enough memory to read %1").arg(o.inputs.join(u' ')),
            2);
    }
}
