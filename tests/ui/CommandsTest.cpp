// About and Exit.
#include "tests/support/DialogWatcher.h"
#include "tests/ui/WindowFixture.h"

#include <QTimer>

namespace {

// The three lines stand on white bands starting at x = 10 and these rows.
void ExpectAboutText(const QImage& surface)
{
    // Each band is checked for its white corner and for enough dark pixels to be text; the wording
    // itself is not compared.
    for (int top : {10, 40, 70}) {
        EXPECT_EQ(surface.pixel(10, top), qRgb(255, 255, 255)) << "band at " << top;
        int dark = 0;
        for (int y = top; y < top + 16; ++y)
            for (int x = 10; x < 200; ++x)
                dark += qGray(surface.pixel(x, y)) < 80;
        EXPECT_GT(dark, 30) << "text at " << top;
    }
}

} // namespace

TEST_F(Window, AboutOnAFreshWindowWritesThreeLinesOnWhiteBands)
{
    form.Button4->Click();
    const QImage surface = form.SurfaceImage();
    ExpectAboutText(surface);
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    // Column 5 lies outside the bands, which begin at 10, and the next point lies below the last
    // of them.
    EXPECT_EQ(surface.pixel(5, 12), face.rgb()) << "left of the bands the window colour stays";
    EXPECT_EQ(surface.pixel(250, 150), face.rgb());
    EXPECT_EQ(form.Canvas()->Font.Size, 12);
    EXPECT_EQ(form.Canvas()->Font.Color, clBlack);
}

TEST_F(Window, AboutTwiceDrawsTheSameAndTheNextPreviewRemovesIt)
{
    // The key draws a preview for 13 first, so that About has a picture to write over; Down later
    // returns to 12.
    QTest::keyClick(edit(), Qt::Key_Up);
    form.Button4->Click();
    const QImage once = form.SurfaceImage();
    ExpectAboutText(once);
    form.Button4->Click();
    // Equal pixels show that a second About adds nothing to the first, such as text drawn slightly
    // heavier.
    EXPECT_EQ(form.SurfaceImage(), once);
    QTest::keyClick(edit(), Qt::Key_Down);
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 12));
}

TEST(Exit, EndsTheMessageLoopWithStatusZero)
{
    TForm1* form = nullptr;
    Application->CreateForm(form);
    // Stays -1 if the queued lambda never runs, which the check for 5 would then show.
    int spokes = -1;
    // A zero timer fires once Run has started the message loop, so Exit is clicked inside the loop
    // it has to end. The value is copied out there because the form is not used after Run returns.
    QTimer::singleShot(0, [&] {
        form->SpinEdit1->SetText(QStringLiteral("5")); // any state of the frame control
        spokes = form->SpinEdit1->Value();
        form->Button3->Click();
    });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_EQ(spokes, 5);
    EXPECT_EQ(Application->MainForm, nullptr);
}

TEST_F(Window, AnErrorInAHandlerIsShownAndTheWindowStaysUsable)
{
    // The watcher has to exist before the click, as it answers the error box that would otherwise
    // hold the test up.
    DialogWatcher watcher;
    form.Button4->OnClick = [](TObject*) { throw Exception(QStringLiteral("Something broke")); };
    form.Button4->Click();
    EXPECT_EQ(watcher.Seen, 1);
    EXPECT_EQ(watcher.Text, "Something broke");
    EXPECT_EQ(watcher.Icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.Title, "Tessaline Generator");
    // From 12 to 13: the preview still follows the control after the exception.
    QTest::keyClick(edit(), Qt::Key_Up);
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 13));
}

TEST_F(Window, EnterAndReturnClickTheFocusedButtonAsSpaceDoes)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        int clicks = 0;
        form.Button4->OnClick = [&](TObject*) { ++clicks; };
        form.Button4->SetFocus();
        QTest::keyClick(form.Button4->Widget(), key);
        // Exactly one, so a key that clicked on both press and release would fail.
        EXPECT_EQ(clicks, 1) << "key " << key;
    }
}
