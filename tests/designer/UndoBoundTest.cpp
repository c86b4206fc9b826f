// The undo history's decoded pictures stay within their bound on a real window:
// older steps keep only their PNGs, and undoing or redoing to them decodes the
// same pictures again.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

TEST(UndoBound, OlderStepsLetTheirPicturesGoAndDecodeTheSameOnesAgain)
{
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(24, QSize(160, 160)));
    MainWindow window;
    window.show();
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    DesignDocument* document = window.Document();
    const qint64 picture = document->Design().frames[0].sizeInBytes();
    document->SetHistoryBound(40 * picture); // two steps of at most 20 pictures, and some
    QList<QList<QImage>> shown = {document->Design().frames};
    for (int frames : {20, 18, 16, 14, 20, 12}) { // each step decodes its own pictures from the sequence
        ASSERT_EQ(document->ChangeFrameCount(frames), QString());
        shown << document->Design().frames;
        EXPECT_LE(document->HistoryPictureBytes(), 40 * picture) << frames;
    }
    EXPECT_GE(document->HistoryPictureBytes(), 20 * picture) << "the newest steps keep theirs";
    const auto same = [](const QList<QImage>& a, const QList<QImage>& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].convertToFormat(QImage::Format_ARGB32) != b[i].convertToFormat(QImage::Format_ARGB32))
                return false;
        return true;
    };
    for (qsizetype step = shown.size() - 2; step >= 0; --step) {
        document->UndoStack()->undo();
        EXPECT_TRUE(same(document->Design().frames, shown[step])) << "undone to step " << step;
        EXPECT_LE(document->HistoryPictureBytes(), 40 * picture);
    }
    for (qsizetype step = 1; step < shown.size(); ++step) {
        document->UndoStack()->redo();
        EXPECT_TRUE(same(document->Design().frames, shown[step])) << "redone to step " << step;
    }
    document->MarkSaved();
}
