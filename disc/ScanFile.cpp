#include "disc/ScanFile.h"
#include "disc/Limits.h"
#include "disc/PdfPage.h"
#include "disc/QuietDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <new>

namespace {

constexpr long long MaxPdfScanPixels = 25'000'000;

LoadedScan Problem(const QString& name, const QString& reason)
{
    return {QImage(), QStringLiteral("%1: %2").arg(name, reason)};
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

// libjpeg fills a missing end with grey and says nothing. The end-of-image
// marker must follow the last start of scan: inside scan data 0xff is always
// escaped, so it cannot appear there by chance.
bool JpegCutShort(const QByteArray& data)
{
    return data.lastIndexOf("\xff\xd9") < data.lastIndexOf("\xff\xda");
}

LoadedScan ReadPicture(const QByteArray& data, const QString& name)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // a phone's photo turned as it was taken
    if (!reader.canRead())
        return Problem(name, QStringLiteral("not a scan this program can read: give a PNG, JPEG, TIFF or PDF file."));
    const QSize size = reader.size();
    const QByteArray format = reader.format();
    if (!size.isValid() || size.width() < 1 || size.height() < 1)
        return Problem(name, QStringLiteral("the picture's size cannot be read."));
    if (DecodeSize(size) != size) {
        // JPEG decoders reduce while decoding; others would decode everything first.
        if (format != "jpeg")
            return Problem(name, QStringLiteral("%1 x %2 pixels is too large (at most %3 million pixels: "
                                                "scan at 600 dpi or less).")
                                     .arg(size.width()).arg(size.height()).arg(MaxScanPixels / 1'000'000));
        reader.setScaledSize(DecodeSize(size));
    }
    // Qt's own limit (128 MB) is below a 600 dpi A4 page; ours bounds the pixels already.
    const int qtLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(std::max(qtLimit, int(MaxScanPixels * 4 / (1024 * 1024)) + 1));
    QImage image;
    const QuietDecoding quiet;
    const bool read = reader.read(&image);
    QImageReader::setAllocationLimit(qtLimit);
    if (!read || image.isNull())
        return Problem(name, QStringLiteral("the picture could not be read (%1).").arg(reader.errorString()));
    if (format == "jpeg" && JpegCutShort(data))
        return Problem(name, QStringLiteral("the file is cut short."));
    return {std::move(image).convertToFormat(QImage::Format_RGB32), QString()}; // in place when it can be
}

LoadedScan ReadPdf(const QByteArray& data, const QString& name)
{
    // A scanner's page drawn at 300 dpi is under 20 million pixels even on A3;
    // an odd page size drawn to the scan limit would take twice the memory.
    const QuietDecoding quiet;
    RenderedPdfPage page = RenderFirstPdfPage(data, MaxPdfScanPixels);
    if (!page.problem.isEmpty())
        return Problem(name, page.problem);
    return {std::move(page.image).convertToFormat(QImage::Format_RGB32), QString()};
}

} // namespace

LoadedScan LoadScanFromData(const QByteArray& data, const QString& name)
{
    if (data.isEmpty())
        return Problem(name, QStringLiteral("the file is empty."));
    try {
        return IsPdf(data) ? ReadPdf(data, name) : ReadPicture(data, name);
    } catch (const std::bad_alloc&) {
        return Problem(name, QStringLiteral("there is not enough memory to read it."));
    }
}

LoadedScan LoadScan(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Problem(path, file.errorString() + u'.');
    if (file.size() > MaxScanFileBytes)
        return Problem(path, QStringLiteral("the file is larger than %1 MB; no scan of a page is.")
                                 .arg(MaxScanFileBytes / (1024 * 1024)));
    // Mapped, not copied: a large scan is only read once, by the decoder.
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return LoadScanFromData(file.readAll(), path);
    return LoadScanFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()), path);
}
