// The window's way round a drawn strip: New Blank Disc with a drum toy chosen asks the toy,
// its drum and its pictures, says the pages it makes and exports them; Open
// Scan takes the drawn pages, several picked at once in any order, and opens
// the toy's design.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/StripBlankDialog.h"
#include "disc/paint/StripBlank.h"
#include "tests/support/Actions.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/DrawnStrip.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/SyntheticScan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using StripBlankWindow = DesignerWindow;

// Runs the blank's dialog and the save dialog in one trigger, then checks three things apart: what
// the dialog said, what the PDF holds, and that the open design stayed as it was.
TEST_F(StripBlankWindow, NewBlankStripOffersTheToyAndItsDrumAndExportsThePages)
{
    QStringList said;
    // Set up before the action is triggered, because a modal dialog holds up the test's own code
    // until it closes. The answers are gathered in said and checked only afterwards.
    ModalDriver choose([&said](QWidget* modal) {
        auto* dialog = qobject_cast<StripBlankDialog*>(modal);
        if (!dialog)
            return false;
        said << dialog->Pages->text();
        // The 12 pictures share the drum's circumference: pi x 900 / 12 = 235.6 mm each, over the
        // 184.0 mm a page can take.
        dialog->DrumBox->setValue(900); // pictures too wide for a page: said, and not exported
        said << dialog->Pages->text();
        const QList<QAbstractButton*> buttons = dialog->Buttons->buttons();
        // Looks buttons up by role, not by label: refused means that no accepting button is
        // enabled while the sizes don't fit.
        const bool refused = std::none_of(buttons.begin(), buttons.end(), [&](QAbstractButton* b) {
            return dialog->Buttons->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled();
        });
        said << (refused ? "refused" : "offered");
        // Index 1 is the praxinoscope, as the PDF's text shows below. With 9 pictures on a 120 mm
        // drum each is about 41.9 mm wide, so they fit a page again and the dialog can be
        // accepted.
        dialog->ToyBox->setCurrentIndex(1);
        dialog->DrumBox->setValue(120);
        dialog->FramesBox->setValue(9);
        said << dialog->Pages->text();
        dialog->accept();
        return true;
    });
    FileDialogDriver save(dir.File("prax.pdf"));
    OpenBall();
    DiscSettings settings = window.Document()->Design().settings;
    settings.toy = Toy::Zoetrope;
    settings.drum.drumDiameterMm = 150;
    ASSERT_EQ(window.Document()->ChangeSettings(settings, "Toy"), QString());
    ActionNamed(window, "New Blank Disc")->trigger(); // with a drum toy chosen, its strip's blank
    // Stops here if the dialog was not driven to its end, since the lines below index said up to
    // 3.
    ASSERT_EQ(said.size(), 4);
    EXPECT_EQ(said[0], "3 pages, one piece of the strip on each, with boxes to draw in.");
    EXPECT_EQ(said[1], "Pictures 235.6 mm wide do not fit across a page of the blank (184.0 mm at most): give more "
                       "frames, a smaller drum or larger paper.");
    EXPECT_EQ(said[2], "refused");
    EXPECT_EQ(said[3], "3 pages, one piece of the strip on each, with boxes to draw in.");
    EXPECT_EQ(PdfInfo(dir.File("prax.pdf"), "Pages"), "3");
    // Both sets of sizes come to 3 pages, so the page count can't tell them apart; the toy and
    // drum named on the page can.
    EXPECT_TRUE(PdfText(dir.File("prax.pdf"), 2).contains("Praxinoscope blank, 120 mm drum: piece 2 of 3"))
        << PdfText(dir.File("prax.pdf"), 2).toStdString();
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "prax.pdf: a strip blank of 3 pages: print it at 100 %, draw on it, then open the pages' scans together");
    // The dialog was accepted with 9 frames and the other toy, yet the design keeps its 12 frames
    // and its zoetrope.
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12) << "the blank is drawn on paper, not in the window";
    EXPECT_EQ(window.Document()->Design().settings.toy, Toy::Zoetrope);
}

TEST_F(StripBlankWindow, OpenScanTakesTheDrawnPagesAtOnceInAnyOrder)
{
    // These settings go only to the printing helper, never to the window, so the toy and drum
    // checked below have to be read from the pages.
    DiscSettings settings;
    settings.toy = Toy::Zoetrope;
    settings.drum.drumDiameterMm = 150;
    const QList<PrintedStripPage> pages = PrintStripBlank(settings, 12, Paper::A4, 150);
    for (int p = 0; p < int(pages.size()); ++p)
        ASSERT_TRUE(pages[p].image.save(dir.File(QStringLiteral("p%1.png").arg(p + 1))));
    // Several files picked at once are typed as quoted names with spaces between; page 3 comes
    // first so that the picking order differs from the strip's.
    FileDialogDriver open(QStringLiteral("\"p3.png\" \"p1.png\" \"p2.png\""));
    ActionNamed(window, "Open Scan…")->trigger();
    const DiscDesign& design = window.Document()->Design();
    EXPECT_EQ(design.settings.toy, Toy::Zoetrope);
    EXPECT_EQ(design.settings.drum.drumDiameterMm, 150);
    ASSERT_EQ(design.FrameCount(), 12);
    // k is the picture's place round the strip, so frames left in picking order, page 3's first,
    // would be compared with other pictures' dots.
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(FoundDotPlace(design.frames[k]).x(), DrawnDotPlace(k, 12).x(), 0.02) << k;
    // The message names the files as picked, not in page order. Only its start is compared, as the
    // figure for the marks' fit comes after it.
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("12 pictures of a strip blank from p3.png, p1.png, "
                                                                "p2.png; the marks fit within"))
        << window.statusBar()->currentMessage().toStdString();
}

} // namespace
