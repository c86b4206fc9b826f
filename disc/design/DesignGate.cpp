#include "disc/design/DesignGate.h"
#include "disc/design/DiscProblem.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cmath>

namespace {

bool UsableAspect(double aspect)
{
    return std::isfinite(aspect) && aspect >= MinPictureAspect && aspect <= MaxPictureAspect;
}

// The ring's shape from its first shown picture: decoded, else its header's size.
double AspectBeforeDecoding(const QList<QImage>& frames, const FrameSequence& sequence)
{
    for (const QImage& frame : frames)
        if (!frame.isNull() && frame.height() > 0)
            return double(frame.width()) / frame.height();
    if (sequence.IsEmpty())
        return 1;
    const QSize size = PngHeaderSize(sequence.Png(0)); // a disc's first picture always shows the first frame
    return size.isEmpty() ? 1 : double(size.width()) / size.height();
}

} // namespace

QSize PngHeaderSize(const QByteArray& png)
{
    // The signature, then the IHDR chunk: its length, its name, width and height big-endian.
    static const QByteArray header = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR");
    if (png.size() < 24 || !png.startsWith(header))
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(png.constData());
    const quint32 width = qFromBigEndian<quint32>(bytes + 16), height = qFromBigEndian<quint32>(bytes + 20);
    if (width == 0 || height == 0 || width > 1u << 30 || height > 1u << 30)
        return QSize();
    return QSize(int(width), int(height));
}

QString DesignProblem(const DiscSettings& settings, const QList<RingShape>& rings)
{
    for (const RingShape& ring : rings)
        if (!UsableAspect(ring.aspect))
            return QCoreApplication::translate("DesignGate", "Pictures are 1:%1 to %1:1 (width to height), not %2:1.")
                .arg(MaxPictureAspect).arg(ring.aspect, 0, 'g', 4);
    if (rings.isEmpty())
        return RingsProblem(settings, rings);
    if (const QString problem = DiscProblem(settings, rings[0].frames); !problem.isEmpty())
        return problem;
    // A disc of one ring lies as it always has: its own problems are all there is to it.
    if (rings.size() == 1 && rings[0].size.IsAutomatic())
        return QString();
    return RingsProblem(settings, rings);
}

QString DesignProblem(const DiscDesign& design)
{
    return DesignProblem(design.settings, RingShapesBeforeDecoding(design));
}

QList<RingShape> RingShapesBeforeDecoding(const DiscDesign& design)
{
    QList<RingShape> shapes{{design.FrameCount(), AspectBeforeDecoding(design.frames, design.sequence), design.size}};
    for (const InnerRing& ring : design.innerRings)
        shapes << RingShape{ring.FrameCount(), AspectBeforeDecoding(ring.frames, ring.sequence), ring.size};
    return shapes;
}
