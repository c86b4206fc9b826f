// The main window: its settings, the preview and how the preview survives repaints.
#include "tests/ui/WindowFixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// CreateControls gives the form clBtnFace, and the tests expect that to come out as this palette
// colour.
QColor ButtonFace() { return QGuiApplication::palette().color(QPalette::Button); }

// QRect's bottom() and right() are the last row and column inside the area, hence the <= in both
// loops: {0, 0, 277, 304} checks x 0 to 276 and y 0 to 303. The area must lie within the image,
// and an empty area counts as a match.
bool AllOf(const QImage& image, QRect area, QColor colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                return false;
    return true;
}

} // namespace

TEST_F(Window, HasTheDesignedCaptionSizeAndFrame)
{
    EXPECT_EQ(form.Caption(), "Tessaline Generator");
    EXPECT_EQ(form.ClientWidth(), 382);
    EXPECT_EQ(form.ClientHeight(), 304);
    const Qt::WindowFlags flags = form.Widget()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_NE(form.Widget()->minimumSize(), form.Widget()->maximumSize()) << "sizeable";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Two pixels of slack absorb the rounding when window or screen has an odd or even size.
    EXPECT_LE(std::abs(form.Widget()->frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(form.Widget()->frameGeometry().center().y() - screen.center().y()), 2);
    EXPECT_EQ(QFontInfo(form.Widget()->font()).pixelSize(), 16);
    // QFontInfo reports the font really used, not the one asked for. The form asks for Arial, so
    // this holds only where Arial resolves to Liberation Sans, and the IPAPGothic check on the
    // panel font depends on the installed fonts in the same way.
    EXPECT_EQ(QFontInfo(form.Widget()->font()).family(), "Liberation Sans");
}

TEST_F(Window, ControlsStandWhereTheyWereLaidOut)
{
    const struct {
        TWinControl* control;
        QRect bounds;
        QString caption;
    } cases[] = {
        {form.Panel1, {277, 0, 105, 304}, ""},
        {form.GroupBox1, {8, 8, 89, 49}, "Frame"},
        {form.SpinEdit1, {8, 15, 57, 26}, ""},
        {form.RadioGroup1, {8, 64, 89, 105}, "BMP Size"},
        {form.Button1, {32, 176, 65, 25}, "Print"},
        {form.Button2, {32, 204, 65, 25}, "Save"},
        {form.Button4, {32, 232, 65, 25}, "About"},
        {form.Button3, {32, 264, 65, 25}, "Exit"},
    };
    // Bounds are relative to each control's parent, so the spin edit's (8, 15) counts from the
    // corner of GroupBox1. The caption is compared only for group boxes and push buttons; for the
    // others it merely labels a failure.
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->Widget()->geometry(), c.bounds) << c.caption.toStdString();
        if (auto* box = qobject_cast<QGroupBox*>(c.control->Widget())) {
            EXPECT_EQ(box->title(), c.caption);
        }
        if (auto* button = qobject_cast<QPushButton*>(c.control->Widget())) {
            EXPECT_EQ(button->text(), c.caption);
        }
    }
    EXPECT_EQ(form.GroupBox1->Widget()->parentWidget(), form.Panel1->Widget());
    EXPECT_EQ(form.SpinEdit1->Widget()->parentWidget(), form.GroupBox1->Widget());
    EXPECT_EQ(form.Button3->Widget()->parentWidget(), form.Panel1->Widget());
    EXPECT_EQ(form.RadioGroup1->Items(),
              (QStringList{"640*480", "800*600", "1280*960", "1600*1200"}));
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(QFontInfo(form.Button1->Widget()->font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(form.Button1->Widget()->font()).family(), "IPAPGothic");
    // The spin edit overrides the 12 pixel panel font that the buttons show.
    EXPECT_EQ(QFontInfo(form.SpinEdit1->Edit()->font()).pixelSize(), 16);
}

TEST_F(Window, FrameControlStartsAt12WithTheFocusAndTabsInOrder)
{
    EXPECT_EQ(form.SpinEdit1->Text(), "12");
    EXPECT_EQ(form.SpinEdit1->MinValue, 9);
    EXPECT_EQ(form.SpinEdit1->MaxValue, 36);
    EXPECT_EQ(edit()->maxLength(), 2);
    EXPECT_TRUE(edit()->hasFocus());
    // Choosing the third button shows that Tab goes to the checked one and not simply to the
    // first.
    form.RadioGroup1->SetItemIndex(2);
    // Tab reaches the radio group at its checked button, and leaves it after one stop.
    const std::vector<QString> expected = {"1280*960", "Print", "Save", "About", "Exit"};
    for (const QString& name : expected) {
        // Each key goes to whatever holds the focus now, so every step continues from the previous
        // one. If the focus lands on something that is not a button, text stays empty and the
        // comparison fails.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(focus))
            text = button->text();
        EXPECT_EQ(text, name);
    }
}

