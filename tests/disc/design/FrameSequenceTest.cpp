// Which frame each of a disc's pictures shows: fewer pictures than frames take
// an even choice; more go round the whole loop, what does not divide spread
// evenly, and the words for it.
#include "disc/design/FrameSequence.h"

#include <gtest/gtest.h>

TEST(FrameSequence, MorePicturesThanFramesGoRoundTheWholeLoop)
{
    struct Case {
        int available, wanted;
        QList<int> firstIndices;
        QString text;
    };
    const Case cases[] = {
        {12, 12, {0, 1, 2, 3}, ""},
        {40, 12, {0, 3, 6, 10, 13}, ""},
        {12, 36, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}, "the 12 frames go round 3 times"},
        {8, 24, {0, 1, 2, 3, 4, 5, 6, 7, 0}, "the 8 frames go round 3 times"},
        {12, 40, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 0},
         "the 12 frames go round 3 times, frames 1, 4, 7 and 10 shown twice in a row"},
        {12, 13, {0, 0, 1, 2}, "the 12 frames go round once, frame 1 shown twice in a row"},
        {1, 5, {0, 0, 0, 0, 0}, "the one frame on all 5 pictures"},
        {10, 19, {0, 0, 1, 1, 2}, "the 10 frames go round once, 9 of them shown twice in a row, spread evenly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << " frames on " << c.wanted << " pictures");
        const QList<int> indices = ResampledIndices(c.available, c.wanted);
        ASSERT_EQ(indices.size(), c.wanted);
        EXPECT_EQ(indices.mid(0, c.firstIndices.size()), c.firstIndices);
        EXPECT_EQ(RoundsText(c.available, c.wanted), c.text);
        // Every frame is shown, each as often as the others give or take one.
        if (c.wanted >= c.available) {
            int least = c.wanted, most = 0;
            for (int frame = 0; frame < c.available; ++frame) {
                least = std::min(least, int(indices.count(frame)));
                most = std::max(most, int(indices.count(frame)));
            }
            EXPECT_GE(least, c.wanted / c.available);
            EXPECT_LE(most - least, 1);
        }
        // Within a round the frames go forward, by one or standing for a picture.
        for (int i = 1; i < c.wanted; ++i) {
            const int step = (indices[i] - indices[i - 1] + c.available) % c.available;
            EXPECT_TRUE(c.wanted < c.available || step <= 1) << "picture " << i;
        }
    }
}
