// The designer's other toys, driven as a person would: a zoetrope or
// praxinoscope chosen in the settings, its drum's sizes typed, undone and
// saved; its strips exported and printed at their lengths, and its view played.
#include "designer/DesignDocument.h"
#include "designer/DesignPrint.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/ToySection.h"
#include "designer/views/DrumViewer.h"
#include "designer/views/SlitViewer.h"
#include "disc/output/DiscFile.h"
#include "tests/support/Animations.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

struct Toys : DesignerWindow {
    void SetUp() override
    {
        DesignerWindow::SetUp();
        if (HasFatalFailure())
            return;
        OpenBall();
    }

    const DiscSettings& Settings() { return window.Document()->Design().settings; }
    ToySection* Toy() { return window.Settings()->ToyRows; }

    // Steps the toy choice with the arrow keys, as a person would.
    void Choose(int steps)
    {
        Toy()->Choice->setFocus();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(Toy()->Choice, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// The width of an SVG's viewBox, in its units (mm).
double ViewBoxWidth(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg")
            return xml.attributes().value(QStringLiteral("viewBox")).toString().split(u' ').value(2).toDouble();
    return 0;
}

} // namespace

TEST_F(Toys, AZoetropeChosenShowsItsDrumAndKeepsItThroughUndoAndSaving)
{
    Choose(1);
    ASSERT_EQ(Settings().toy, ::Toy::Zoetrope);
    EXPECT_TRUE(window.windowTitle().contains("(zoetrope)")) << window.windowTitle().toStdString();
    EXPECT_EQ(window.ToyWords(), "Zoetrope: 12 pictures on a 200 mm drum");
    EXPECT_EQ(window.DiscTabs()->tabText(0), "Strips") << "the pane beside the view shows the drum's strips";
    // The disc's own rows give way to the drum's; the drum's view plays in place of the slits'.
    EXPECT_FALSE(window.Settings()->Diameter->isVisible());
    EXPECT_TRUE(Toy()->Drum->isVisible());
    EXPECT_TRUE(Toy()->Widen->isVisible());
    EXPECT_FALSE(window.Viewer()->IsPlaying());
    ASSERT_TRUE(window.DrumView()->IsPlaying());
    const int first = window.DrumView()->CurrentGlimpse();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.DrumView()->CurrentGlimpse() != first; }, 2000));

    Type(Toy()->Drum, "180");
    Type(Toy()->SlitWidth, "4");
    EXPECT_DOUBLE_EQ(Settings().drum.drumDiameterMm, 180);
    EXPECT_DOUBLE_EQ(Settings().drum.slitWidthMm, 4);
    // A drum too small for its frames' slits is refused at its field, with the reason.
    Type(Toy()->SlitWidth, "30");
    EXPECT_DOUBLE_EQ(Settings().drum.slitWidthMm, 4);
    EXPECT_TRUE(window.Settings()->Problem->text().startsWith("Slits 30 mm wide take half of each picture's"))
        << window.Settings()->Problem->text().toStdString();

    QUndoStack* undo = window.Document()->UndoStack();
    undo->undo();
    undo->undo();
    EXPECT_DOUBLE_EQ(Toy()->Drum->value(), 200) << "the field follows the design";
    undo->redo();
    EXPECT_DOUBLE_EQ(Settings().drum.drumDiameterMm, 180);

    ASSERT_TRUE(window.SaveTo(dir.File("drum.tessaline")));
    MainWindow again;
    ASSERT_TRUE(again.OpenPaths({dir.File("drum.tessaline")}));
    EXPECT_TRUE(again.Document()->Design().settings == Settings());
    EXPECT_EQ(again.Settings()->ToyRows->Choice->currentText(), "Zoetrope strips");

    // Back to a disc: the disc's rows return and its file is an older reader's again.
    Choose(-1);
    EXPECT_EQ(Settings().toy, ::Toy::Disc);
    EXPECT_TRUE(window.Settings()->Diameter->isVisible());
    EXPECT_TRUE(window.Viewer()->IsPlaying());
    EXPECT_FALSE(window.windowTitle().contains("("));
    EXPECT_EQ(window.DiscTabs()->tabText(0), "Disc");
}

