// The scan room's notes are said in the person's language and kept in English
// for files (a batch's contact sheet): the same words, only the language differs.
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "tests/support/MarkedLanguage.h"

#include <QImage>
#include <gtest/gtest.h>
#include <thread>

TEST(ScanNotesInEnglish, AProblemIsSaidInTheLanguageAndKeptInEnglish)
{
    const MarkedLanguage marked;
    QImage white(600, 800, QImage::Format_RGB32);
    white.fill(Qt::white);
    const FindDiscResult none = FindDisc(white);
    EXPECT_EQ(none.problem, "[xx] no registration marks found: print the page with them (tessaline-render --blank, "
                            "or --marks with a disc; in the designer, New Blank Disc, or Print with its registration "
                            "marks)");
    EXPECT_EQ(none.problemInEnglish, none.problem.mid(5));

    const LoadedScan empty = LoadScanFromData({}, QStringLiteral("pupil.png"));
    EXPECT_EQ(empty.problem, "pupil.png: [xx] the file is empty.");
    EXPECT_EQ(empty.problemInEnglish, "pupil.png: the file is empty.");

    // The PDF module's words too, though they are made in a library of their own.
    const LoadedScan damaged = LoadScanFromData("%PDF-1.4\nno objects here\n", QStringLiteral("pile.pdf"));
    EXPECT_EQ(damaged.problem, "pile.pdf: [xx] the PDF file is damaged or not a PDF.");
    EXPECT_EQ(damaged.problemInEnglish, "pile.pdf: the PDF file is damaged or not a PDF.");
}

TEST(ScanNotesInEnglish, WarningsInEnglishHaveEnglishsPluralsAndBoxNames)
{
    const MarkedLanguage marked;
    ScanQuality quality;
    quality.boxesInShadow = 3;
    PrintedBox cut;
    cut.ring = 1, cut.index = 4;
    quality.cutBoxes = {cut};
    EXPECT_EQ(ScanWarnings(quality),
              QStringList({"[xx] 3 box(es) were in shadow: photograph the page in even light",
                           "[xx] [xx] box 5 of ring 2 is cut by the photo's edge: photograph the whole page"}));
    EXPECT_EQ(InEnglish([&] { return ScanWarnings(quality); }),
              QStringList({"3 boxes were in shadow: photograph the page in even light",
                           "box 5 of ring 2 is cut by the photo's edge: photograph the whole page"}));
    quality.boxesInShadow = 1;
    EXPECT_EQ(InEnglish([&] { return ScanWarnings(quality); }).first(),
              "1 box was in shadow: photograph the page in even light");
}

// A scan read on the designer's worker thread is said in the language while
// the window's thread writes a file in English.
TEST(ScanNotesInEnglish, EnglishIsAskedForOneThreadOnly)
{
    const MarkedLanguage marked;
    const EnglishTexts english;
    QString elsewhere;
    std::thread other([&] { elsewhere = LoadScanFromData({}, QStringLiteral("a.png")).problem; });
    other.join();
    EXPECT_EQ(elsewhere, "a.png: [xx] the file is empty.");
    EXPECT_EQ(LoadScanFromData({}, QStringLiteral("a.png")).problem, "a.png: the file is empty.");
}
