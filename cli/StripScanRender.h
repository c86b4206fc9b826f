#pragma once
// tessaline-render --scan of a strip blank's pages: each page found is cut into
// its pictures and kept; once every scan is read, the pages are joined into
// the toy's design and written as the options ask (StripScans).
#include "cli/DiscOptions.h"
#include "disc/output/ContactSheet.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/StripScans.h"

#include <QHash>
#include <QImage>
#include <cstdio>

// The pages of strip blanks read so far; what each page's scan said (its
// marks' fit, its warnings) follows the strip's summary.
struct StripPile {
    QList<ScannedStripPiece> pieces;
    QList<DiscSettings> settings; // each piece's design settings, the command line's over them
    QString note;
    QString firstScan; // the scan of the first page found, which names the strip's output in a folder
    QList<qsizetype> sheetEntries; // each page's place on the batch's contact sheet, read until the strip is written
};

// A strip blank's page cut into its pictures and kept; `where` names it in
// English (for the contact sheet, when there is one), `whereShown` in the desktop's words.
void KeepStripPiece(const DiscOptions& options, const QImage& image, const FoundDisc& found, const QString& scan,
                    const QString& where, const QString& whereShown, QList<ContactEntry>* sheet, StripPile& pile);

// The pile joined and written; a piece missing or given twice, or pages of two
// blanks, are each said and nothing is written. `written`: the batch's outputs
// so far, each with the scan it came from. A strip not written has its pages
// shown on the contact sheet (when there is one) as not read, with the reason.
// The status as RenderDisc's.
int WriteStrip(const DiscOptions& options, const StripPile& pile, std::FILE* out, std::FILE* err,
               const QHash<QString, QString>& written, QList<ContactEntry>* sheet);
