// Splitting the size choice, and naming the output after the frame count.
#include "tests/ui/WindowFixture.h"

TEST(SplitPart, TakesTheTextBeforeOrAfterTheFirstSeparator)
{
    const struct {
        const char *text, *separator, *which, *part;
    } cases[] = {
        {"1280*960", "*", "-", "1280"},
        {"1280*960", "*", "+", "960"},
        {"1600*1200", "*", "-", "1600"},
        {"1600*1200", "*", "+", "1200"},
        {"640480", "*", "-", ""},        // no separator: nothing before it
        {"640480", "*", "+", "640480"},  // ... and the whole text after it
        {"*480", "*", "-", ""},
        {"640*", "*", "+", ""},
        {"a*b*c", "*", "+", "b*c"},      // the first separator counts
        {"a::b", "::", "+", "b"},        // a longer separator is skipped whole
        {"", "*", "+", ""},
    };
    for (const auto& c : cases) {
        String part = QStringLiteral("unchanged");
        SplitPart(c.text, c.separator, c.which, part);
        EXPECT_EQ(part, c.part) << c.text << " " << c.which;
    }
}

TEST(SplitPart, AnyOtherWhichAssignsNothing)
{
    for (const char* which : {"", "*", "--", "x"}) {
        String part = QStringLiteral("unchanged");
        SplitPart(QStringLiteral("640*480"), QStringLiteral("*"), which, part);
        EXPECT_EQ(part, "unchanged") << which;
    }
}

TEST_F(Window, FrameNameIsFrameAndTheValueTheControlReads)
{
    const struct {
        const char *typed, *name;
    } cases[] = {{"12", "Frame12"}, {"9", "Frame9"}, {"", "Frame9"}, {"0", "Frame0"},
                 {"-3", "Frame-3"}, {"07", "Frame7"}, {"99", "Frame99"}};
    for (const auto& c : cases) {
        Type(c.typed);
        String name;
        form.FrameName(name);
        EXPECT_EQ(name, c.name) << "typed " << c.typed;
    }
}
