#include "disc/scan/ScanFile.h"
#include "disc/design/Limits.h"
#include "disc/frames/DecoderBudget.h"
#include "disc/frames/HeifPicture.h"
#include "disc/frames/PngPicture.h"
#include "disc/frames/QuietDecoding.h"
#include "disc/scan/PdfPage.h"
#include "language/EnglishForFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr long long MaxPdfScanPixels = 25'000'000;

// A reason from elsewhere (a decoder's, the system's), in its own words for files too.
LoadedScan Problem(const QString& name, const QString& reason)
{
    const QString line = QStringLiteral("%1: %2").arg(name, reason);
    return {QImage(), line, 1, line};
}

// A reason of ours, `say()`: in the person's language, and in English for files.
template <class Say> LoadedScan OurProblem(const QString& name, const Say& say)
{
    const auto line = [&] { return QStringLiteral("%1: %2").arg(name, say()); };
    return {QImage(), line(), 1, InEnglish(line)};
}

// PDF readers accept the header anywhere in the first kilobyte.
bool IsPdf(const QByteArray& data)
{
    return data.left(1024).contains("%PDF-");
}

// The size to decode at: the picture's own, or halved until it is within
// MaxScanPixels; a JPEG decoder reduces by such steps while decoding, so the
// full size is never held.
QSize DecodeSize(QSize size)
{
    for (int factor = 1; factor <= 64; factor *= 2) {
        const QSize reduced((size.width() + factor - 1) / factor, (size.height() + factor - 1) / factor);
        if (qint64(reduced.width()) * reduced.height() <= MaxScanPixels)
            return reduced;
    }
    return QSize();
}

// The scan's bytes as the decoder reads them, a few kilobytes at a time,
// until the read is cancelled. Not a QBuffer: Qt's JPEG reader takes a
// buffer's bytes all at once, past any check.
class CancellableBytes : public QIODevice {
public:
    CancellableBytes(const QByteArray& data, const ScanCancelled& cancelled) : Data(data), Cancelled(cancelled)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return Data.size(); }

protected:
    qint64 readData(char* to, qint64 maxSize) override
    {
        if (Cancelled && Cancelled())
            return -1;
        const qint64 count = std::clamp<qint64>(Data.size() - pos(), 0, maxSize);
        std::memcpy(to, Data.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& Data;
    const ScanCancelled& Cancelled;
};

QString TooLarge(QSize size, long long maxPixels)
{
    return QCoreApplication::translate(
               "ScanFile", "%1 x %2 pixels is too large (at most %3 million pixels: scan at 600 dpi or less).")
        .arg(size.width())
        .arg(size.height())
        .arg(maxPixels / 1'000'000);
}

// A PNG through libpng directly, so that its complaints are said once, here.
LoadedScan ReadPngScan(const QByteArray& data, const QString& name)
{
    const PngPicture header = ReadPngHeader(data);
    if (header.problem.isEmpty() && qint64(header.size.width()) * header.size.height() > MaxScanPixels)
        return OurProblem(name, [&] { return TooLarge(header.size, MaxScanPixels); });
    PngPicture png = header.problem.isEmpty() ? ReadPng(data) : header;
    if (!png.problem.isEmpty())
        return OurProblem(name, [&] {
            return QCoreApplication::translate("ScanFile", "the picture could not be read (%1).").arg(png.problem);
        });
    return {std::move(png.image).convertToFormat(QImage::Format_RGB32), QString()};
}

// A HEIC photo through libheif, which decodes it whole: its size is read first.
LoadedScan ReadHeifScan(const QByteArray& data, const QString& name, int page)
{
    if (page > 0)
        return OurProblem(name,
                          [&] { return QCoreApplication::translate("ScanFile", "it has no page %1.").arg(page + 1); });
    const HeifPicture header = ReadHeifHeader(data);
    if (!header.problem.isEmpty())
        return Problem(name, header.problem);
    if (qint64(header.size.width()) * header.size.height() > MaxScanPixels)
        return OurProblem(name, [&] { return TooLarge(header.size, MaxScanPixels); });
    HeifPicture photo = ReadHeif(data, MaxScanPixels);
    if (!photo.problem.isEmpty())
        return Problem(name, photo.problem);
    return {std::move(photo.image).convertToFormat(QImage::Format_RGB32), QString()};
}

LoadedScan ReadPicture(const QByteArray& data, const QString& name, const ScanCancelled& cancelled, int page)
{
    if (IsHeif(data))
        return ReadHeifScan(data, name, page);
    if (IsPng(data) && page == 0)
        return ReadPngScan(data, name);
    const QuietDecoding quiet; // the decoders' own lines name no file, or another
    CancellableBytes bytes(data, cancelled);
    QImageReader reader(&bytes);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // a phone's photo turned as it was taken
    if (!reader.canRead())
        return OurProblem(name, [&] {
            return QCoreApplication::translate(
                "ScanFile", "not a scan this program can read: give a PNG, JPEG, HEIC, TIFF or PDF file.");
        });
    const QByteArray format = reader.format();
    // Only a TIFF holds pages; its directories are counted without decoding.
    const int pages = format == "tiff" ? std::max(1, reader.imageCount()) : 1;
    if (page >= pages || (page > 0 && !reader.jumpToImage(page)))
        return OurProblem(name,
                          [&] { return QCoreApplication::translate("ScanFile", "it has no page %1.").arg(page + 1); });
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1)
        return OurProblem(
            name, [&] { return QCoreApplication::translate("ScanFile", "the picture's size cannot be read."); });
    if (DecodeSize(size) != size) {
        // JPEG decoders reduce while decoding; others would decode everything first.
        if (format != "jpeg")
            return OurProblem(name, [&] { return TooLarge(size, MaxScanPixels); });
        if (qint64(size.width()) * size.height() > MaxJpegScanPixels)
            return OurProblem(name, [&] { return TooLarge(size, MaxJpegScanPixels); });
        reader.setScaledSize(DecodeSize(size));
    }
    if (const QString problem = DecoderProblem(data, page); !problem.isEmpty())
        return Problem(name, problem);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return OurProblem(name, [&] {
            return QCoreApplication::translate("ScanFile", "the picture could not be read (%1).")
                .arg(reader.errorString());
        });
    if (reader.scaledSize().isValid()) {
        // Read reduced: its resolution is the file's, reduced as much (the print's scale is read from it).
        const double reduced = double(reader.scaledSize().width()) / size.width();
        image.setDotsPerMeterX(int(std::lround(image.dotsPerMeterX() * reduced)));
        image.setDotsPerMeterY(int(std::lround(image.dotsPerMeterY() * reduced)));
    }
    return {std::move(image).convertToFormat(QImage::Format_RGB32), QString(), pages}; // in place when it can be
}

