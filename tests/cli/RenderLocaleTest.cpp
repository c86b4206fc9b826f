// tessaline-render under German, French, Spanish and the C locale: every file
// it writes is the same bytes in each, and its options read as in C.
#include "tests/cli/RenderLocaleRuns.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipEntries.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A file's bytes, the moment it was made set aside (a PDF's creation date, a design file's stamps).
QByteArray Comparable(const QString& path)
{
    // A design file is a zip archive, whose time stamps would make two equal designs differ as raw
    // bytes, so its entries are compared instead.
    if (path.endsWith(u".tessaline"))
        return ZipEntries(path);
    QByteArray bytes = ReadAll(path);
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z?\\)"));
    // Latin-1 turns each byte into one character, so the match's position and length can be used
    // on the bytes as they are. UTF-8 would shift them wherever the PDF holds binary data.
    const QRegularExpressionMatch match = date.match(QString::fromLatin1(bytes));
    if (match.hasMatch())
        bytes.replace(match.capturedStart(), match.capturedLength(), "/CreationDate ()");
    return bytes;
}

} // namespace

TEST(RenderLocale, EveryOutputIsTheSameBytesInEveryLocale)
{
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    // Decimal points in the options, which read as in C whatever the locale.
    const QList<QStringList> runs = {
        {"--frames", "7", "--diameter", "2.5in", "--dpi", "50", "-o", "template.png"},
        {"--frames", "7", "--size", "64x48", "--dpi", "150", "-o", "template.svg"},
        {"--frames", "7", "--size", "64x48", "--dpi", "150", "-o", "template.pdf"},
        {"ball.gif", "--diameter", "150.5mm", "--slits", "13", "--rps", "1.25", "-o", "disc.pdf", "--view", "view.gif"},
        {"ball.gif", "--diameter", "150.5mm", "--hole", "6.5", "-o", "disc.svg"},
        {"ball.gif", "--diameter", "150.5mm", "--dpi", "50", "-o", "disc.png"},
        {"ball.gif", "--diameter", "150.5mm", "--slit-width", "2.5mm", "-o", "disc.tessaline"},
        {"ball.gif", "--toy", "zoetrope", "--drum", "150.5mm", "--frames", "12", "-o", "zoetrope.pdf"},
        {"ball.gif", "--toy", "praxinoscope", "--drum", "150.5mm", "--frames", "12", "-o", "praxinoscope.svg"},
        {"--blank", "--frames", "9", "--diameter", "120.5mm", "-o", "blank.pdf"},
    };
    // The bytes from the first locale, by file name. RenderLocales lists C first, so its files
    // become the reference for the others.
    QMap<QString, QByteArray> inC;
    for (const DesktopLocale& locale : RenderLocales()) {
        for (const QStringList& arguments : runs) {
            const Outcome run = Render(arguments, locale.Environment());
            ASSERT_EQ(run.Status, 0) << locale.Name << ": " << arguments.join(u' ').toStdString() << ": "
                                     << run.Err.toStdString();
        }
        for (const QString& file : dir.Entries()) {
            // The input has to stay for the next locale's runs, so it is neither compared nor
            // removed.
            if (file == u"ball.gif")
                continue;
            const QByteArray bytes = Comparable(dir.File(file));
            // The comparison is a plain true or false, so a failure prints the file and locale and
            // not two long runs of binary data.
            if (inC.contains(file))
                EXPECT_TRUE(bytes == inC[file]) << file.toStdString() << " differs under " << locale.Name;
            else
                inC[file] = bytes;
            // Removed so that the next locale starts without outputs and cannot be judged by a
            // file left from the one before.
            QFile::remove(dir.File(file));
        }
    }
    // Ten runs with one output each, plus view.gif from the first disc. This also catches an
    // output that was never written, or one that appears under a single locale.
    EXPECT_EQ(inC.size(), 11);
}

TEST(RenderLocale, ADecimalCommaInAnOptionIsRefusedInEveryLocale)
{
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    for (const DesktopLocale& locale : RenderLocales()) {
        // German, French and Spanish write this number with a comma, so a parser that followed the
        // locale would accept it there and refuse it in C.
        const Outcome run = Render({"ball.gif", "--toy", "zoetrope", "--drum", "150,5mm", "-o", "z.pdf"},
                                   locale.Environment());
        EXPECT_EQ(run.Status, 2) << locale.Name;
        // The message is translated, so its full text differs by locale. The program's name and
        // the refused value stay the same in all of them.
        EXPECT_TRUE(run.Err.startsWith("tessaline-render: ") && run.Err.contains("150,5mm")) << locale.Name << ": "
                                                                             << run.Err.toStdString();
    }
    // The refused runs must leave nothing behind, neither z.pdf nor a temporary file.
    EXPECT_EQ(dir.Entries(), QStringList{"ball.gif"});
}
