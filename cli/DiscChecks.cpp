#include "cli/DiscChecks.h"
#include "cli/TurntableRender.h"
#include "disc/design/DesignGate.h"
#include "disc/design/DiscProblem.h"
#include "disc/frames/NaturalOrder.h"
#include "disc/output/DiscOutputs.h"
#include "disc/paint/SettingsCode.h"
#include "platform/SafeFile.h"
#include "disc/paint/PrintedDiscRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

DiscSettings GivenSettings(const DiscOptions& o, DiscSettings settings)
{
    for (const auto& apply : o.overrides)
        apply(settings);
    return settings;
}

bool IsDesignFile(const DiscOptions& o)
{
    return o.inputs.size() == 1 && o.inputs[0].endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive);
}

namespace {

// The problem with the design, and the option that mends it.
QString ProblemWithAdvice(const DiscDesign& design)
{
    const DiscSettings& settings = design.settings;
    const int frames = design.FrameCount();
    const QString problem = DesignProblem(design);
    DiscSettings oneSlit = settings;
    oneSlit.slitCount = 1;
    // Only when fewer slits would mend it is the slit count the thing to change.
    if (problem.isEmpty() || !SlitsOverlap(settings, frames) || !DiscProblem(oneSlit, frames).isEmpty())
        return problem;
    const int most = MostSlitsThatFit(settings);
    if (settings.slitCount > 0)
        return QCoreApplication::translate("DiscChecks", "%1 Give --slits %2 or fewer, or narrower (--slit-width) or "
                                                         "shorter (--slit-length) slits.")
            .arg(problem, QString::number(most));
    return QCoreApplication::translate("DiscChecks", "%1 Keep fewer frames with --frames %2 (or fewer) or --range, or "
                                                     "give narrower (--slit-width) or shorter (--slit-length) slits.")
        .arg(problem, QString::number(std::max(most, 1)));
}

// Registration marks are for finding the disc in a scan of its page: the page must hold it whole.
QString TiledMarksProblem(const DiscOptions& o, const DiscDesign& design)
{
    if (!design.settings.registrationMarks || o.format != DiscFormat::Pdf)
        return QString();
    if (LayOutPages(design.settings, PaperPageSize(o.paper).size(QPageSize::Millimeter)).size() == 1)
        return QString();
    const QString diameter = QString::number(design.settings.diameterMm);
    if (o.paper == Paper::A3)
        return QCoreApplication::translate("DiscChecks",
                                           "a %1 mm disc with registration marks does not fit on one A3 "
                                           "page, and a scan needs the page whole: give a smaller --diameter")
            .arg(diameter);
    return QCoreApplication::translate("DiscChecks",
                                       "a %1 mm disc with registration marks does not fit on one %2 page, "
                                       "and a scan needs the page whole: give --paper a3 or a smaller "
                                       "--diameter")
        .arg(diameter, o.paper == Paper::Letter ? QStringLiteral("Letter") : QStringLiteral("A4"));
}

} // namespace

// Why the disc cannot be made as the options ask, or empty: the settings,
// the outputs it is asked for, the paper and the pixel count.
QString DiscProblemWithAdvice(const DiscOptions& o, const DiscDesign& design)
{
    // The one gate, with the option that mends it: rings, or a first ring given its place, lie clear of
    // each other, the slits and the hole.
    if (const QString problem = ProblemWithAdvice(design); !problem.isEmpty())
        return problem;
    if (const QString problem = TurntableOutputProblem(o, design); !problem.isEmpty())
        return problem;
    if (const QString problem = TiledMarksProblem(o, design); !problem.isEmpty())
        return problem;
    if (design.settings.registrationMarks && !SettingsCodeFits(PrintedDiscOf(design)))
        return (o.source == DiscSource::Blank
                    ? QCoreApplication::translate("DiscChecks", "the settings code round the disc has no room for %1 "
                                                                "rings' counts and places: give fewer rings")
                    : QCoreApplication::translate("DiscChecks", "the settings code round the disc has no room for %1 "
                                                                "rings' counts and places: give fewer rings, or leave "
                                                                "out --marks"))
            .arg(design.RingCount());
    if (o.format == DiscFormat::Png && DiscImagePixels(design.settings, o.dpi) > MaxDiscPixels)
        return QCoreApplication::translate("DiscChecks", "a %1 mm disc at %2 dpi is more than %3 pixels: lower --dpi")
            .arg(design.settings.diameterMm)
            .arg(o.dpi)
            .arg(MaxDiscPixels);
    return QString();
}

// The same, said before any picture is decoded: from the options alone, for
// a disc made of pictures (a design file's settings are its own).
QString ProblemBeforeDecoding(const DiscOptions& o)
{
    if (IsDesignFile(o))
        return QString();
    DiscDesign known;
    known.settings = GivenSettings(o);
    // The automatic count is the largest that can be made; when one picture
    // cannot, no count can.
    known.frames = QList<QImage>(o.frames > 0 ? o.frames : o.source == DiscSource::Blank ? 12 : 1);
    return DiscProblemWithAdvice(o, known);
}

// The first output that could not be written, in the words writing it would fail with.
QString UnwritableOutput(const DiscOptions& o)
{
    for (const QString& file : {o.output, o.view, o.turntable.camera})
        if (!file.isEmpty() && file != u"-")
            if (const QString why = WhyNotWritable(file); !why.isEmpty())
                return why;
    return QString();
}

// Every file the inputs name, as the file system knows it (links followed).
QStringList InputFiles(const DiscOptions& o)
{
    QStringList files;
    for (const QString& input : o.inputs)
        for (const QString& file : QFileInfo(input).isDir() ? FilesInFolder(input) : QStringList{input})
            files << QFileInfo(file).canonicalFilePath();
    return files;
}

QString OutputClash(const DiscOptions& o)
{
    const QStringList inputs = InputFiles(o);
    const auto existing = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    // A design file read whole and written back changed is what a person means.
    const bool rewritesDesign = IsDesignFile(o) && o.format == DiscFormat::Design;
    if (o.output != u"-" && !rewritesDesign && !existing(o.output).isEmpty() && inputs.contains(existing(o.output)))
        return QCoreApplication::translate("DiscChecks", "%1: the disc would overwrite an input; give another -o")
            .arg(o.output);
    if (const QString clash = CameraClash(o, inputs); !clash.isEmpty())
        return clash;
    if (o.view.isEmpty())
        return QString();
    if (!existing(o.view).isEmpty() && inputs.contains(existing(o.view)))
        return QCoreApplication::translate("DiscChecks",
                                           "%1: the view would overwrite an input; give --view another name")
            .arg(o.view);
    if (QFileInfo(o.view).absoluteFilePath() == QFileInfo(o.output).absoluteFilePath() ||
        (!existing(o.view).isEmpty() && existing(o.view) == existing(o.output)))
        return QCoreApplication::translate("DiscChecks", "%1: the view and the disc cannot be the same file")
            .arg(o.view);
    return QString();
}