TEST_F(Toys, TheStripsAreExportedAndPrintedAtTheDrumsLengths)
{
    Choose(1);
    Type(Toy()->Drum, "150");
    ASSERT_TRUE(window.ExportTo(dir.File("strips.svg")));
    const double length = std::numbers::pi * 150 + GlueTabMm;
    EXPECT_NEAR(ViewBoxWidth(ReadAll(dir.File("strips.svg"))), length + 4, 0.01) << "the strip and a 2 mm margin";
    ASSERT_TRUE(window.ExportTo(dir.File("strips.pdf")));
    EXPECT_EQ(PdfInfo(dir.File("strips.pdf"), "Page size"), "842 x 595 pts (A4)");
    EXPECT_TRUE(PdfText(dir.File("strips.pdf"), 1).contains("Pictures, piece 1 of 2"));
    ASSERT_TRUE(window.ExportViewTo(dir.File("drum.gif")));
    EXPECT_EQ(QImageReader(dir.File("drum.gif")).imageCount(), 12) << "one turn, a glimpse per slit";

    // What a drum cannot be is refused by name, and nothing is written.
    const struct {
        const char* file;
        bool film;
        const char* message;
    } refused[] = {
        {"strips.png", false, "a zoetrope's strips are written as .pdf or .svg."},
        {"film.gif", true, "A zoetrope is not filmed on a turntable: choose a disc under Object, or export the drum's "
                           "view."},
    };
    for (const auto& c : refused) {
        DialogWatcher watcher;
        EXPECT_FALSE(c.film ? window.ExportCameraFilmTo(dir.File(c.file)) : window.ExportTo(dir.File(c.file)));
        EXPECT_EQ(watcher.Seen, 1) << c.file;
        EXPECT_TRUE(watcher.Text.endsWith(c.message)) << watcher.Text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.File(c.file)));
    }

    // Printing paints the same pieces, page for page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.File("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintPages(printer, window.Document()->Design());
    EXPECT_EQ(PdfInfo(dir.File("printed.pdf"), "Pages"), PdfInfo(dir.File("strips.pdf"), "Pages"));
    EXPECT_TRUE(PdfText(dir.File("printed.pdf"), 1).contains("Pictures, piece 1 of 2"));

    // A praxinoscope has no slits to size: its rows go, and its mirrors' net is printed instead of a wall.
    Choose(1);
    ASSERT_EQ(Settings().toy, ::Toy::Praxinoscope);
    EXPECT_FALSE(Toy()->SlitWidth->isVisible());
    EXPECT_FALSE(Toy()->Widen->isVisible());
    ASSERT_TRUE(window.ExportTo(dir.File("prax.pdf")));
    EXPECT_TRUE(PdfText(dir.File("prax.pdf"), 1).contains("Mirrors, piece") ||
                PdfText(dir.File("prax.pdf"), 2).contains("Mirrors, piece"));
}

TEST_F(Toys, AZoetropesAutomaticCountKeepsTheLoopWholeAsTheCommandLineDoes)
{
    // Twelve frames on a 150 mm drum: all twelve, 39.3 mm wide, as tessaline-render counts them.
    Choose(1);
    Type(Toy()->Drum, "150");
    ASSERT_DOUBLE_EQ(Settings().drum.drumDiameterMm, 150);
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_EQ(window.Document()->Design().FrameCount(), AutomaticZoetropeFrames(DrumOf(Settings()), 12));
    // Five frames go round a 200 mm drum three whole times.
    WriteGif(dir.File("five.gif"), BouncingBall(5));
    MainWindow five;
    ASSERT_TRUE(five.OpenPaths({dir.File("five.gif")}));
    QComboBox* choice = five.Settings()->ToyRows->Choice;
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    ASSERT_EQ(five.Document()->Design().settings.toy, ::Toy::Zoetrope);
    EXPECT_EQ(FrameNumbersIn(five.Document()->Design().frames),
              QList<int>({0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    five.Document()->MarkSaved();
}
