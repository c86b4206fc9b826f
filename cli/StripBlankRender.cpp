/*
 * Makes the blank strip pages of a drum toy as one PDF and writes it to a named file or to
 * standard output. The slit width and the picture count are settled first, then the refusals run,
 * and the PDF is built whole in memory before a byte of it is written. A request that cannot be
 * met returns 2; an output that cannot be written, or an error while making it, returns 1. The
 * summary is worded last, from the same settings and picture count as the pages.
 */
#include "cli/StripBlankRender.h"
#include "cli/DiscChecks.h"
#include "disc/output/StripBlankOutputs.h"
#include "disc/paint/StripBlank.h"
#include "platform/SafeFile.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <new>

namespace {

// Hands back the status it is given, so that a check can print its line and leave in one
// statement.
int Refuse(std::FILE* err, const QString& message, int status)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return status;
}

// "blank.pdf: a zoetrope's strip blank for a 150.0 mm drum: 12 pictures 39.3 mm wide and 36.0 mm tall, one piece a page, pages: 3"
QString BlankSummary(const DiscOptions& o, const DiscSettings& settings, int frames, int pages)
{
    const ZoetropeStrips z = ComputeZoetrope(DrumOf(settings), frames);
    // No plural form here: tessaline-render prints its counts as numbers.
    const QString text = settings.toy == Toy::Praxinoscope
                             ? QCoreApplication::translate("StripBlankRender", "%1: a praxinoscope's strip blank for a "
                                                           "%2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one "
                                                           "piece a page, pages: %6")
                             : QCoreApplication::translate("StripBlankRender", "%1: a zoetrope's strip blank for a "
                                                           "%2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one "
                                                           "piece a page, pages: %6");
    // Each arg() call fills the lowest numbers still open, so the calls must stay in the order of
    // the text: %1 and %2, then %3, then %4 and %5, then %6.
    return text.arg(o.output, QString::number(settings.drum.drumDiameterMm, 'f', 1)).arg(frames)
        .arg(QString::number(z.frameWidthMm, 'f', 1), QString::number(z.pictureHeightMm, 'f', 1)).arg(pages);
}

} // namespace

int RenderStripBlank(const DiscOptions& o, const DiscSettings& given, std::FILE* out, std::FILE* err)
{
    DiscSettings settings = given;
    // --slit-width, as for the toy's strips from an animation.
    if (const double slitWidth = GivenSettings(o).slitWidthMm; slitWidth > 0)
        settings.drum.slitWidthMm = slitWidth;
    // A count of 0 means --frames was not given, and the strip gets 12 pictures.
    const int frames = o.frames > 0 ? o.frames : 12;
    if (!o.view.isEmpty())
        return Refuse(err, QCoreApplication::translate("StripBlankRender", "--view shows pictures, and a blank has "
                                                       "none yet: give --view with --scan of the drawn pages"), 2);
    if (const QString problem = StripBlankPaperProblem(settings, frames, o.paper); !problem.isEmpty())
        return Refuse(err, problem, 2);
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return Refuse(err, clash, 2);
    if (const QString unwritable = UnwritableOutput(o); !unwritable.isEmpty())
        return Refuse(err, unwritable, 1);
    try {
        const QByteArray bytes = StripBlankPdf(settings, frames, o.paper, QFileInfo(o.output).completeBaseName());
        // A short write makes this false, so a file cut off part way is not taken for a whole one.
        const TFileWriter write = [bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
        // The PDF itself goes to standard output here, so the summary is left out: printed there
        // too, it would end up among the PDF's bytes.
        if (o.output == u"-") {
            WriteToDescriptor(1, QStringLiteral("standard output"), write);
            return 0;
        }
        WriteFileSafely(o.output, write);
        const int pages = int(StripBlankPages(settings, frames, o.paper).size());
        std::fprintf(out, "%s\n", qPrintable(BlankSummary(o, settings, frames, pages)));
        return 0;
    } catch (const Exception& error) {
        return Refuse(err, error.Message, 1);
    } catch (const std::bad_alloc&) {
        return Refuse(err, QCoreApplication::translate("StripBlankRender", "not enough memory for %1").arg(o.output), 1);
    }
}
