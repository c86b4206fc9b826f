// Marking a finished PDF for printing at 100 %: an incremental update that
// keeps the original bytes, the catalog's other entries and the trailer's.
#include "disc/output/PdfViewerPreferences.h"
#include "platform/SysUtils.h"
#include "tests/support/PdfCatalog.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A one-page PDF written by hand, its catalog with a nested dictionary, its
// trailer with a document ID, as other writers make them.
QByteArray HandMadePdf()
{
    // Position gives the object number, the first being 1 0 obj, so the references inside and the
    // trailer's /Root 1 and /Info 4 depend on this order.
    const QList<QByteArray> objects = {
        "<<\n/Type /Catalog\n/Pages 2 0 R\n/PageLabels << /Nums [0 << /S /D >>] >>\n>>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >>",
        "<< /Title (Hand made) >>",
    };
    QByteArray file = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's number; the first is
        // 9, the length of the header line.
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    // Five entries: the free entry 0 and the four objects. The format wants exactly 20 bytes an
    // entry, hence ten padded digits and a space before the newline; offset 9 becomes 0000000009.
    file += "xref\n0 5\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return file + "trailer\n<< /Size 5 /Root 1 0 R /Info 4 0 R /ID [<0123456789abcdef> <0123456789abcdef>] >>\n"
                  "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

// qpdf prints the dictionary with its own spacing, which is why the expected arrays have spaces
// inside the brackets. If it fails to run, the text is empty and the caller's checks fail.
QString Trailer(const QString& pdf)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), pdf});
    qpdf.waitForFinished(60000);
    return QString::fromUtf8(qpdf.readAllStandardOutput());
}

} // namespace

TEST(PdfViewerPreferences, AnUpdateAppendsTheCatalogWithPrintScalingNoneAndKeepsEverythingElse)
{
    CurrentTempDir dir;
    const QByteArray original = HandMadePdf();
    WriteAll(dir.File("original.pdf"), original);
    ASSERT_EQ(PdfComplaints(dir.File("original.pdf")), "") << "the hand-made PDF is sound";
    const QByteArray marked = WithPrintScalingNone(original);
    WriteAll(dir.File("marked.pdf"), marked);

    EXPECT_TRUE(marked.startsWith(original)) << "an incremental update leaves the original bytes as they were";
    EXPECT_EQ(PdfComplaints(dir.File("marked.pdf")), "");
    const QString catalog = PdfCatalog(dir.File("marked.pdf"));
    EXPECT_TRUE(catalog.contains("/ViewerPreferences << /PrintScaling /None >>")) << catalog.toStdString();
    // The nested dictionary must come through whole; taking the first >> as the catalog's end
    // would cut it short.
    EXPECT_TRUE(catalog.contains("/PageLabels << /Nums [ 0 << /S /D >> ] >>")) << catalog.toStdString();
    EXPECT_TRUE(catalog.contains("/Pages 2 0 R")) << catalog.toStdString();
    const QString trailer = Trailer(dir.File("marked.pdf"));
    // The new trailer has to point back at the original table, as that is how a reader finds the
    // objects the update does not repeat.
    EXPECT_TRUE(trailer.contains(QStringLiteral("/Prev %1").arg(original.indexOf("xref\n0 5")))) << trailer.toStdString();
    EXPECT_TRUE(trailer.contains("/ID [ <0123456789abcdef> <0123456789abcdef> ]")) << trailer.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("marked.pdf"), "Title"), "Hand made");
    EXPECT_EQ(PdfInfo(dir.File("marked.pdf"), "Pages"), "1");
}

TEST(PdfViewerPreferences, WhatItCannotReadOrHasThemAlreadyIsRefused)
{
    const QByteArray marked = WithPrintScalingNone(HandMadePdf());
    // In turn: nothing, no PDF at all, a table offset beyond the end of the file because of the
    // extra 9, a trailer without its catalog, and a file already marked. Removing /Root shortens
    // just the text after the table, so the offsets still hold and the missing entry alone is the
    // cause.
    for (const QByteArray& pdf : {QByteArray(), QByteArray("not a PDF"), HandMadePdf().replace("startxref\n", "startxref\n9"),
                                  HandMadePdf().replace("/Root 1 0 R", ""), marked})
        EXPECT_THROW(WithPrintScalingNone(pdf), Exception) << pdf.right(60).toStdString();
}
