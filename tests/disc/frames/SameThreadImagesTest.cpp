// Pictures converted and scaled in the calling thread: with Qt's own thread
// pool unable to take work (as where no thread can be started), an import of
// a large clip still ends, and its pictures match what Qt's threads would make.
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "disc/frames/SameThreadImages.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <atomic>

namespace {

// Qt's pool held by one task for up to a minute: work that waits on the pool
// finishes only once the task lets go.
class BlockedPool {
public:
    BlockedPool()
    {
        Pool->setMaxThreadCount(1);
        Pool->start([this] {
            Started.release();
            Released = Release.tryAcquire(1, 60000);
            Over = true;
        });
        Started.acquire();
    }
    ~BlockedPool()
    {
        Release.release();
        Pool->waitForDone();
        Pool->setMaxThreadCount(QThread::idealThreadCount());
    }
    bool StillBlocking() const { return !Over; }

private:
    QThreadPool* Pool = QThreadPool::globalInstance();
    QSemaphore Started, Release;
    std::atomic<bool> Over{false};
    bool Released = false;
};

// The mean difference of two pictures' channels, over every pixel.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

TEST(SameThreadImages, ALargeClipIsImportedWhileQtsThreadsCannotBeHad)
{
    CurrentTempDir dir;
    WriteRedPatch("large.mp4", QSize(1280, 720), QRect(0, 0, 128, 128));
    const BlockedPool blocked;
    const ImportedFrames imported = ImportFrames({"large.mp4"}, 4);
    EXPECT_TRUE(blocked.StillBlocking()) << "the import waited on Qt's thread pool";
    ASSERT_EQ(imported.frames.size(), 4);
    EXPECT_GT(qRed(imported.frames[0].pixel(2, 2)), 200);
}

TEST(SameThreadImages, ConversionsAndScalingsMatchQtsOwn)
{
    QImage picture(1280, 720, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, (x + y) % 2 ? 255 : 128));
    EXPECT_EQ(ConvertedHere(picture, QImage::Format_RGB888), picture.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(ConvertedHere(picture, QImage::Format_ARGB32_Premultiplied),
              picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Scaled smoothly from a soft picture (a sharp one aliases differently in every scaler).
    QImage soft(1280, 720, QImage::Format_ARGB32_Premultiplied);
    soft.fill(Qt::white);
    QPainter painter(&soft);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRectF(200, 100, 700, 500));
    painter.end();
    for (const QSize size : {QSize(640, 360), QSize(300, 169), QSize(1000, 563)}) {
        const QImage qts = soft.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage ours = ScaledHere(soft, size);
        ASSERT_EQ(ours.size(), size);
        const QImage::Format plain = QImage::Format_ARGB32;
        EXPECT_LT(MeanDifference(ours.convertToFormat(plain), qts.convertToFormat(plain)), 0.5)
            << size.width();
    }
}
