// Save: the BMP file read back, named after the frame count, written safely.
#include "tests/support/DialogWatcher.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempDir.h"
#include "tests/ui/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRadioButton>

namespace {

// The window with a temporary current directory, where the program's relative file names land. As
// a member, the directory is made after the base window and removed before it.
struct Save : Window {
    CurrentTempDir dir;

    void Choose(int item)
    {
        form.RadioGroup1->SetItemIndex(item);
    }
    QImage Read(const char* name)
    {
        QImageReader reader(dir.File(name), "bmp");
        // QImage's == also compares formats, so the 24-bit picture is converted before it meets
        // the reference. A file that cannot be read gives a null image, which fails the size
        // checks.
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

TEST_F(Save, Frame12At640x480IsTheWorkedExample)
{
    QTest::mouseClick(form.Button2->Widget(), Qt::LeftButton);
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"});
    const QByteArray bytes = ReadAll(dir.File("Frame12.BMP"));
    // 54 bytes of headers, then the pixels. A row takes 640 * 3 = 1920 bytes, already a multiple
    // of 4, so BMP adds no padding.
    ASSERT_EQ(bytes.size(), 54 + 640 * 480 * 3);
    EXPECT_EQ(bytes[28], 24) << "24 bits per pixel";
    const QImage image = Read("Frame12.BMP");
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image, Reference(640, 480, 12));
    EXPECT_EQ(CountGreys(image), 0);
    // The outer ring from column 80 to 559, touching rows 0 and 479.
    EXPECT_TRUE(IsBlack(image, 80, 240));
    EXPECT_FALSE(IsBlack(image, 79, 240));
    EXPECT_TRUE(IsBlack(image, 559, 240));
    EXPECT_FALSE(IsBlack(image, 560, 240));
    EXPECT_TRUE(IsBlack(image, 320, 0) && IsBlack(image, 320, 479));
    // 3780 pixels per metre is 96 dpi: 3780 * 0.0254 = 96.01.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
}

TEST_F(Save, EverySizeChoiceGivesItsSizeAndTheSameNameIsReplaced)
{
    Type("36");
    const QSize sizes[] = {{640, 480}, {800, 600}, {1280, 960}, {1600, 1200}};
    for (int item = 0; item < 4; ++item) {
        Choose(item);
        form.Button2->Click();
        const QImage image = Read("Frame36.BMP");
        EXPECT_EQ(image.size(), sizes[item]);
        EXPECT_EQ(image, Reference(sizes[item].width(), sizes[item].height(), 36));
    }
    // Four saves leave one entry. Entries also lists hidden files, so a leftover temporary file
    // would show.
    EXPECT_EQ(dir.Entries(), QStringList{"Frame36.BMP"});
}

TEST_F(Save, TheNameFollowsWhatTheControlReadsNow)
{
    // Empty text reads as 9, while "0" is taken as it stands. The listing is sorted by name, so
    // Frame0 comes first though it is saved last.
    Type("");
    form.Button2->Click();
    Type("0");
    form.Button2->Click();
    EXPECT_EQ(dir.Entries(), (QStringList{"Frame0.BMP", "Frame9.BMP"}));
    EXPECT_EQ(Read("Frame0.BMP"), Reference(640, 480, 0)) << "rings only";
    EXPECT_EQ(Read("Frame9.BMP"), Reference(640, 480, 9));
}

TEST_F(Save, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    DialogWatcher watcher;
    // A directory takes the name that the starting count of 12 would use.
    QDir().mkdir("Frame12.BMP");
    form.Button2->Click();
    EXPECT_EQ(watcher.Text, "Cannot create file \"Frame12.BMP\". A directory of that name is in the way.");

    Type("13");
    WriteAll(dir.File("Frame13.BMP"), "old picture");
    // Without write permission on the folder no file can be created or replaced in it, though the
    // old picture stays readable.
    QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    {
        // Root would pass the permission check, so only the click runs as nobody; the block ends
        // before the files are read back.
        AsNobody nobody;
        form.Button2->Click();
    }
    EXPECT_EQ(watcher.Seen, 2);
    EXPECT_EQ(watcher.Text, "Cannot create file \"Frame13.BMP\". Permission denied.");
    EXPECT_EQ(ReadAll(dir.File("Frame13.BMP")), "old picture");
    EXPECT_EQ(dir.Entries(), (QStringList{"Frame12.BMP", "Frame13.BMP"}));

    // The window stays usable: the next change previews as usual.
    QTest::keyClick(edit(), Qt::Key_Up);
    // 13 was typed above, so Up gives 14.
    EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 14));
}