TEST_F(Window, NoPreviewUntilTheFrameCountChanges)
{
    // The constructor sets 12 before it connects OnChange, so nothing is drawn yet. The 277
    // columns are the client width of 382 less the 105 of the panel.
    EXPECT_TRUE(AllOf(Screen(), {0, 0, 277, 304}, ButtonFace()));
    QTest::mouseClick(form.SpinEdit1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form.SpinEdit1->Value(), 13);
    // The surface holds the template across the full client width, even under the panel; Screen()
    // includes the panel, so only the part left of it can be compared.
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 13));
    // The panel stays on top of the right part of the template.
    EXPECT_EQ(Screen().copy(0, 0, 277, 304), Reference(382, 304, 13).copy(0, 0, 277, 304));
}

TEST_F(Window, EveryKindOfChangeDrawsThePreviewOfTheValueRead)
{
    const struct {
        const char* typed;
        int frames;
    } cases[] = {{"5", 5}, {"", 9}, {"0", 0}, {"-3", -3}, {"36", 36}};
    // While typing, the value is not held to 9 to 36: "5" draws 5 frames and "-3" draws -3, and
    // empty text reads as the minimum, 9. Limits apply only when the focus leaves.
    for (const auto& c : cases) {
        Type(c.typed);
        EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, c.frames)) << "typed " << c.typed;
    }
    Type("5");
    form.Button1->SetFocus(); // leaving turns "5" into "9"
    EXPECT_EQ(form.SpinEdit1->Text(), "9");
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 9));
}

TEST_F(Window, UpArrowAtTheMaximumDrawsNothingNew)
{
    Type("36");
    // The text serves as a marker: a redraw would wipe it and make the two images differ.
    form.Button4->Click(); // About writes over the preview
    const QImage before = form.SurfaceImage();
    QTest::mouseClick(form.SpinEdit1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form.SpinEdit1->Text(), "36");
    EXPECT_EQ(form.SurfaceImage(), before);
}

TEST_F(Window, PreviewSurvivesBeingCoveredAndRestored)
{
    // Up takes the count from 12 to 13 and so draws the first preview.
    QTest::keyClick(edit(), Qt::Key_Up);
    const QImage shown = Screen().copy(0, 0, 277, 304);
    form.Widget()->hide();
    form.Widget()->showMinimized();
    form.Widget()->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    form.Widget()->repaint();
    EXPECT_EQ(Screen().copy(0, 0, 277, 304), shown);
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 13));
}

TEST_F(Window, ResizeRedrawsThePreviewCentredInTheNewClientArea)
{
    QTest::keyClick(edit(), Qt::Key_Up);
    form.SetClientSize(600, 420);
    // Lets pending resize and paint events run before the surface is read.
    QApplication::processEvents();
    EXPECT_EQ(form.SurfaceImage(), Reference(600, 420, 13));
    // The right-aligned panel keeps its width of 105, so it starts at 600 - 105 = 495 and takes
    // the full new height, while its buttons stay where they were.
    EXPECT_EQ(form.Panel1->Widget()->geometry(), QRect(495, 0, 105, 420));
    EXPECT_EQ(form.Button3->Widget()->geometry(), QRect(32, 264, 65, 25));
}

TEST_F(Window, ResizeBeforeAnyPreviewShowsOnlyTheWindowColour)
{
    // With no preview drawn yet, FormResize leaves the surface alone.
    form.SetClientSize(500, 400);
    QApplication::processEvents();
    EXPECT_TRUE(AllOf(form.SurfaceImage(), {0, 0, 500, 400}, ButtonFace()));
}

TEST_F(Window, ArrowKeysMoveTheSizeChoiceWithinItsGroup)
{
    QTest::keyClick(edit(), Qt::Key_Tab);
    // Each Down moves both the focus and the choice, from index 0 to 1 and then 2, so the focused
    // widget is looked up again each time.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->text(), "Print");
}
