// tessaline-render --blank --toy zoetrope|praxinoscope and --scan of its drawn
// pages, run as a process: the blank's pages, the pages read back in any order
// into the toy's strips and view, and a missing piece, one given twice and
// another blank's page each said with status 2 and nothing written, and in a
// class's batch shown as not read on the contact sheet.
#include "disc/output/DiscFile.h"
#include "disc/output/ZoetropeOutputs.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/DrawnStrip.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/ScanPiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr double StripDpi = 100; // enough to read the pages: the faults here are in joining them

DiscSettings Zoetrope(double drumMm)
{
    DiscSettings settings;
    settings.toy = Toy::Zoetrope;
    settings.drum.drumDiameterMm = drumMm;
    return settings;
}

struct StripCommand : testing::Test {
    CurrentTempDir dir;

    // The drawn pages of a 12-picture blank saved as p1.png, p2.png... (`prefix` first).
    void SavePages(const DiscSettings& settings, const QString& prefix = QStringLiteral("p"))
    {
        const QList<PrintedStripPage> pages = PrintStripBlank(settings, 12, Paper::A4, StripDpi);
        for (int p = 0; p < int(pages.size()); ++p)
            ASSERT_TRUE(pages[p].image.save(dir.File(QStringLiteral("%1%2.png").arg(prefix).arg(p + 1))));
    }
};

TEST_F(StripCommand, BlankPagesForBothToys)
{
    const Outcome zoetrope = Render({"--blank", "--toy", "zoetrope", "--drum", "150mm", "-o", "z.pdf"});
    ASSERT_EQ(zoetrope.Status, 0) << zoetrope.Err.toStdString();
    EXPECT_EQ(zoetrope.Out, "z.pdf: a zoetrope's strip blank for a 150.0 mm drum: 12 pictures 39.3 mm wide and 36.0 "
                            "mm tall, one piece a page, pages: 3\n");
    const Outcome praxinoscope =
        Render({"--blank", "--toy", "praxinoscope", "--drum", "200mm", "--frames", "16", "-o", "p.pdf"});
    ASSERT_EQ(praxinoscope.Status, 0) << praxinoscope.Err.toStdString();
    EXPECT_EQ(praxinoscope.Out, "p.pdf: a praxinoscope's strip blank for a 200.0 mm drum: 16 pictures 39.3 mm wide "
                                "and 50.0 mm tall, one piece a page, pages: 4\n");
    EXPECT_EQ(PdfInfo(dir.File("p.pdf"), "Pages"), "4");
}

TEST_F(StripCommand, BlankOptionsThatDoNotApplyAreRefused)
{
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--blank", "--toy", "zoetrope", "-o", "b.svg"},
         "b.svg: a strip blank is printed from a .pdf (its pages are read back by --scan)"},
        {{"--blank", "--toy", "zoetrope", "--view", "v.gif"},
         "--view shows pictures, and a blank has none yet: give --view with --scan of the drawn pages"},
        {{"--blank", "--toy", "zoetrope", "--drum", "800mm"},
         "Pictures 209.4 mm wide do not fit across a page of the blank (184.0 mm at most): give more frames, a "
         "smaller drum or larger paper."},
        {{"--blank", "--toy", "zoetrope", "--diameter", "150mm"}, "--diameter is for a disc, not for a zoetrope's strips"},
    };
    const QStringList before = dir.Entries();
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
    }
    EXPECT_EQ(dir.Entries(), before);
}

TEST_F(StripCommand, DrawnPagesInAnyOrderBecomeTheStripsAndTheirView)
{
    SavePages(Zoetrope(150));
    const Outcome run = Render({"--scan", "p3.png", "p1.png", "p2.png", "-o", "strips.tessaline", "--view", "drum.gif"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("strips.tessaline: 12 frames on a zoetrope of 150.0 mm across")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("; from p3.png, the marks fit within")) << run.Out.toStdString();
    EXPECT_TRUE(QFileInfo(dir.File("drum.gif")).size() > 0);
    const DiscDesign design = ReadDiscFile(dir.File("strips.tessaline"));
    EXPECT_EQ(design.settings.toy, Toy::Zoetrope);
    EXPECT_EQ(design.settings.drum.drumDiameterMm, 150);
    ASSERT_EQ(design.FrameCount(), 12);
    for (int k = 0; k < 12; ++k) { // in order: each picture's dot where frame k's was drawn
        const QPointF found = FoundDotPlace(design.frames[k]), drawn = DrawnDotPlace(k, 12);
        EXPECT_NEAR(found.x(), drawn.x(), 0.02) << k;
        EXPECT_NEAR(found.y(), drawn.y(), 0.02) << k;
    }
    // A pile in one PDF, as a feeder scans it, makes the strips' PDF.
    QList<QImage> pile;
    for (const char* name : {"p2.png", "p3.png", "p1.png"})
        pile << QImage(dir.File(name));
    WritePdfPile(dir.File("pile.pdf"), pile, StripDpi);
    const Outcome fromPile = Render({"--scan", "pile.pdf", "-o", "strips.pdf"});
    ASSERT_EQ(fromPile.Status, 0) << fromPile.Err.toStdString();
    EXPECT_TRUE(fromPile.Out.contains("; from pile-page-3.pdf, the marks fit within")) << fromPile.Out.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("strips.pdf"), "Pages"), QString::number(StripPageCount(DrumOf(Zoetrope(150)), 12,
                                                                                  QSizeF(210, 297))));
}

