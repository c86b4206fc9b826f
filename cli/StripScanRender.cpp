/*
 * Gathers the pages of a drawn strip blank one scan at a time, then joins them into one toy.
 * KeepStripPiece runs for each page found and adds its pictures, settings, notes and contact sheet
 * place to the shared StripPile. WriteStrip runs once after them, on a pile that holds at least
 * one page, as it reads the first piece and the first settings without a test. When the strip
 * cannot be joined or written, the sheet entries that were added as read are turned back to not
 * read.
 */
#include "cli/StripScanRender.h"
#include "cli/DiscChecks.h"
#include "cli/ScanOptions.h"
#include "cli/ZoetropeRender.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "language/EnglishForFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

namespace {

// Returns 2 for callers that stop at once; the loop over a join's problems drops the value and
// prints a line for each.
int FailStrip(std::FILE* err, const QString& message)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return 2;
}

// A strip piece for the contact sheet: its pictures side by side, about 360 pixels across, as PNG.
QByteArray PieceThumbnail(const QList<QImage>& pictures)
{
    // No pictures means no thumbnail, and it keeps the division below from dividing by 0.
    if (pictures.isEmpty())
        return {};
    // Whole pixels for each picture: 12 pictures get squares of 30 and a strip 360 wide, 7 get
    // squares of 51 and a strip 357 wide.
    const int side = 360 / int(pictures.size());
    QImage strip(side * int(pictures.size()), side, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 0; k < int(pictures.size()); ++k) {
        // Fitted into the square less 4 pixels and centred, so neighbours stay at least 4 pixels
        // apart whatever the pictures' shape.
        const QSize size = pictures[k].size().scaled(side - 4, side - 4, Qt::KeepAspectRatio);
        painter.drawImage(QRect(k * side + (side - size.width()) / 2, (side - size.height()) / 2, size.width(),
                                size.height()), pictures[k]);
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "PNG");
    return png;
}

// The pile's pages on the contact sheet, not read after all: `reasons` in English, as the sheet is a file.
void NotRead(const StripPile& pile, QList<ContactEntry>* sheet, const QStringList& reasons)
{
    if (!sheet)
        return;
    // The pile keeps places in the list, not pointers, as the list may move its entries while
    // later scans are added. The places hold as long as nothing is removed or put in before them.
    for (const qsizetype k : pile.sheetEntries) {
        ContactEntry& entry = (*sheet)[k];
        entry.read = false;
        entry.thumbnail.clear();
        // Each page with the reasons that name it (a piece given twice); those naming none (one missing) on all.
        QStringList own;
        for (const QString& reason : reasons)
            if (reason.contains(entry.name))
                own << reason;
        entry.notes = own.isEmpty() ? reasons : own;
    }
}

} // namespace

void KeepStripPiece(const DiscOptions& o, const QImage& image, const FoundDisc& found, const QString& scan,
                    const QString& where, const QString& whereShown, QList<ContactEntry>* sheet, StripPile& pile)
{
    ScanQuality quality;
    DiscDesign piece = ScanToDesign(image, found, &quality);
    // Applied after the scan's own settings and in order, so the command line wins over what the
    // scan gave.
    for (const auto& apply : o.overrides)
        apply(piece.settings);
    const QStringList warnings = ScanWarnings(quality);
    // Must come before the piece is added: an empty pile is what marks the first page.
    if (pile.pieces.isEmpty())
        pile.firstScan = scan;
    pile.pieces << ScannedStripPiece{found.disc, piece.frames, whereShown};
    pile.settings << piece.settings;
    pile.note += QCoreApplication::translate("ScanRender", "; from %1, the marks fit within %2 mm")
                     .arg(whereShown, QString::number(found.largestResidualMm, 'f', 2));
    if (!found.hiddenMarks.isEmpty())
        pile.note += QStringLiteral("; ") + HiddenMarksWords(found.hiddenMarks);
    for (const QString& warning : warnings)
        pile.note += QStringLiteral("; ") + warning;
    if (sheet) {
        // The size before the append is the new entry's place: with 3 entries on the sheet, this
        // page is entry 3.
        pile.sheetEntries << sheet->size();
        // The warnings are worded a second time in English for the sheet; those in the note keep
        // the language of the run.
        sheet->append({where, PieceThumbnail(piece.frames), InEnglish([&] { return ScanWarnings(quality); }), true});
    }
}

int WriteStrip(const DiscOptions& o, const StripPile& pile, std::FILE* out, std::FILE* err,
               const QHash<QString, QString>& written, QList<ContactEntry>* sheet)
{
    // The first piece's settings serve the whole strip.
    const JoinedStrip joined = JoinStripPieces(pile.pieces, pile.settings[0]);
    if (!joined.design) {
        for (const QString& problem : joined.problems)
            FailStrip(err, problem);
        // Joined again just to have the problems worded in English, since the first join worded
        // them for the terminal.
        NotRead(pile, sheet, InEnglish([&] { return JoinStripPieces(pile.pieces, pile.settings[0]).problems; }));
        return 2;
    }
    DiscOptions one = o;
    if (o.outputIsFolder)
        one.output = ScanOutputName(o, pile.firstScan);
    // Standard output has no path and skips the test below. The lookup finds a clash only if the
    // keys of `written` are absolute paths made the same way.
    const QString output = one.output == u"-" ? QString() : QFileInfo(one.output).absoluteFilePath();
    if (!output.isEmpty() && written.contains(output)) {
        // A function rather than a string, because the sentence is worded twice: in English for
        // the sheet and in the run's language for the terminal.
        const auto clash = [&] {
            return QCoreApplication::translate("ScanRender",
                                               "%1 and %2 would both be written to %3: give them different names")
                .arg(written[output], pile.pieces[0].where, one.output);
        };
        NotRead(pile, sheet, {InEnglish(clash)});
        return FailStrip(err, clash());
    }
    // Checks the copy, whose output already has its name inside the folder.
    if (const QString clash = OutputClash(one); !clash.isEmpty()) {
        NotRead(pile, sheet, {clash});
        return FailStrip(err, clash);
    }
    const int status = WriteScannedToy(one, *joined.design, pile.note, out, err);
    // WriteScannedToy said why on its line; the sheet says it in English in a disc's words, as it counts discs.
    if (status != 0)
        NotRead(pile, sheet, {QStringLiteral("its disc could not be written")});
    return status;
}
