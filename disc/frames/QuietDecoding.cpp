/*
 * Puts handlers in front of Qt's and libtiff's message output once per process, and lets a
 * per-thread flag decide whether a line is kept or passed on. The constructor raises the flag and
 * clears the kept line; the destructor lowers the flag but leaves the line until the next object
 * on that thread.
 */
#include "disc/frames/QuietDecoding.h"
#include "disc/design/Limits.h"

#include <QImageReader>
#include <QtGlobal>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <tiffio.h>

namespace {

thread_local bool quiet = false;
thread_local QString firstWarning;
QtMessageHandler forward = nullptr;
TIFFErrorHandler tiffWarning = nullptr, tiffError = nullptr;

void Keep(const QString& message)
{
    if (firstWarning.isEmpty())
        firstWarning = message;
}

void KeepBackWhileQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Critical and fatal messages pass even while quiet, so serious failures stay visible.
    if (quiet && type != QtCriticalMsg && type != QtFatalMsg)
        return Keep(message);
    if (forward)
        forward(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// libtiff, used by Qt's TIFF plug-in, writes its lines to stderr itself unless given handlers.
void KeepTiffLine(TIFFErrorHandler elsewhere, const char* module, const char* format, va_list arguments)
{
    if (!quiet) {
        if (elsewhere)
            elsewhere(module, format, arguments);
        return;
    }
    // Longer lines are cut to 255 bytes; vsnprintf always ends the text with a zero.
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    Keep(QString::fromLocal8Bit(text));
}

void KeepTiffWarning(const char* module, const char* format, va_list arguments)
{
    KeepTiffLine(tiffWarning, module, format, arguments);
}

void KeepTiffError(const char* module, const char* format, va_list arguments)
{
    KeepTiffLine(tiffError, module, format, arguments);
}

void SetUpDecoders()
{
    // The handlers replaced here are saved because messages outside a quiet spell are still handed
    // to them.
    forward = qInstallMessageHandler(KeepBackWhileQuiet);
    tiffWarning = TIFFSetWarningHandler(KeepTiffWarning);
    tiffError = TIFFSetErrorHandler(KeepTiffError);
    // Qt's own limit (128 MB) is below a 600 dpi A4 page; every picture's size
    // is bounded from its header before it is decoded (disc/Limits.h).
    const int scanMegabytes = int(MaxScanPixels * 4 / (1024 * 1024)) + 1;
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), scanMegabytes));
}

} // namespace

QuietDecoding::QuietDecoding()
{
    static std::once_flag setUp;
    std::call_once(setUp, SetUpDecoders);
    quiet = true;
    firstWarning.clear();
}

QuietDecoding::~QuietDecoding()
{
    quiet = false;
}

QString QuietDecoding::FirstWarning() const
{
    return firstWarning;
}