LoadedScan ReadPdf(const QByteArray& data, const QString& name, int number)
{
    // A scanner's page drawn at 300 dpi is under 20 million pixels even on A3;
    // an odd page size drawn to the scan limit would take twice the memory.
    if (const QString problem = DecoderProblem(data); !problem.isEmpty())
        return Problem(name, problem);
    const QuietDecoding quiet;
    RenderedPdfPage page = RenderPdfPage(data, number, MaxPdfScanPixels);
    if (!page.problem.isEmpty())
        return {QImage(), QStringLiteral("%1: %2").arg(name, page.problem), std::max(1, page.pageCount),
                QStringLiteral("%1: %2").arg(name, page.problemInEnglish)};
    return {std::move(page.image).convertToFormat(QImage::Format_RGB32), QString(), page.pageCount};
}

} // namespace

LoadedScan LoadScanFromData(const QByteArray& data, const QString& name, const ScanCancelled& cancelled, int page)
{
    if (data.isEmpty())
        return OurProblem(name, [&] { return QCoreApplication::translate("ScanFile", "the file is empty."); });
    try {
        LoadedScan scan = IsPdf(data) ? ReadPdf(data, name, page) : ReadPicture(data, name, cancelled, page);
        if (cancelled && cancelled()) // what was read may have been cut off
            return {QImage(), QCoreApplication::translate("ScanFile", "Cancelled.")};
        return scan;
    } catch (const std::bad_alloc&) {
        return OurProblem(
            name, [&] { return QCoreApplication::translate("ScanFile", "there is not enough memory to read it."); });
    }
}

LoadedScan LoadScan(const QString& path, const ScanCancelled& cancelled, int page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Problem(path, file.errorString() + u'.');
    if (file.size() > MaxScanFileBytes)
        return OurProblem(path, [&] {
            return QCoreApplication::translate("ScanFile", "the file is larger than %1 MB; no scan of a page is.")
                .arg(MaxScanFileBytes / (1024 * 1024));
        });
    // Mapped, not copied: a large scan is only read once, by the decoder.
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return LoadScanFromData(file.readAll(), path, cancelled, page);
    return LoadScanFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()), path,
                            cancelled, page);
}
