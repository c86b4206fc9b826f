#include "cli/Render.h"
#include "drawing/Web.h"
#include "platform/Bitmap.h"
#include "platform/SafeFile.h"
#include "platform/SvgCanvas.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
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
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    mono.setDotsPerMeterX(perMetre);
    mono.setDotsPerMeterY(perMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(mono))
        throw Exception(QStringLiteral("Cannot encode the PNG image: %1").arg(writer.errorString()));
    return bytes;
}

QByteArray RenderPdf(const RenderOptions& o)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("tessaline-render"));
        writer.setTitle(QStringLiteral("Frame%1").arg(o.Frames));
        writer.setResolution(o.Dpi);
        writer.setPageSize(QPageSize(QSizeF(double(o.Width) / o.Dpi, double(o.Height) / o.Dpi),
                                     QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        TPaintCanvas canvas;
        if (!canvas.Attach(&writer))
            throw Exception(QStringLiteral("Cannot start the PDF page"));
        DrawWebTemplate(canvas, o.Width, o.Height, o.Frames);
        canvas.Detach();
    }
    return bytes;
}

} // namespace

void RenderTemplate(const RenderOptions& o)
{
    switch (o.Format) {
    case TemplateFormat::Bmp: {
        TBitmap bitmap;
        DrawBitmap(bitmap, o);
        bitmap.SaveToFile(o.Output);
        return;
    }
    case TemplateFormat::Png: {
        TBitmap bitmap;
        DrawBitmap(bitmap, o);
        WriteFileSafely(o.Output, EncodePng(bitmap.Picture(), o.Dpi));
        return;
    }
    case TemplateFormat::Svg: {
        TSvgCanvas canvas;
        DrawWebTemplate(canvas, o.Width, o.Height, o.Frames);
        WriteFileSafely(o.Output, canvas.Document(o.Width, o.Height, o.Dpi));
        return;
    }
    case TemplateFormat::Pdf:
        WriteFileSafely(o.Output, RenderPdf(o));
        return;
    }
}

QString RenderUsage()
{
    return QStringLiteral(
        "Usage: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]\n"
        "                        [--output FILE] [--format bmp|png|svg|pdf]\n"
        "\n"
        "Draws a phenakistiscope disc template: eight rings and N spokes.\n"
        "\n"
        "  --frames N         frame count, 1 to 360 (default 12)\n"
        "  --size WxH         surface in pixels, such as 640x480 or 640*480 (default 640x480)\n"
        "  --diameter LENGTH  a square surface whose outer ring is LENGTH across,\n"
        "                     such as 200mm, 20cm or 8in, at the given --dpi\n"
        "  --dpi D            dots per inch for BMP and PNG headers and the physical\n"
        "                     size of SVG and PDF output (default 96)\n"
        "  --output FILE      file to write (default Frame<N>.BMP in this directory,\n"
        "                     or Frame<N>.png, .svg, .pdf with --format)\n"
        "  --format F         bmp, png, svg or pdf (default: from FILE's extension)\n"
        "  --help, --version\n");
}
