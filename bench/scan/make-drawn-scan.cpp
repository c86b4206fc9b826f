// A scan of a drawn blank disc, as a flatbed writes it, for timing --scan:
//   make-drawn-scan OUT.jpg DPI
// An A4 page with a 180 mm blank of 12 frames, a dark dot drawn in each box,
// turned 1.5 degrees on the glass, a slight grey-yellow cast, JPEG quality 90.
//   make-drawn-scan OUT.jpg photo
// The same page as a phone photographs it: 4000 x 3000 pixels, on a brown
// table, tilted about 15 degrees.
#include "disc/design/PicturePlacement.h"
#include "disc/output/PageLayout.h"
#include "disc/paint/BlankDisc.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cstdio>

// The page drawn into a 4000 x 3000 photo, its far edge narrower.
QImage Photographed(const QImage& page)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(120, 90, 60));
    const QPolygonF from{QPointF(0, 0), QPointF(page.width(), 0), QPointF(page.width(), page.height()),
                         QPointF(0, page.height())};
    const QPolygonF to{QPointF(1250, 200), QPointF(2750, 230), QPointF(2900, 2800), QPointF(1100, 2780)};
    QTransform toPhoto;
    QTransform::quadToQuad(from, to, toPhoto);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(toPhoto);
    painter.drawImage(0, 0, page);
    return photo;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-drawn-scan OUT.jpg DPI\n");
        return 2;
    }
    const bool photo = QByteArray(argv[2]) == "photo";
    const double dpi = photo ? 300 : QString::fromLocal8Bit(argv[2]).toDouble(), perMm = dpi / 25.4;
    DiscSettings settings;
    settings.registrationMarks = true;
    const DiscDesign blank = BlankDesign(settings, 12);
    const QSizeF a4 = PaperPageSize(Paper::A4).size(QPageSize::Millimeter);
    const DiscPage page = LayOutPages(blank.settings, a4).first();
    QImage image(int(page.pageMm.width() * perMm), int(page.pageMm.height() * perMm), QImage::Format_RGB32);
    image.fill(QColor(236, 232, 220)); // the scanner's cast on white paper
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(image.width() / 2.0, image.height() / 2.0);
        painter.rotate(1.5);
        painter.translate(-image.width() / 2.0, -image.height() / 2.0);
        painter.scale(perMm, perMm);
        painter.save();
        PaintDiscPage(painter, blank, page);
        painter.restore();
        painter.translate(page.discAt);
        const DiscGeometry g = ComputeGeometry(blank.settings, 12);
        for (int k = 0; k < 12; ++k) {
            const PicturePlacement picture = PlacePicture(blank, g, k);
            painter.save();
            painter.setTransform(picture.placement, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(40, 40, 40));
            painter.drawEllipse(picture.box.center() + QPointF(0, picture.box.height() * (k % 3 - 1) / 4), 2, 2);
            painter.restore();
        }
    }
    if (photo)
        image = Photographed(image);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    if (!image.save(QString::fromLocal8Bit(argv[1]), "jpg", 90))
        return 1;
    std::printf("%s: %d x %d px\n", argv[1], image.width(), image.height());
    return 0;
}
