/*
 * Judges from a file's bytes whether decoding it would take too much memory or meet damage, and
 * words the reason. DecoderProblem tries JPEG, TIFF and PDF in turn, and the first format that
 * matches decides alone, through its own helper. An empty answer means no objection was found,
 * which is also what other formats get.
 */
#include "disc/frames/DecoderBudget.h"
#include "disc/design/Limits.h"
#include "disc/frames/JpegLayout.h"
#include "disc/frames/PdfImages.h"
#include "disc/frames/TiffLayout.h"

#include <QCoreApplication>

namespace {

// Used only to word the messages, where sizes are rounded down to whole megabytes; the limits are
// compared in bytes.
constexpr qint64 Megabyte = 1024 * 1024;

QString JpegProblem(const JpegLayout& jpeg)
{
    // Size is judged before completeness, so a file that is both too large and cut short is
    // reported as too large.
    if (jpeg.coefficientBytes > MaxDecoderBufferBytes)
        return QCoreApplication::translate("DecoderBudget", "%1 x %2 pixels is too large for a progressive JPEG, which "
                                                            "is decoded whole (it would take %3 MB; at most %4 MB).")
            .arg(jpeg.size.width()).arg(jpeg.size.height())
            .arg(jpeg.coefficientBytes / Megabyte).arg(MaxDecoderBufferBytes / Megabyte);
    if (jpeg.cutShort)
        return QCoreApplication::translate("DecoderBudget", "the file is cut short.");
    return {};
}

QString TiffProblem(const TiffLayout& tiff)
{
    // Damage goes first: with a broken layout the block size is not worth reporting.
    if (!tiff.damage.isEmpty())
        return QCoreApplication::translate("DecoderBudget", "the TIFF file is damaged (%1).").arg(tiff.damage);
    if (tiff.blockBytes > MaxDecoderBufferBytes)
        return QCoreApplication::translate("DecoderBudget", "the TIFF file's strips or tiles are too large (%1 MB "
                                                            "each; at most %2 MB).")
            .arg(tiff.blockBytes / Megabyte).arg(MaxDecoderBufferBytes / Megabyte);
    return {};
}

QString PdfProblem(const QByteArray& pdf)
{
    const QSize image = LargestPdfImage(pdf);
    // Widened before multiplying, as 50,000 x 50,000 pixels is 2.5 billion, beyond a 32-bit int.
    if (qint64(image.width()) * image.height() > MaxPdfImagePixels)
        return QCoreApplication::translate("DecoderBudget", "the PDF file holds a picture of %1 x %2 pixels, too large "
                                                            "to draw (at most %3 million pixels).")
            .arg(image.width()).arg(image.height()).arg(MaxPdfImagePixels / 1'000'000);
    return {};
}

} // namespace

QString DecoderProblem(const QByteArray& data, int page)
{
    if (const JpegLayout jpeg = WalkJpeg(data); jpeg.isJpeg)
        return JpegProblem(jpeg);
    if (const TiffLayout tiff = ReadTiffLayout(data, page); tiff.isTiff)
        return TiffProblem(tiff);
    // The marker may stand anywhere in the first 1024 bytes, not just at the start. Tested last,
    // so a JPEG or TIFF that happens to hold these characters early on is still judged as what it
    // is.
    if (data.left(1024).contains("%PDF-"))
        return PdfProblem(data);
    return {};
}
