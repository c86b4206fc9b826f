// The settings code a marked page carries: every setting read back exactly
// as the design file keeps it, and damage refused rather than misread.
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/SettingsCode.h"
#include "disc/paint/PrintedDiscRules.h"

#include <gtest/gtest.h>

namespace {

// One disc to put through the code, named for failure traces. With twice false the code is too
// long for a second copy, so one damaged cell is expected to make it unreadable.
struct CodeCase {
    const char* name;
    PrintedDisc disc;
    bool twice = true; // short enough to be printed twice
};

// Discs chosen to strain the code in different ways. The order matters: the test of earlier pages
// picks entries 0, 1 and 4 by index, so new cases belong at the end.
QList<CodeCase> Cases()
{
    QList<CodeCase> cases;
    cases << CodeCase{"defaults", PrintedDisc{}};
    PrintedDisc precise;
    precise.settings.diameterMm = 180.34, precise.settings.slitWidthMm = 2.57, precise.settings.slitLengthMm = 23.125;
    precise.settings.holeMm = 0, precise.settings.slitCount = 13, precise.frames = 12, precise.pictureAspect = 0.75;
    precise.settings.mirror = true, precise.settings.frameNumbers = true, precise.settings.registrationMarks = true;
    cases << CodeCase{"lengths to the hundredth", precise};
    // Starts as a copy of precise, so its odd lengths and flags are carried along with the
    // turntable's values. Thirds, ninths and 16/9 have no finite decimal, yet must come back
    // equal, not merely close.
    PrintedDisc turntable = precise;
    turntable.settings.turnsPerSecond = 5.0 / 9; // 33 1/3 rpm: no short decimal
    turntable.settings.turntable.onTurntable = true, turntable.settings.turntable.cameraFps = 29.97;
    turntable.settings.turntable.strobeMainsHz = 50, turntable.settings.turntable.syncRing = true;
    turntable.settings.turntable.syncPhase = -0.25, turntable.settings.turntable.shutterSeconds = 1.0 / 3;
    turntable.settings.noSlits = true, turntable.settings.drawingGuides = true, turntable.settings.guideWeb = true;
    turntable.frames = 360, turntable.pictureAspect = 16.0 / 9;
    cases << CodeCase{"turntable, thirds and ninths", turntable, false};
    // Extremes of size rather than a disc anyone would cut: a slit 0.01 mm narrower than the disc,
    // a single frame and a picture a thousandth as wide as it is high.
    PrintedDisc large;
    large.settings.diameterMm = 2000, large.settings.slitWidthMm = 1999.99, large.frames = 1, large.pictureAspect = 1e-3;
    cases << CodeCase{"largest", large};
    // The disc's own ring and two inner ones make three. The first inner ring has its own
    // placement and the second keeps the default, so both forms are read back.
    PrintedDisc rings = precise;
    rings.size = {0, 25.5};
    rings.innerRings << PrintedRing{9, 4.0 / 3, {60, 20}} << PrintedRing{6, 1.5, {}};
    cases << CodeCase{"three rings, placed and not", rings, false};
    PrintedDisc zoetrope;
    zoetrope.settings.toy = Toy::Zoetrope, zoetrope.settings.drum.drumDiameterMm = 152.4;
    zoetrope.settings.drum.slitWidthMm = 3.25, zoetrope.settings.drum.widened = true;
    zoetrope.settings.diameterMm = 196, zoetrope.frames = 13, zoetrope.piece = 3, zoetrope.pieces = 4;
    cases << CodeCase{"a zoetrope strip's piece", zoetrope};
    // Keeps the zoetrope's drum diameter, slit width and frame count. Piece 1 of 1 checks that an
    // undivided strip is kept as well as piece 3 of 4.
    PrintedDisc praxinoscope = zoetrope;
    praxinoscope.settings.toy = Toy::Praxinoscope, praxinoscope.settings.drum.widened = false;
    praxinoscope.settings.drum.drumHeightMm = 1.0 / 3, praxinoscope.piece = 1, praxinoscope.pieces = 1;
    cases << CodeCase{"a praxinoscope strip's only piece", praxinoscope};
    return cases;
}

TEST(SettingsCode, RoundTripsEverySetting)
{
    for (const CodeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const QList<bool> bits = SettingsCodeBits(c.disc);
        // The grid is full size whatever the disc holds, so a short code must still fill each
        // cell.
        ASSERT_EQ(bits.size(), SettingsCodeCapacity());
        const auto read = ReadSettingsCode(bits);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.disc);
    }
}

