/*
 * Passes video reading on to a library loaded at run time, through four function pointers looked
 * up by name. The first call that needs the library loads it, and later calls share that result.
 * Reading and decoding calls turn a missing pointer into a problem text for the caller, while the
 * probe just answers no. The check by leading bytes and file name never touches the library, so it
 * works without it.
 */
#include "disc/frames/VideoFrames.h"
#include "disc/frames/RunTimeModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>
#include <cmath>

namespace {

// When the library fails to load, every pointer stays null. When just one symbol is missing the
// others stay set, so callers test the pointer they need, not `problem`.
struct Module {
    ReadVideoFactsFunction facts = nullptr;
    DecodeVideoFramesFunction frames = nullptr;
    ProbeVideoFunction probe = nullptr;
    DecodeVideoBytesFunction bytes = nullptr;
    QString problem;
};

Module Load()
{
    Module loaded;
    // QLibrary's destructor does not unload the library, so the pointers stay valid after this
    // local object is gone.
    QLibrary module(RunTimeModulePath(QStringLiteral("tessaline_videoframes")));
    if (!module.load()) {
        loaded.problem = module.errorString();
        return loaded;
    }
    // The casts check nothing: the signatures in the header must match the module's exports
    // exactly, so change both together.
    loaded.facts = reinterpret_cast<ReadVideoFactsFunction>(module.resolve(ReadVideoFactsSymbol));
    loaded.frames = reinterpret_cast<DecodeVideoFramesFunction>(module.resolve(DecodeVideoFramesSymbol));
    loaded.probe = reinterpret_cast<ProbeVideoFunction>(module.resolve(ProbeVideoSymbol));
    loaded.bytes = reinterpret_cast<DecodeVideoBytesFunction>(module.resolve(DecodeVideoBytesSymbol));
    if (!loaded.facts || !loaded.frames || !loaded.probe || !loaded.bytes)
        loaded.problem = module.errorString();
    return loaded;
}

// Loaded once for the process; a static's first use is thread-safe.
const Module& LoadedModule()
{
    // A failed load is kept as well: it is not tried again until the process restarts.
    static const Module module = Load();
    return module;
}

QString MissingModule(const Module& module)
{
    return QCoreApplication::translate("VideoFrames", "videos cannot be read: this installation lacks its video module "
                                                      "(%1).").arg(module.problem);
}

bool HasVideoExtension(const QString& name)
{
    static const QStringList extensions = {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("m4v"),
                                           QStringLiteral("webm"), QStringLiteral("mkv"), QStringLiteral("avi")};
    return extensions.contains(QFileInfo(name).suffix().toLower());
}

} // namespace

bool LooksLikeVideo(const QByteArray& bytes, const QString& name)
{
    // The first four bytes are the box's length, its type follows. Input that is too short gives a
    // shorter or empty array, which matches nothing.
    const QByteArray box = bytes.mid(4, 4); // an MP4 or QuickTime file starts with a box of one of these
    // HEIF and AVIF pictures share the MP4 container: their brands say they are stills.
    static const QList<QByteArray> stillBrands = {"heic", "heix", "mif1", "msf1", "avif"};
    // Must come before the next test, which takes any "ftyp" as video.
    if (box == "ftyp" && stillBrands.contains(bytes.mid(8, 4)))
        return false;
    if (box == "ftyp" || box == "moov" || box == "mdat" || box == "wide" || box == "free")
        return true;
    if (bytes.startsWith("\x1A\x45\xDF\xA3")) // EBML: Matroska and WebM
        return true;
    // RIFF is a shared wrapper; the four bytes at offset 8 tell AVI from WebP.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "AVI ")
        return true;
    if (bytes.startsWith("YUV4MPEG2 "))
        return true;
    // Pictures are told by their own marks first; what is left goes by its name.
    const bool picture = bytes.startsWith("GIF8") || bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") ||
                         (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP");
    // PNG data named clip.mp4 is therefore no video, while unknown bytes under that name are.
    return !picture && HasVideoExtension(name);
}

bool ProbedAsVideo(const QByteArray& bytes)
{
    const Module& module = LoadedModule();
    return module.probe && module.probe(bytes.left(VideoProbeBytes));
}

QTransform ShownTransform(const VideoFacts& facts)
{
    // Qt applies the left factor first, so widening acts on the stored x axis before the turn:
    // 720x576 at aspect 16/15 becomes 768x576, then 576x768 after 90 degrees. Swapped, it would
    // stretch the wrong side.
    return QTransform::fromScale(facts.pixelAspect * (facts.mirrored ? -1 : 1), 1) *
           QTransform().rotate(facts.rotation);
}

QString ClockText(double seconds)
{
    // Rounding once, before splitting, lets the carry reach the minutes: 59.996 gives 6000
    // hundredths and "1:00.00", not "0:60.00". Negative times show as zero.
    const auto hundredths = qint64(std::llround(std::max(0.0, seconds) * 100));
    return QStringLiteral("%1:%2.%3").arg(hundredths / 6000).arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

VideoFacts ReadVideoFacts(const QString& path)
{
    const Module& module = LoadedModule();
    VideoFacts facts;
    if (!module.facts)
        facts.problem = MissingModule(module);
    else
        module.facts(path, facts);
    return facts;
}

VideoDecoding DecodeVideoFrames(const QString& path, const QList<double>& seconds, int maxSide,
                                const VideoFrameVisitor& visit)
{
    return DecodeVideoFrames(path, seconds, maxSide, QRect(), visit);
}

namespace {

// A null `facts` makes the module read them itself.
VideoDecoding DecodeThroughModule(const QString& path, const VideoFacts* facts, const QList<double>& seconds,
                                  int maxSide, const QRect& crop, const VideoFrameVisitor& visit)
{
    const Module& module = LoadedModule();
    VideoDecoding result;
    if (!module.frames)
        result.problem = MissingModule(module);
    else
        module.frames(path, facts, seconds, maxSide, crop, visit, result);
    return result;
}

} // namespace

VideoDecoding DecodeVideoFrames(const QString& path, const QList<double>& seconds, int maxSide, const QRect& crop,
                                const VideoFrameVisitor& visit)
{
    return DecodeThroughModule(path, nullptr, seconds, maxSide, crop, visit);
}

VideoDecoding DecodeVideoFrames(const QString& path, const VideoFacts& facts, const QList<double>& seconds,
                                int maxSide, const QRect& crop, const VideoFrameVisitor& visit)
{
    return DecodeThroughModule(path, &facts, seconds, maxSide, crop, visit);
}

// Without the module `facts` is left as passed in, so look at the result's `problem` first.
VideoDecoding DecodeVideoBytes(const QByteArray& bytes, int count, int maxSide, VideoFacts& facts,
                               const VideoFrameVisitor& visit)
{
    const Module& module = LoadedModule();
    VideoDecoding result;
    if (!module.bytes)
        result.problem = MissingModule(module);
    else
        module.bytes(bytes, count, maxSide, facts, visit, result);
    return result;
}
