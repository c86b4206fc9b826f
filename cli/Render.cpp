/*
 * Draws the web template on the surface its format needs and sends the result to a file or to
 * standard output. BMP and PNG are drawn into a bitmap of pixels, while SVG and PDF are drawn on
 * canvases that then give their whole document as bytes. The options are used as they come, so the
 * output name, sizes and format must be settled beforehand, as ParseRenderArguments does.
 */
#include "cli/Render.h"
#include "drawing/Web.h"
#include "platform/Bitmap.h"
#include "platform/BmpFormat.h"
#include "platform/PdfCanvas.h"
#include "platform/SafeFile.h"
#include "platform/SvgCanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <cmath>

namespace {

void DrawBitmap(TBitmap& bitmap, const RenderOptions& o)
{
    bitmap.SetWidth(o.Width);
    bitmap.SetHeight(o.Height);
    bitmap.PixelsPerInch = o.Dpi;
    DrawWebTemplate(*bitmap.Canvas(), o.Width, o.Height, o.Frames);
}

QByteArray EncodePng(const QImage& picture, int dpi)
{
    // One bit per pixel: the template is pure black on pure white.
    QImage mono = picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
    // QImage keeps its density in dots per metre: 96 dpi is 96 / 0.0254 = 3779.5, rounded to 3780.
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    mono.setDotsPerMeterX(perMetre);
    mono.setDotsPerMeterY(perMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(mono))
        throw Exception(
            QCoreApplication::translate("Render", "Cannot encode the PNG image: %1").arg(writer.errorString()));
    return bytes;
}

// Standard output when the name is "-", otherwise the file, replaced safely.
void WriteOutput(const QString& name, const TFileWriter& write)
{
    if (name == u"-")
        WriteToDescriptor(1, QCoreApplication::translate("Render", "standard output"), write);
    else
        WriteFileSafely(name, write);
}

void WriteOutput(const QString& name, const QByteArray& bytes)
{
    // A short write counts as a failure. The lambda only borrows `bytes`, so it has to run before
    // this call returns.
    WriteOutput(name, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

} // namespace

void RenderTemplate(const RenderOptions& o)
{
    switch (o.Format) {
    case TemplateFormat::Bmp: {
        TBitmap bitmap;
        DrawBitmap(bitmap, o);
        // A named file is saved by the bitmap itself; only standard output goes through
        // WriteOutput here.
        if (o.Output == u"-")
            WriteOutput(o.Output, [&](QIODevice& file) { return WriteBmp(bitmap.Picture(), o.Dpi, file); });
        else
            bitmap.SaveToFile(o.Output);
        return;
    }
    case TemplateFormat::Png: {
        TBitmap bitmap;
        DrawBitmap(bitmap, o);
        // The picture is encoded in full before WriteOutput is called, so an encoding error is
        // thrown with the output still untouched.
        WriteOutput(o.Output, EncodePng(bitmap.Picture(), o.Dpi));
        return;
    }
    case TemplateFormat::Svg: {
        TSvgCanvas canvas;
        DrawWebTemplate(canvas, o.Width, o.Height, o.Frames);
        WriteOutput(o.Output, canvas.Document(o.Width, o.Height, o.Dpi));
        return;
    }
    case TemplateFormat::Pdf: {
        TPdfCanvas canvas;
        DrawWebTemplate(canvas, o.Width, o.Height, o.Frames);
        WriteOutput(o.Output, canvas.Document(o.Width, o.Height, o.Dpi, QStringLiteral("Frame%1").arg(o.Frames)));
        return;
    }
    }
}

QString RenderUsage()
{
    // The last string is a note for translators and is not printed. The options are appended from
    // the table, so a new option needs no change here unless the usage lines should show it.
    return QCoreApplication::translate(
               "RenderHelp",
               "Usage: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]\n"
               "                        [--output FILE] [--format bmp|png|svg|pdf]\n"
               "\n"
               "Draws a phenakistiscope disc template: eight rings and N spokes.\n"
               "\n",
               "The command lines' option names and values stay as they are") +
           TemplateOptionsHelp();
}
