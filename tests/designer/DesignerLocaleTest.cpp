// The designer in German, French and Spanish: numbers shown and typed with the
// locale's decimal comma (a point typed is taken as one too), while what it
// saves and exports is the same bytes as in English.
#include "designer/DesignDocument.h"
#include "designer/DesignExport.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/views/SlitViewer.h"
#include "tests/support/Animations.h"
#include "tests/support/InLanguage.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipEntries.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types into the designer's number boxes as a user would, under several locales, and checks that
// only the display follows the language. One test goes through single boxes, from typed text to
// value to shown text. The other makes a design in a German window, saves and exports it, then
// opens the saved file in a second window once the German locale's scope has ended and writes
// everything again. Both sets of files must match.
void Type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    // Typing then replaces the old number; otherwise the keys would go in among its digits.
    box->selectAll();
    QTest::keyClicks(box, text);
    // Return ends the edit, so the box takes the value and rewrites its text in the locale's form.
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

TEST(DesignerLocale, ANumberIsTypedWithEitherMarkAndShownWithTheLocalesOwn)
{
    const struct {
        const char* locale;
        const char* typed;
        double value;
        // What the box shows after Return, which can differ from what was typed: ",75" gains its
        // zero, and "1234,5" gets no thousands separator.
        const char* shown;
    } cases[] = {
        {"de_DE", "2,5", 2.5, "2,5"},   {"de_DE", "2.5", 2.5, "2,5"}, {"de_DE", "1234,5", 1234.5, "1234,5"},
        {"fr_FR", "2.5", 2.5, "2,5"},   {"es_ES", ",75", 0.75, "0,75"}, {"C", "2,5", 2.5, "2.5"},
        {"C", "1234.5", 1234.5, "1234.5"}, {"de_DE", "7", 7, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " typed " + c.typed);
        // Declared before the box, so the locale is in force when the box is built and until it is
        // destroyed.
        const InLanguage language(c.locale);
        NumberBox box(0, 99999, 3);
        // No row expects 1, so typing that was ignored cannot pass by leaving the start value.
        box.setValue(1);
        box.show();
        Type(&box, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(box.value(), c.value);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
    }
}

TEST(DesignerLocale, ADesignMadeInGermanOpensInEnglishWithItsValuesAndSavesTheSameBytes)
{
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    // The same names in two folders: an SVG's title is its file's name.
    ASSERT_TRUE(QDir(dir.Path()).mkpath("german") && QDir(dir.Path()).mkpath("english"));
    {
        // The locale lasts to the end of this block, and the window, declared after it, is
        // destroyed first.
        const InLanguage german("de_DE");
        MainWindow window;
        window.show();
        ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
        SettingsPanel* settings = window.Settings();
        Type(settings->Diameter, QStringLiteral("162,5"));
        Type(settings->SlitWidth, QStringLiteral("2.25")); // a point typed in German is the decimal mark too
        const DiscSettings& made = window.Document()->Design().settings;
        // Both values are exact in binary, so they can be compared without a tolerance, here and
        // after reopening.
        EXPECT_EQ(made.diameterMm, 162.5);
        EXPECT_EQ(made.slitWidthMm, 2.25);
        EXPECT_EQ(settings->SlitWidth->cleanText(), "2,25");
        settings->Slits->setValue(200); // refused, its lengths in German's way too
        const QString refusal = settings->Problem->text();
        EXPECT_TRUE(refusal.contains(QRegularExpression("[0-9],[0-9] mm"))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QRegularExpression("[0-9]\\.[0-9]"))) << refusal.toStdString();
        // An odd count is needed for a decimal mark to appear at all: 12 slits would give a plain
        // 18. It also replaces the refused 200 before anything is saved.
        settings->Slits->setValue(13); // 19.5 pictures a second at 1.5 turns
        EXPECT_TRUE(window.Viewer()->Description().contains("19,5")) << window.Viewer()->Description().toStdString();
        EXPECT_FALSE(window.Viewer()->Description().contains("19.5")) << window.Viewer()->Description().toStdString();
        ASSERT_TRUE(window.SaveTo(dir.File("german.tessaline")));
        ASSERT_TRUE(ExportDisc(&window, dir.File("german/disc.svg"), window.Document()->Design(), Paper::A4, 300));
        ASSERT_TRUE(ExportViewGif(&window, dir.File("german/disc.gif"), window.Document()->Design()));
    }
    MainWindow window;
    window.show();
    // Opens the saved design, not ball.gif, so every value below has been through the file written
    // in German.
    ASSERT_TRUE(window.OpenPaths({dir.File("german.tessaline")}));
    EXPECT_EQ(window.Document()->Design().settings.diameterMm, 162.5);
    EXPECT_EQ(window.Document()->Design().settings.slitWidthMm, 2.25);
    EXPECT_EQ(window.Settings()->Diameter->cleanText(), "162.5");
    ASSERT_TRUE(window.SaveTo(dir.File("english.tessaline")));
    // Paper and resolution must be the same as in the German export, or the files would differ for
    // reasons other than language.
    ASSERT_TRUE(ExportDisc(&window, dir.File("english/disc.svg"), window.Document()->Design(), Paper::A4, 300));
    ASSERT_TRUE(ExportViewGif(&window, dir.File("english/disc.gif"), window.Document()->Design()));
    // The designs are compared by their zip entries, the exports below byte for byte.
    EXPECT_TRUE(ZipEntries(dir.File("german.tessaline")) == ZipEntries(dir.File("english.tessaline")));
    EXPECT_TRUE(ReadAll(dir.File("german/disc.svg")) == ReadAll(dir.File("english/disc.svg")));
    EXPECT_TRUE(ReadAll(dir.File("german/disc.gif")) == ReadAll(dir.File("english/disc.gif")));
}
