/*
 * Takes a disc from parsed options to written files. RenderDisc sends scans and other toys to
 * their own renderers, runs the cheap checks, loads a design from a blank, a design file or
 * imported pictures, then hands it to WriteDisc, which checks the finished design, encodes it,
 * writes it and prints the summary. Loading reports bad input by throwing, and RenderDisc turns
 * that into a message and status 2. The source's frame count and timing travel beside the design
 * in Loaded, because resampling loses them and --rps source and the summary need them.
 */
#include "cli/DiscRender.h"
#include "cli/DiscSummary.h"
#include "cli/RingChecks.h"
#include "cli/RingRender.h"
#include "cli/ScanRender.h"
#include "cli/TurntableRender.h"
#include "cli/ZoetropeRender.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/SourceSpeed.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscFile.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/SpinArrow.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The design the inputs and options describe, and what became of the input's
// frames; throws on bad input.
struct Loaded {
    DiscDesign design;
    // Can be more than the design holds: 40 source frames resampled to 12 stay 40 here, so the
    // summary can tell how many were left out.
    int sourceFrames = 0; // frames in the input, or in the range
    double sourceSeconds = 0; // how long those frames play, by their delays; 0: no timing (stills, designs)
    bool video = false;       // the frames came from a video
    std::optional<VideoLoop> loop = std::nullopt; // the video's loop, when one was looked for
    QList<RingSource> innerSources{}; // what the rings inside the first came from
    std::optional<CropChoice> crop = std::nullopt; // the video's crop, when one was asked for
};



// Settles everything about the design from the file's listing first and decodes the frames last,
// so a request that cannot be met fails early. The options that only suit videos are refused
// rather than ignored.
Loaded LoadFromDesignFile(const DiscOptions& o)
{
    Loaded loaded;
    DiscDesign& design = loaded.design;
    if (!o.trim.IsAll())
        throw FrameImportError(QCoreApplication::translate("DiscRender", "%1: only a video is trimmed in seconds; give "
                                                                         "--range for a design's frames.")
                                   .arg(o.inputs[0]));
    if (o.loop)
        throw FrameImportError(
            QCoreApplication::translate("DiscRender", "%1: only a video's loop is looked for.").arg(o.inputs[0]));
    if (!o.crop.IsNone())
        throw FrameImportError(
            QCoreApplication::translate("DiscRender", "%1: only a video is cropped.").arg(o.inputs[0]));
    design = ReadDiscFileListing(o.inputs[0]);
    // The file's own settings are the base here, so a setting not given on the command line keeps
    // the file's value, not the default.
    design.settings = GivenSettings(o, design.settings);
    if (!o.ringSize.IsAutomatic())
        design.size = o.ringSize;
    loaded.sourceFrames = design.FrameCount(); // as the design shows it, unless resampled below
    if (!o.range.IsAll()) {
        // Only the range's end is held against the sequence here; the loop below counts on `first`
        // being 1 or more.
        if (o.range.last > design.sequence.Count())
            throw FrameImportError(
                QCoreApplication::translate("DiscRender",
                                            "%1: frames %2 to %3 were asked for, but it has %n "
                                            "frame(s).",
                                            nullptr, design.sequence.Count())
                    .arg(o.inputs[0], QString::number(o.range.first), QString::number(o.range.last)));
        // The range counts from 1 and includes both ends, the sequence counts from 0: frames 3 to
        // 5 copy indexes 2, 3 and 4.
        FrameSequence range;
        for (int i = o.range.first - 1; i < o.range.last; ++i)
            range.Append(design.sequence.Png(i));
        design.sequence = range;
        loaded.sourceFrames = range.Count();
    }
    // Null images for now: only the list's length matters, so that the check below sees the final
    // frame count. --frames wins; a range alone gets the automatic count for its own length, and
    // with neither the file's frames stay.
    if (o.frames > 0 || !o.range.IsAll())
        design.frames = QList<QImage>(o.frames > 0 ? o.frames : AutomaticFrameCount(design.settings, design.sequence.Count()));
    // The gate, with the command line's settings over the file's, before a frame is decoded.
    if (const QString problem = DiscProblemWithAdvice(o, design); !problem.isEmpty())
        throw FrameImportError(QStringLiteral("%1: %2").arg(o.inputs[0], problem));
    DecodeDesignFrames(design, o.inputs[0]);
    return loaded;
}

