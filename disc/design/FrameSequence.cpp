#include "disc/design/FrameSequence.h"
#include "disc/design/Limits.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <new>

QList<int> ResampledIndices(int available, int wanted)
{
    // With more pictures than frames the whole loop goes round as often as it
    // fits; the pictures left over are spread evenly as frames shown twice.
    const qint64 rounds = available > 0 && wanted > available ? wanted / available : 1;
    QList<int> indices;
    for (int i = 0; i < wanted && available > 0; ++i)
        indices << int(qint64(i) * available * rounds / wanted % available);
    return indices;
}

QList<int> FramesShownTwice(int available, int wanted)
{
    QList<int> twice;
    const QList<int> indices = ResampledIndices(available, wanted);
    for (qsizetype i = 1; wanted > available && i < indices.size(); ++i)
        if (indices[i] == indices[i - 1])
            twice << indices[i] + 1;
    std::sort(twice.begin(), twice.end());
    twice.erase(std::unique(twice.begin(), twice.end()), twice.end()); // the same in every round
    return twice;
}

QString RoundsText(int available, int wanted)
{
    if (available <= 0 || wanted <= available)
        return QString();
    if (available == 1)
        return QCoreApplication::translate("FrameSequence", "the one frame on all %1 pictures").arg(wanted);
    //: "once" for one round, "%n times" for more.
    const QString rounds =
        QCoreApplication::translate("FrameSequence", "the %1 frames go round %n time(s)", nullptr, wanted / available)
            .arg(available);
    const QList<int> twice = FramesShownTwice(available, wanted);
    // A few are named, so that a maker knows which pictures repeat; many are only counted.
    constexpr qsizetype MostNamed = 6;
    if (twice.size() == 1)
        //: The rounds ("the 12 frames go round once"), then the frame that repeats.
        return QCoreApplication::translate("FrameSequence", "%1, frame %2 shown twice in a row")
            .arg(rounds).arg(twice[0]);
    if (!twice.isEmpty() && twice.size() <= MostNamed) {
        QStringList numbers;
        for (int frame : twice)
            numbers << QString::number(frame);
        const QString last = numbers.takeLast();
        //: The rounds ("the 12 frames go round 3 times"), then the frames that repeat ("1, 4, 7" and "10").
        return QCoreApplication::translate("FrameSequence", "%1, frames %2 and %3 shown twice in a row")
            .arg(rounds, numbers.join(QStringLiteral(", ")), last);
    }
    if (!twice.isEmpty())
        //: The rounds ("the 10 frames go round once"), then how many frames repeat.
        return QCoreApplication::translate("FrameSequence", "%1, %n of them shown twice in a row, spread evenly",
                                           nullptr, int(twice.size()))
            .arg(rounds);
    return rounds;
}

int DiscPictureSide(int frames)
{
    const double side = std::sqrt(double(DecodedPixelBudget) / std::max(frames, 1));
    return std::min(KeptPictureSide, int(side));
}

QByteArray FrameSequence::EncodePng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // zlib's fast levels: a long animation is kept in moments, and small
    if (!writer.write(picture))
        throw std::bad_alloc(); // a picture in memory fails to encode only for lack of memory
    return bytes;
}

QList<int> FrameSequence::DiscIndices(int frames) const
{
    return ResampledIndices(Count(), frames);
}