// Cells as a page printed before strip blanks carried them, in hex, a cell a bit.
QList<bool> Cells(const char* hex)
{
    QList<bool> bits;
    for (const char* c = hex; *c; ++c) {
        // The digit's place in the string is its value, so letters must be lower case: an unknown
        // character gives -1, whose bits are all set, and would pass for f.
        const int v = QByteArray("0123456789abcdef").indexOf(*c);
        // Highest bit first: a is 10, binary 1010, and gives true, false, true, false.
        for (int i = 3; i >= 0; --i)
            bits << bool((v >> i) & 1);
    }
    return bits;
}

TEST(SettingsCode, PagesPrintedBeforeStripBlanksReadAndArePrintedTheSame)
{
    QList<CodeCase> cases = Cases();
    // Adjacent literals join, so each entry is one page's whole grid, in the order of discs below.
    const char* const printed[] = {
        "59f4d7c965badce4d0821ed923538d965f6c5f9752bcef29c4199fe9e5d6a838f6faa01f87af194559e38134fc1b4ea4549a151ced02"
        "504c7b81f5ac7566e3899a78ec07d11f",
        "08f5d7ea5c9ec0543822dedd2673883309ec5f97543cef39c419ffa9e5dfc0972e64643cfeb4ec53c9e38332fc1b46a455fa151cec68"
        "f5ec7f21d5af7071eeb1bee428075195",
        "c179d7ea5c9ec0543822dedd2673883309ec5f97543cef39c419ffa9e5dfc078f6e5451f87ae1d4559f1a2cba94e1bf101cf411ced7a"
        "404c7b21b5af60e8eeb19de829ccd1d5",
    };
    // These point into cases, which must not be changed while they are in use.
    const CodeCase* discs[] = {&cases[0], &cases[1], &cases[4]}; // defaults, lengths to the hundredth, three rings
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(discs[i]->name);
        const QList<bool> cells = Cells(printed[i]);
        ASSERT_EQ(cells.size(), SettingsCodeCapacity());
        const auto read = ReadSettingsCode(cells);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, discs[i]->disc);
        EXPECT_FALSE(read->IsStripPiece());
        // Reading alone would not notice a changed writer, so the same disc must also give the
        // very same cells.
        EXPECT_EQ(SettingsCodeBits(discs[i]->disc), cells);
    }
}

TEST(SettingsCode, WholeGridIsAboutHalfDark)
{
    const QList<bool> bits = SettingsCodeBits(PrintedDisc{});
    const auto dark = std::count(bits.begin(), bits.end(), true);
    // Both bounds are strict: of 100 cells, 41 to 59 may be dark.
    EXPECT_GT(dark, bits.size() * 4 / 10);
    EXPECT_LT(dark, bits.size() * 6 / 10);
}

// Damage to one copy is read past; damage to both is refused, never misread.
TEST(SettingsCode, RefusesFlippedBits)
{
    const int capacity = SettingsCodeCapacity();
    for (const CodeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const QList<bool> bits = SettingsCodeBits(c.disc);
        // Cells are paired from the two ends inward, 0 with the last and 1 with the last but one,
        // so half the grid's length is enough to reach both ends' cells.
        for (int cell = 0; cell < capacity / 2; ++cell) {
            QList<bool> one = bits;
            one[cell] = !one[cell];
            const auto read = ReadSettingsCode(one);
            // No reading is acceptable here, since a code printed once has no spare; only a
            // reading that differs from the disc fails.
            if (read) {
                EXPECT_EQ(*read, c.disc) << "cell " << cell;
            }
            QList<bool> both = one;
            both[capacity - 1 - cell] = !both[capacity - 1 - cell];
            const auto misread = ReadSettingsCode(both);
            if (misread) {
                EXPECT_EQ(*misread, c.disc) << "cells " << cell << " and " << capacity - 1 - cell;
            }
        }
        QList<bool> first = bits, last = bits;
        first[0] = !first[0], last[capacity - 1] = !last[capacity - 1];
        // With the first cell wrong, a reading can come only from a second copy, so success must
        // match twice exactly.
        EXPECT_EQ(ReadSettingsCode(first).has_value(), c.twice) << "the second copy stands in";
        first[capacity - 1] = !first[capacity - 1];
        EXPECT_FALSE(ReadSettingsCode(first)) << "both copies damaged";
    }
}