TEST_F(StripCommand, MissingTwiceAndMixedPagesAreSaidAndNothingIsWritten)
{
    SavePages(Zoetrope(150));
    SavePages(Zoetrope(160), QStringLiteral("q"));
    const QStringList before = dir.Entries();
    const struct {
        QStringList scans;
        const char* error;
    } cases[] = {
        {{"p3.png", "p1.png"}, "tessaline-render: piece 2 of 3 is missing: scan it too\n"},
        {{"p2.png", "p1.png", "p2.png"},
         "tessaline-render: piece 2 of 3 is given twice (p2.png and p2.png): give each piece once\n"
         "tessaline-render: piece 3 of 3 is missing: scan it too\n"},
        {{"p1.png", "q2.png"},
         "tessaline-render: q2.png is a page of another blank than p1.png: read each blank's pages on their own\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(QStringList{"--scan"} + c.scans + QStringList{"-o", "strips.pdf"});
        EXPECT_EQ(run.Status, 2) << c.error;
        EXPECT_EQ(run.Err, c.error);
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(dir.Entries(), before);
}

// A disc's page among a strip's pages into one file is refused, and the strip
// is not written for all that: a refused run writes nothing.
TEST_F(StripCommand, ADiscPageAmongAStripsPagesIntoOneFileWritesNothing)
{
    SavePages(Zoetrope(150));
    const Outcome blank = Render({"--blank", "-o", "disc.pdf"});
    ASSERT_EQ(blank.Status, 0) << blank.Err.toStdString();
    ASSERT_TRUE(RasterisePdfPage(dir.File("disc.pdf"), 100).save(dir.File("disc.png")));
    const QStringList before = dir.Entries();
    const Outcome run = Render({"--scan", "p1.png", "p2.png", "p3.png", "disc.png", "-o", "strips.pdf"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "tessaline-render: disc.png: --output strips.pdf: several scans write one design each; name a "
                       "folder, such as -o out/\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(dir.Entries(), before);
}

// Two pupils' pages of one blank in a class's batch: not joined, and so shown
// on the contact sheet as not read, each with the piece it doubles; a strip
// read is shown with its pictures at their aspect.
TEST_F(StripCommand, AClassBatchShowsTheStripPagesNotReadOnTheContactSheet)
{
    SavePages(Zoetrope(150), QStringLiteral("anna"));
    SavePages(Zoetrope(150), QStringLiteral("ben"));
    const Outcome run = Render({"--scan", "anna1.png", "anna2.png", "anna3.png", "ben1.png", "ben2.png", "ben3.png",
                                "-o", "class/"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.startsWith("tessaline-render: piece 1 of 3 is given twice (anna1.png and ben1.png): give each "
                                   "piece once\n")) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "class/contact-sheet.pdf: the contact sheet, 0 discs read, 6 not read\n");
    const QString sheet = dir.File("class/contact-sheet.pdf");
    const QString text = PdfText(sheet, 1).simplified();
    EXPECT_TRUE(text.startsWith("Scans read back: 0 discs read, 6 not read")) << text.toStdString();
    EXPECT_EQ(text.count("not read"), 1 + 6) << text.toStdString();
    EXPECT_EQ(text.count("piece 2 of 3 is given twice (anna2.png and ben2.png): give each piece once"), 2);
    EXPECT_EQ(PdfImageCount(sheet, 1), 0) << "no pictures for pages not read";

    const Outcome read = Render({"--scan", "anna2.png", "anna1.png", "anna3.png", "-o", "anna/"});
    ASSERT_EQ(read.Status, 0) << read.Err.toStdString();
    const QList<QSize> ppi = PdfImagePpi(dir.File("anna/contact-sheet.pdf"), 1);
    ASSERT_EQ(ppi.size(), 3);
    for (const QSize& p : ppi)
        EXPECT_NEAR(p.width(), p.height(), 2) << "drawn at its aspect";
}

} // namespace