// Blanks and design files return early; all other inputs go through ImportFrames. Rings inside the
// first are left to LoadDesign.
Loaded LoadFirstRing(const DiscOptions& o)
{
    if (o.source == DiscSource::Blank) {
        // A blank has no input to count frames from, so it gets 12 boxes unless --frames says
        // otherwise. The same number goes in as the source's frame count, so the summary never
        // takes a blank for a thinned animation.
        const int frames = o.frames > 0 ? o.frames : 12;
        Loaded blank{BlankDesign(GivenSettings(o), frames), frames};
        if (!o.innerRings.isEmpty()) // taller turntable boxes would crowd the rings inside them
            blank.design.frames = EmptyPictures(frames, 1);
        blank.design.size = o.ringSize;
        return blank;
    }
    if (IsDesignFile(o))
        return LoadFromDesignFile(o);
    ImportRequest request;
    request.paths = o.inputs;
    request.range = o.range;
    request.trim = o.trim;
    request.loop = o.loop;
    request.crop = o.crop;
    request.frames = o.frames;
    request.settings = GivenSettings(o);
    // The picture sequence is asked for only when the output is itself a design file.
    request.keepSequence = o.format == DiscFormat::Design;
    request.asGiven = o.asGiven;
    request.oneScale = o.oneScale;
    ImportedFrames imported = ImportFrames(request);
    Loaded loaded;
    loaded.design.settings = request.settings;
    loaded.design.frames = imported.frames;
    loaded.design.sequence = imported.sequence;
    loaded.sourceFrames = imported.rangeFrameCount;
    // Stays 0 for inputs without delays, which is how ApplySourceSpeed knows to refuse --rps
    // source.
    loaded.sourceSeconds = TotalSeconds(imported.delaysMs);
    loaded.video = imported.video;
    loaded.loop = imported.loop;
    loaded.crop = imported.crop;
    loaded.design.size = o.ringSize;
    return loaded;
}

// Every ring, the first's first: the inner rings' --drift counts from the
// first ring's slits once they are known.
Loaded LoadDesign(const DiscOptions& given)
{
    Loaded loaded = LoadFirstRing(given);
    if (given.innerRings.isEmpty())
        return loaded;
    // A copy, since settling the drift changes the options; RenderDisc goes on to WriteDisc with
    // the options as they were given.
    DiscOptions o = given;
    const DiscDesign& design = loaded.design;
    // The slit count depends on the first ring's frame count, which may be known only once its
    // input is loaded. That is why this cannot happen while the command line is read.
    if (const QString problem = SettleDriftAfterFirstRing(o, SlitCount(design.settings, design.FrameCount()));
        !problem.isEmpty())
        throw FrameImportError(problem);
    loaded.innerSources = LoadInnerRings(o, loaded.design);
    return loaded;
}


// The title is the output's name without its folder and last extension: "out/ball.v2.pdf" gives
// "ball.v2". A design file takes no title and falls through to the last return.
QByteArray DiscBytes(const DiscOptions& o, const DiscDesign& design)
{
    const QString title = QFileInfo(o.output).completeBaseName();
    switch (o.format) {
    case DiscFormat::Pdf:
        return DiscPdf(design, o.paper, title);
    case DiscFormat::Svg:
        return DiscSvg(design, title);
    case DiscFormat::Png:
        return DiscPng(design, o.dpi);
    case DiscFormat::Design:
        break;
    }
    return EncodeDiscFile(design);
}

// The lambda holds its own reference to the bytes, so the writer can outlive the caller's
// variable; QByteArray shares its data, so nothing large is copied. A short write counts as a
// failure.
TFileWriter Writer(const QByteArray& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
}

// Every output is made first; then all are written, or none.
void WriteOutputs(const DiscOptions& o, const DiscDesign& design)
{
    const QByteArray disc = DiscBytes(o, design);
    const QByteArray view = o.view.isEmpty() ? QByteArray() : ViewGif(design, 600);
    QList<std::pair<String, TFileWriter>> files;
    if (o.output != u"-")
        files << std::pair(o.output, Writer(disc));
    if (!o.view.isEmpty())
        files << std::pair(o.view, Writer(view));
    if (!o.turntable.camera.isEmpty())
        files << std::pair(o.turntable.camera, Writer(CameraFilmBytes(o, design)));
    // Files go first and standard output last, because bytes sent down a pipe cannot be taken
    // back: if writing the files throws, nothing has been sent.
    WriteFilesSafely(files);
    if (o.output == u"-")
        WriteToDescriptor(1, QCoreApplication::translate("DiscRender", "standard output"), Writer(disc));
}





} // namespace



namespace {

// Hands the status back so that a caller can report and return in one statement.
int Fail(std::FILE* err, const QString& message, int status)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return status;
}

} // namespace

