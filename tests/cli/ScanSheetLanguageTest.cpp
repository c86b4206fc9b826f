// A batch of scans in the person's language: its lines are in the language,
// its contact sheet (a file) in English, the same bytes in every locale.
#include "cli/DiscOptions.h"
#include "cli/DiscRender.h"
#include "tests/support/MarkedLanguage.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Runs a two-picture scan inside the test process while a marked language is in force, then
// compares what the run printed with the contact sheet it wrote. The printed lines go to a
// temporary stream that is read back from its start as UTF-8, and must carry the [xx] mark; the
// sheet's text is taken from its PDF and must not.
QString Said(std::FILE* file)
{
    // The run leaves the position after its last write, so reading without this would find
    // nothing.
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(n));
    return QString::fromUtf8(bytes);
}

} // namespace

TEST(ScanSheetLanguage, TheLinesAreInTheLanguageAndTheContactSheetInEnglish)
{
    const MarkedLanguage marked;
    CurrentTempDir dir;
    QImage white(300, 400, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(dir.File("white.png")));
    WriteAll(dir.File("empty.png"), {});
    const ParsedDiscArguments parsed = ParseDiscArguments({"--scan", "white.png", "empty.png", "-o", "out/"});
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Status 2 because neither picture could be read, yet the sheet is still written and checked
    // below.
    EXPECT_EQ(RenderDisc(parsed.options, out, err), 2);
    const QString lines = Said(err);
    std::fclose(out), std::fclose(err);
    EXPECT_TRUE(lines.contains("white.png: [xx] no registration marks found")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("empty.png: [xx] the file is empty.")) << lines.toStdString();
    const QString sheet = PdfText(dir.File("out/contact-sheet.pdf"), 1).simplified();
    for (const char* english : {"no registration marks found: print the page with them", "the file is empty."})
        EXPECT_TRUE(sheet.contains(english)) << english << " is not on: " << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("[xx]")) << sheet.toStdString();
}