TEST(SettingsCode, RefusesNoise)
{
    // A fixed seed gives the same noise on every run. It must not be zero, because the shifts and
    // exclusive ors below would then yield zero for ever.
    quint32 state = 12345;
    int read = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        QList<bool> bits;
        for (int i = 0; i < SettingsCodeCapacity(); ++i) {
            // A 32-bit xorshift step. The state runs on from trial to trial, so the grids are not
            // repeats of the first.
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            bits << bool(state & 1);
        }
        read += ReadSettingsCode(bits).has_value();
    }
    EXPECT_EQ(read, 0);
    // A list of the wrong length, here an empty one, must be refused rather than read past its
    // end.
    EXPECT_FALSE(ReadSettingsCode({}));
    EXPECT_FALSE(ReadSettingsCode(QList<bool>(SettingsCodeCapacity(), false)));
    EXPECT_FALSE(ReadSettingsCode(QList<bool>(SettingsCodeCapacity(), true)));
}

// A page of one ring is printed cell for cell as before there were rings, and
// such a page still reads: these are the cells of a blank's page printed then.
TEST(SettingsCode, APagePrintedBeforeRingsReadsAndIsPrintedTheSame)
{
    const QString before = QStringLiteral(
        "64f497c964dac294223aded973138d9f374cff020ebcef29c4199fe9e5d6a838f6faa01f87af194559e38134fc1b4ea454a0bc19e914"
        "c04c798bf5af6829edf19cf8ec05d1a3");
    // Unpacked as in Cells, high bit first: 6 is 0110 and gives false, true, true, false.
    QList<bool> cells;
    for (const QChar digit : before)
        for (int bit = 3; bit >= 0; --bit)
            cells << bool(QString(digit).toInt(nullptr, 16) >> bit & 1);
    ASSERT_EQ(cells.size(), SettingsCodeCapacity());
    // Each setting that differs from the defaults has to be named here, as the whole disc is
    // compared both ways.
    PrintedDisc blank;
    blank.settings.slitCount = 11, blank.settings.registrationMarks = true, blank.settings.drawingGuides = true;
    blank.settings.frameNumbers = true, blank.frames = 10, blank.pictureAspect = 0.75;
    const auto read = ReadSettingsCode(cells);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, blank);
    EXPECT_EQ(SettingsCodeBits(blank), cells);
}

TEST(SettingsCode, RingsFitUpToWhatTheCellsHold)
{
    PrintedDisc disc;
    disc.frames = 12, disc.pictureAspect = 0.75;
    // Adds rings of 11, 10, 9 and so on frames until the code no longer fits, so the loop leaves
    // one ring too many.
    for (int frames = 11; SettingsCodeFits(disc); --frames)
        disc.innerRings << PrintedRing{frames, 0.75, {}};
    // The last ring is still counted here: four inner rings mean three that fit, and with the
    // disc's own ring that makes four.
    EXPECT_GE(disc.innerRings.size(), 4) << "four rings and more fit the code";
    // Back to the fullest disc that fits, which must still be read back whole.
    disc.innerRings.removeLast();
    ASSERT_TRUE(ReadSettingsCode(SettingsCodeBits(disc)));
    EXPECT_EQ(*ReadSettingsCode(SettingsCodeBits(disc)), disc);
}

TEST(SettingsCode, PrintedDiscOfADesign)
{
    DiscDesign design;
    design.settings.diameterMm = 150;
    // The empty first picture counts as a frame but has no shape to give, so the aspect comes from
    // the 40 by 30 one; the square picture after it would give 1.
    design.frames = {QImage(), QImage(40, 30, QImage::Format_RGB32), QImage(10, 10, QImage::Format_RGB32)};
    const PrintedDisc disc = PrintedDiscOf(design);
    EXPECT_EQ(disc.settings, design.settings);
    EXPECT_EQ(disc.frames, 3);
    EXPECT_DOUBLE_EQ(disc.pictureAspect, 40.0 / 30);
}

} // namespace