int RenderDisc(const DiscOptions& o, std::FILE* out, std::FILE* err)
{
    if (o.source == DiscSource::Scans)
        return RenderScans(o, out, err);
    // Only the command line's toy is known at this point. A design file can name another one, so
    // the test is made again on the loaded settings.
    if (GivenSettings(o).toy != Toy::Disc)
        return RenderZoetrope(o, out, err);
    const auto fail = [err](const QString& message, int status) { return Fail(err, message, status); };
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return fail(clash, 2);
    // Said before the pictures are decoded, rather than after seconds of work.
    if (const QString problem = ProblemBeforeDecoding(o); !problem.isEmpty())
        return fail(problem, 2);
    // Asked before loading, so that a bad output path does not cost a long decode. WriteDisc asks
    // again just before its own slow work.
    if (const QString unwritable = UnwritableOutput(o); !unwritable.isEmpty())
        return fail(unwritable, 1);
    Loaded loaded;
    try {
        loaded = LoadDesign(o);
    } catch (const FrameImportError& error) {
        return fail(error.Message, 2);
    } catch (const DiscFileError& error) {
        return fail(error.Message, 2);
    } catch (const std::bad_alloc&) {
        // Running out of memory here counts as bad input, status 2; in WriteDisc the same
        // exception gives 1, because there it is the output that could not be made.
        return fail(QCoreApplication::translate("DiscRender", "not enough memory to read %1").arg(o.inputs.join(u' ')),
                    2);
    }
    // A design file of a zoetrope or praxinoscope makes its strips, as --toy does.
    if (loaded.design.settings.toy != Toy::Disc)
        return RenderZoetrope(o, out, err);
    // Has to come after loading, since it needs the frame count and the delays, and before
    // WriteDisc, whose checks, outputs and summary all use the speed it sets.
    if (o.rpsFromSource)
        if (const QString problem = ApplySourceSpeed(o, loaded.design, {loaded.sourceFrames, loaded.sourceSeconds, loaded.video});
            !problem.isEmpty())
            return fail(problem, 2);
    // Each part brings its own "; " because the note is printed straight after the summary;
    // without a loop or a crop it is empty.
    const QString note = (loaded.loop ? QStringLiteral("; ") + LoopText(*loaded.loop) : QString()) +
                         (loaded.crop ? QStringLiteral("; ") + CropText(*loaded.crop) : QString());
    return WriteDisc(o, loaded.design, loaded.sourceFrames, note, out, err, loaded.sourceSeconds, loaded.video,
                     loaded.innerSources);
}

int WriteDisc(const DiscOptions& o, const DiscDesign& design, int sourceFrames, const QString& note, std::FILE* out,
              std::FILE* err, double sourceSeconds, bool fromVideo, const QList<RingSource>& innerSources)
{
    const auto fail = [err](const QString& message, int status) { return Fail(err, message, status); };
    // The earlier checks ran before the inner rings were loaded and before --rps source set the
    // speed, so the finished design is checked here.
    if (const QString problem = DiscProblemWithAdvice(o, design); !problem.isEmpty())
        return fail(problem, 2);
    // Before the disc, its view and its camera film are made: a film takes a while.
    if (const QString unwritable = UnwritableOutput(o); !unwritable.isEmpty())
        return fail(unwritable, 1);
    // bad_alloc is itself a std::exception, so its handler has to stand first to give the message
    // about memory.
    try {
        WriteOutputs(o, design);
    } catch (const std::bad_alloc&) {
        return fail(QCoreApplication::translate("DiscRender", "not enough memory for %1").arg(o.output), 1);
    } catch (const std::exception& error) {
        return fail(QString::fromStdString(error.what()), 1);
    }
    // With "-" the disc itself went to standard output, so no summary is printed. For a disc of
    // rings the first ring's source is put in front of the inner ones, giving RingLines the
    // sources outermost first.
    if (o.output != u"-")
        std::fprintf(out, "%s%s%s\n", qPrintable(DiscSummary(o, design, {sourceFrames, sourceSeconds, fromVideo})),
                     qPrintable(note),
                     qPrintable(design.RingCount() > 1
                                    ? RingLines(o, design, QList<RingSource>{{sourceFrames, sourceSeconds}} + innerSources)
                                    : QString()));
    return 0;
}

QString DiscUsage()
{
    // The options come from DiscOptionsHelp, between the two translated texts, so they are not
    // repeated here. The last argument of the first translate call is a note to translators that
    // also takes part in the lookup: changing it loses existing translations.
    return QStringLiteral("\n") +
           QCoreApplication::translate(
               "RenderHelp",
               "Usage: tessaline-render INPUT... [options]\n"
               "       tessaline-render [options] --ring INPUT... [ring options] --ring ...\n"
               "       tessaline-render --blank [--frames N] [options]\n"
               "       tessaline-render --scan SCAN... [-o FILE | -o FOLDER/] [options]\n"
               "\n"
               "Makes a ready-to-cut phenakistiscope disc from an animation: an animated GIF or\n"
               "WebP, a video (MP4, MOV, WebM, MKV, AVI), several pictures (in natural order), a\n"
               "folder of numbered pictures, or a design file (.tessaline). The output's\n"
               "extension picks the format: .pdf (pages at 100 %, with a 50 mm ruler check),\n"
               ".svg (layers \"Print\" and \"Cut\", 1 unit = 1 mm), .png, or .tessaline (a\n"
               "design file with the frames in it). --blank prints a disc to draw on, and\n"
               "--scan brings a scan or photo of it back as a design (a scan that cannot be\n"
               "read is named; the others are still made). Each --ring starts one ring of\n"
               "pictures on the disc, outermost first: its inputs, then its own options.\n"
               "\n",
               "The command lines' option names and values stay as they are") +
           DiscOptionsHelp() +
           QCoreApplication::translate("RenderHelp", "Lengths take mm (the default), cm or in: 180, 180mm, 18cm, 7in.\n");
}
