// Design files: what is written reads back the same; every kind of damage is named.
#include "disc/design/DiscProblem.h"
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/RingGeometry.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscFile.h"
#include "platform/SysUtils.h"
#include "tests/support/Animations.h"
#include "tests/support/CraftedCode.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QDir>
#include <QJsonArray>
#include <QMap>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Checks design files in two ways: a design written by WriteDiscFile must read back equal, and a
// hand-made archive with one thing wrong must be refused with an exact message. Sample and
// ThreeRings supply designs for the round trips. For the refusals, GoodJson and With make the
// JSON, Zip packs it with a frame, and ErrorOf turns the decoder's exception into text to compare.
// Several tests end by decoding their unaltered fixture, which shows that the refusals come from
// the one change made. DesignJsonOf opens a written file without the reader under test, to see
// which version and keys it holds.
DiscDesign Sample()
{
    DiscDesign design;
    design.settings.diameterMm = 150.5;
    design.settings.slitCount = 13;
    design.settings.holeMm = 4;
    design.settings.mirror = true;
    design.settings.turnsPerSecond = 0.75;
    // QImage equality compares the pixel format too, so the frames are put here in the format they
    // are expected back in. Without the conversion, equal pixels could still compare as different.
    for (const QImage& frame : BouncingBall(12, QSize(48, 64), true))
        design.frames << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return design;
}

// A zip of the given entries, in order, as a design file would be made by hand.
QByteArray Zip(const QList<std::pair<const char*, QByteArray>>& entries)
{
    // The archive lives only as long as this directory object, so its bytes are read into memory
    // before the function returns.
    CurrentTempDir dir;
    int error = 0;
    zip_t* archive = zip_open(dir.File("made.zip").toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The last 0 leaves the buffer with the caller, and libzip reads it only when the archive is
    // closed. The entries must therefore stay alive and unchanged until zip_close, which the
    // reference parameter ensures.
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name, zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0), 0);
    // Closing is what writes the archive to disk, so the file can be read only after this.
    zip_close(archive);
    return ReadAll(dir.File("made.zip"));
}

QByteArray Json(QJsonObject design)
{
    return QJsonDocument(design).toJson();
}

// The smallest design that is accepted: version 1, one frame and null for the lengths and slit
// count not given. Version 1 needs no "discFrames", but a test that raises the version to 3 or 4
// must add it, or the missing count is reported instead of the fault it is after.
QJsonObject GoodJson()
{
    return QJsonDocument::fromJson(R"({"format": "tessaline-disc", "version": 1,
        "settings": {"diameterMm": 180, "slits": null, "slitWidthMm": null, "slitLengthMm": null,
                     "holeMm": 7, "mirror": false, "frameNumbers": false, "guideWeb": false,
                     "turnsPerSecond": 1.5},
        "frames": ["frames/001.png"]})").object();
}

QByteArray Png(const QImage& picture)
{
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the picture is encoded without a file on disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return bytes;
}

// The PNG bytes of a single ball frame. The file's extension is what makes QImage::save choose
// PNG.
QByteArray Frame()
{
    CurrentTempDir dir;
    BouncingBall(1)[0].save(dir.File("f.png"));
    return ReadAll(dir.File("f.png"));
}

// Gives the refusal as text, or "no error" when the bytes decode. Only DiscFileError is caught, so
// an exception of another type fails the test rather than passing for a refusal. The name given
// here is the prefix that the expected messages start with.
std::string ErrorOf(const QByteArray& bytes)
{
    try {
        DecodeDiscFile(bytes, QStringLiteral("disc.tessaline"));
    } catch (const DiscFileError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

QJsonObject With(const char* key, const QJsonValue& value)
{
    // toObject() returns a copy, so the changed settings have to be stored back into the design
    // below; changing the copy alone would leave the good value in place.
    QJsonObject json = GoodJson(), settings = json["settings"].toObject();
    settings[key] = value;
    json["settings"] = settings;
    return json;
}

} // namespace

TEST(DiscFile, WhatIsWrittenReadsBackTheSame)
{
    CurrentTempDir dir;
    const DiscDesign design = Sample();
    // The relative name lands in the temporary directory, which is why the same file is found
    // through dir.File below.
    WriteDiscFile("disc.tessaline", design);
    const DiscDesign back = ReadDiscFile("disc.tessaline");
    EXPECT_TRUE(back.settings == design.settings);
    ASSERT_EQ(back.FrameCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(back.frames[i], design.frames[i]) << "frame " << i;
    // A zip's first local header has 30 fixed bytes, followed by the entry's name. The 8
    // characters from offset 30 are therefore the whole name "mimetype", which shows that this
    // entry was written first.
    EXPECT_EQ(ReadAll(dir.File("disc.tessaline")).mid(30, 8), "mimetype") << "the first entry, for file(1)";
}

TEST(DiscFile, TheSequenceTravelsWithTheDesignSoItResamplesAsBefore)
{
    CurrentTempDir dir;
    WriteGif("ball.gif", BouncingBall(40));
    ImportRequest request;
    request.paths = {"ball.gif"};
    // Five of forty frames are taken at k * 40 / 5, which gives 0, 8, 16, 24 and 32. The whole
    // sequence is kept beside them, so a later change of count does not have to start from these
    // five.
    request.frames = 5;
    request.keepSequence = true;
    const ImportedFrames imported = ImportFrames(request);
    DiscDesign design;
    design.frames = imported.frames;
    design.sequence = imported.sequence;
    WriteDiscFile("five.tessaline", design);

    const DiscDesign back = ReadDiscFile("five.tessaline");
    EXPECT_EQ(back.FrameCount(), 5);
    EXPECT_EQ(back.sequence.Count(), 40);
    // The balls carry their frame numbers, so this checks which frames were chosen and not just
    // how many. For twelve, k * 40 / 12 is rounded down: k = 2 gives 6.67 and so frame 6, k = 11
    // gives 36.67 and so frame 36.
    EXPECT_EQ(FrameNumbersIn(back.frames), (QList<int>{0, 8, 16, 24, 32}));
    // Set back to twelve, it shows twelve different frames, not five repeated.
    EXPECT_EQ(FrameNumbersIn(DiscFrames(back.sequence, 12, "five.tessaline")),
              (QList<int>{0, 3, 6, 10, 13, 16, 20, 23, 26, 30, 33, 36}));
}

TEST(DiscFile, ADamagedOrForeignFileIsRefusedByName)
{
    const QByteArray frame = Frame(), mime = DiscFileMimeType;
    // Packs the given JSON with a correct mimetype and one good frame, so that whatever is refused
    // lies in the JSON.
    const auto file = [&](const QJsonObject& json) {
        return Zip({{"mimetype", mime}, {"design.json", Json(json)}, {"frames/001.png", frame}});
    };
    QJsonObject newer = GoodJson();
    newer["version"] = 5;
    // Version 2 has to say "discFrames"; the same JSON passes as version 1.
    QJsonObject noCount = GoodJson();
    noCount["version"] = 2;
    QJsonObject twice = GoodJson();
    twice["frames"] = QJsonArray{"frames/001.png", "frames/001.png"};
    // One bit a pixel keeps this picture to about 2 MB in memory, although its sides are far over
    // the limit of 1024.
    QImage tooLarge(4000, 4000, QImage::Format_Mono);
    tooLarge.fill(0);
    QJsonObject foreign = GoodJson();
    foreign["format"] = "something-else";
    // The second frame is listed but not packed, so it is the archive that falls short of the
    // list.
    QJsonObject twoFrames = GoodJson();
    twoFrames["frames"] = QJsonArray{"frames/001.png", "frames/002.png"};
    // Some cases differ only in how far decoding gets. A hole of 150 mm is within the key's range
    // of 0 to 2000, so it is refused later, by the disc's geometry. A frame that lacks its last 40
    // bytes still looks like a PNG and is called damaged, while "not a png" is refused as no
    // picture at all.
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"just text", "disc.tessaline: not a Tessaline design file (Not a zip archive)."},
        {Zip({{"mimetype", "text/plain"}}), "disc.tessaline: not a Tessaline design file."},
        {Zip({{"mimetype", mime}}), "disc.tessaline: \"design.json\" is missing from the design file."},
        {Zip({{"mimetype", mime}, {"design.json", "{ not json"}}),
         "disc.tessaline: the design is damaged (unterminated object)."},
        {file(newer), "disc.tessaline: made by a newer Tessaline (design version 5; this one reads up to 4)."},
        {file(noCount), "disc.tessaline: the design is damaged: \"discFrames\" must be a whole number from 1 to 360."},
        {file(twice), "disc.tessaline: frame \"frames/001.png\" is listed twice."},
        {Zip({{"mimetype", mime}, {"design.json", Json(GoodJson())}, {"frames/001.png", Png(tooLarge)}}),
         "disc.tessaline: frame \"frames/001.png\" is not a PNG picture of at most 1024 pixels a side."},
        {Zip({{"mimetype", mime}, {"design.json", Json(GoodJson())}, {"frames/001.png", frame.left(frame.size() - 40)}}),
         "disc.tessaline: frame 1 is damaged (Unable to read image data)."},
        {file(foreign), "disc.tessaline: not a Tessaline design file."},
        {file(With("diameterMm", "big")), "disc.tessaline: the design is damaged: \"diameterMm\" must be a number."},
        {file(With("diameterMm", -5)), "disc.tessaline: the design is damaged: \"diameterMm\" must be from 20 to 2000, not -5."},
        {file(With("holeMm", 1e308)), "disc.tessaline: the design is damaged: \"holeMm\" must be from 0 to 2000, not 1e+308."},
        {file(With("slits", 12.5)), "disc.tessaline: the design is damaged: \"slits\" must be a whole number."},
        {file(With("mirror", 1)), "disc.tessaline: the design is damaged: \"mirror\" must be true or false."},
        {file(With("holeMm", 150)),
         "disc.tessaline: A hole of 150.0 mm is bigger than the picture band allows: at most 106.2 mm with slits of 22.5 mm."},
        {file(twoFrames), "disc.tessaline: \"frames/002.png\" is missing from the design file."},
        {Zip({{"mimetype", mime}, {"design.json", Json(GoodJson())}, {"frames/001.png", "not a png"}}),
         "disc.tessaline: frame \"frames/001.png\" is not a PNG picture of at most 1024 pixels a side."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.bytes), c.error);
    EXPECT_EQ(ErrorOf(file(GoodJson())), "no error") << "the fixture itself is good";
    // A design file cut short (a download or a copy that stopped) is ours, damaged.
    const QByteArray good = file(GoodJson());
    // A zip's directory is at its end, so each of these cuts loses it. Even 40 bytes hold the
    // 30-byte header and the 8 letters of "mimetype", enough to tell the file from the plain text
    // above, which gets a different message.
    for (const qsizetype kept : {good.size() / 2, good.size() - 10, qsizetype(40)})
        EXPECT_EQ(ErrorOf(good.left(kept)), "disc.tessaline: the design file is damaged or cut short (Not a zip archive).")
            << kept << " bytes kept";
}

// The settings a crafted scan's code carries, written into a design file
// instead: refused by the file's own key, before its frame is read (a frame that
// would not decode, so that a refusal after the decoding would name the frame).
TEST(DiscFile, SettingsOutOfRangeAreRefusedBeforeAnyFrameIsDecoded)
{
    // Crafted codes are named by the scan code's words and the file's messages by JSON keys; this
    // maps one to the other. A new crafted setting needs an entry here, or the assertion in the
    // loop stops the test.
    const QMap<QString, QString> keyOf = {
        {"hole", "holeMm"}, {"slits", "slits"}, {"slit-width", "slitWidthMm"}, {"slit-length", "slitLengthMm"},
        {"turns", "turnsPerSecond"}, {"camera", "cameraFps"}, {"shutter", "shutterSeconds"},
        {"readout", "rollingShutterMs"}, {"strobe", "strobeMainsHz"}, {"sync", "syncDuty"}};
    // A PNG signature with no picture after it, so this frame is certain to be refused if decoding
    // reaches it.
    const QByteArray undecodable = "\x89PNG\r\n\x1a\nnot a picture", mime = DiscFileMimeType;
    // With good settings the error names the frame. An error that names a setting, in the loop
    // below, therefore shows that the settings were checked first.
    ASSERT_EQ(ErrorOf(Zip({{"mimetype", mime}, {"design.json", Json(GoodJson())}, {"frames/001.png", undecodable}})),
              "disc.tessaline: frame \"frames/001.png\" is not a PNG picture of at most 1024 pixels a side.")
        << "the frame does not decode";
    int refused = 0;
    for (const CraftedCode& c : CraftedCodes()) {
        if (c.said.settings == DiscSettings{})
            continue; // the frame count and the pictures' aspect are the file's own frames
        SCOPED_TRACE(c.name);
        QJsonObject json = GoodJson();
        QJsonObject settings = SettingsToJson(c.said.settings);
        // Written as they are: the writer keeps lengths below 0 out, a file need not.
        settings["slitWidthMm"] = c.said.settings.slitWidthMm == 0 ? QJsonValue() : c.said.settings.slitWidthMm;
        settings["slitLengthMm"] = c.said.settings.slitLengthMm == 0 ? QJsonValue() : c.said.settings.slitLengthMm;
        json["settings"] = settings;
        const std::string error =
            ErrorOf(Zip({{"mimetype", mime}, {"design.json", Json(json)}, {"frames/001.png", undecodable}}));
        ASSERT_TRUE(keyOf.contains(c.name)) << "which key of the file carries this code's value?";
        // Only the start of the message is compared, up to "must", because the rest depends on the
        // setting and its range.
        const std::string refusal = "disc.tessaline: the design is damaged: \"" + keyOf[c.name].toStdString() + "\" must ";
        EXPECT_TRUE(error.starts_with(refusal)) << error;
        ++refused;
    }
    // Guards against a loop that passes because it tried too little: a setting dropped from the
    // crafted codes leaves the count short of the map's size.
    EXPECT_EQ(refused, keyOf.size()) << "every crafted value was tried";
}

TEST(DiscFile, AFileThatCannotBeWrittenLeavesTheOldOne)
{
    CurrentTempDir dir;
    WriteAll(dir.File("old.tessaline"), "old");
    // A directory that already has the target's name makes the write fail without relying on file
    // permissions.
    QDir().mkdir("in-the-way.tessaline");
    EXPECT_THROW(WriteDiscFile("in-the-way.tessaline", Sample()), EFCreateError);
    try {
        ReadDiscFile("missing.tessaline");
        // Reached only if reading a missing file throws nothing, which would otherwise pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const DiscFileError& error) {
        EXPECT_EQ(error.Message, "missing.tessaline: No such file or directory.");
    }
}

namespace {

// A disc of three rings: the sample's twelve, nine given a radius and height, and six placed automatically.
DiscDesign ThreeRings()
{
    DiscDesign design = Sample();
    // The disc is made wider than the sample's 150.5 mm so that three rings fit; the test that
    // uses this design asserts as much before writing it.
    design.settings.diameterMm = 302;
    design.size.pictureHeightMm = 30;
    QList<QImage> nine, six;
    for (const QImage& frame : BouncingBall(9, QSize(40, 40), true))
        nine << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QImage& frame : BouncingBall(6, QSize(30, 20), true))
        six << frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    design.innerRings << InnerRing{nine, {}, {70, 22.5}} << InnerRing{six, {}, {}};
    return design;
}

// The design.json inside a design file's bytes.
QJsonObject DesignJsonOf(const QByteArray& bytes)
{
    CurrentTempDir dir;
    QFile file(dir.File("read.zip"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Closing flushes the bytes to disk before libzip opens the same path.
    file.close();
    int error = 0;
    zip_t* archive = zip_open(qPrintable(dir.File("read.zip")), ZIP_RDONLY, &error);
    zip_file_t* entry = archive ? zip_fopen(archive, "design.json", 0) : nullptr;
    // Room for 65536 bytes of JSON. A longer design would be cut off here, fail to parse and come
    // back as an empty object.
    QByteArray json(1 << 16, '\0');
    const zip_int64_t read = entry ? zip_fread(entry, json.data(), json.size()) : -1;
    if (entry)
        zip_fclose(entry);
    if (archive)
        zip_discard(archive);
    // If the archive or its entry did not open, the count is -1 and is raised to 0. The result is
    // then an empty object, whose version reads as 0, so a comparison with a real version fails
    // instead of crashing.
    return QJsonDocument::fromJson(json.left(std::max<zip_int64_t>(read, 0))).object();
}

} // namespace

TEST(DiscFile, RingsReadBackWithTheirFramesAndSizes)
{
    CurrentTempDir dir;
    const DiscDesign design = ThreeRings();
    // An impossible design would be refused on reading, so its validity is settled first and a
    // later failure points at the file format.
    ASSERT_TRUE(RingsProblem(design).isEmpty()) << qPrintable(RingsProblem(design));
    WriteDiscFile("rings.tessaline", design);
    // Inner rings raise the version to 3, while the one-ring design below stays at 2.
    EXPECT_EQ(DesignJsonOf(ReadAll(dir.File("rings.tessaline")))["version"].toInt(), 3);
    const DiscDesign back = ReadDiscFile("rings.tessaline");
    ASSERT_EQ(back.RingCount(), 3);
    EXPECT_EQ(back.size, design.size);
    EXPECT_EQ(back.frames, design.frames);
    // The first ring is the design's own frames, so innerRings[0] is ring 2; hence the + 2 in the
    // messages.
    for (int ring = 0; ring < 2; ++ring) {
        EXPECT_EQ(back.innerRings[ring].size, design.innerRings[ring].size) << "ring " << ring + 2;
        EXPECT_EQ(back.innerRings[ring].frames, design.innerRings[ring].frames) << "ring " << ring + 2;
    }
    // A one-ring design is written as it always was, so earlier versions still open it.
    WriteDiscFile("one.tessaline", Sample());
    const QJsonObject one = DesignJsonOf(ReadAll(dir.File("one.tessaline")));
    EXPECT_EQ(one["version"].toInt(), 2);
    EXPECT_FALSE(one.contains("rings"));
    EXPECT_EQ(ReadDiscFile("one.tessaline").RingCount(), 1);
}

TEST(DiscFile, DamagedOrImpossibleRingsAreRefusedByName)
{
    const QByteArray frame = Frame(), mime = DiscFileMimeType;
    // The archive holds both pictures whatever the JSON lists, so a ring's frame is missing only
    // when its list names another file.
    const auto file = [&](const QJsonValue& rings) {
        QJsonObject json = GoodJson();
        json["version"] = 3;
        json["discFrames"] = 1;
        json["rings"] = rings;
        return Zip({{"mimetype", mime}, {"design.json", Json(json)}, {"frames/001.png", frame},
                    {"rings/2/001.png", frame}});
    };
    // The defaults make a ring that is accepted at a radius of 20, so each case need change only
    // the radius or the frame list.
    const auto ring = [](const QJsonValue& radius, const QJsonValue& frames = QJsonArray{"rings/2/001.png"}) {
        return QJsonObject{{"frames", frames}, {"discFrames", 1}, {"outerRadiusMm", radius}, {"pictureHeightMm", 0}};
    };
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {file("three"), "disc.tessaline: the design is damaged: \"rings\" must list at most 7 rings inside the first."},
        {file(QJsonArray{1}), "disc.tessaline: the design is damaged: a ring holds no object."},
        {file(QJsonArray{ring(-3)}), "disc.tessaline: the design is damaged: a ring's \"outerRadiusMm\" must be 0 to 2000 mm."},
        {file(QJsonArray{ring(20, QJsonArray{"frames/001.png"})}), "disc.tessaline: frame \"frames/001.png\" is listed twice."},
        {file(QJsonArray{ring(20, QJsonArray{"rings/2/002.png"})}),
         "disc.tessaline: \"rings/2/002.png\" is missing from the design file."},
        {file(QJsonArray{ring(60)}), "disc.tessaline: Ring 2 (out to 60.0 mm) overlaps ring 1, whose pictures reach in to "},
        {file(QJsonArray(QJsonArray{ring(0), ring(0), ring(0), ring(0), ring(0), ring(0), ring(0), ring(0)})),
         "disc.tessaline: the design is damaged: \"rings\" must list at most 7 rings inside the first."},
    };
    // Expected texts are compared as prefixes, because the overlap message goes on with a computed
    // radius that the table leaves out. A radius of 60 is within 0 to 2000, so it passes the range
    // check and is refused for meeting ring 1.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.bytes).substr(0, std::strlen(c.error)), c.error);
    EXPECT_EQ(ErrorOf(file(QJsonArray{ring(20)})), "no error") << "the fixture itself is good";
}

TEST(DiscFile, AToyAndItsDrumReadBackAsVersionFour)
{
    CurrentTempDir dir;
    DiscDesign design = Sample();
    design.settings.slitCount = 0;
    design.settings.toy = Toy::Praxinoscope;
    design.settings.drum.drumDiameterMm = 240.5;
    design.settings.drum.drumHeightMm = 55;
    design.settings.drum.slitWidthMm = 3.5;
    design.settings.drum.widened = true;
    // The reader refuses impossible designs, so this shows first that the toy and its twelve
    // frames go together.
    ASSERT_TRUE(DiscProblem(design.settings, design.FrameCount()).isEmpty());
    WriteDiscFile("toy.tessaline", design);
    const QJsonObject json = DesignJsonOf(ReadAll(dir.File("toy.tessaline")));
    EXPECT_EQ(json["version"].toInt(), 4);
    EXPECT_EQ(json["settings"].toObject()["toy"].toString(), "praxinoscope");
    EXPECT_TRUE(json["settings"].toObject()["drum"].toObject()["slitHeightMm"].isNull()) << "automatic";
    const DiscDesign back = ReadDiscFile("toy.tessaline");
    // Comparing the whole settings covers the drum's diameter, height, slit width and widening in
    // one step.
    EXPECT_EQ(back.settings, design.settings);
    EXPECT_EQ(DrumOf(back.settings).toy, DrumToy::Praxinoscope);
    // Back to a disc, the file is the disc's own again, so older readers still open it.
    design.settings.toy = Toy::Disc;
    design.settings.drum = ZoetropeSettings();
    DiscDesign disc = Sample();
    disc.settings.slitCount = 0;
    // Parsed objects are compared, not bytes, so the zip's own details do not matter. The other
    // design was never a toy, so a trace of the drum left in the file would make the two differ.
    EXPECT_EQ(DesignJsonOf(EncodeDiscFile(design)), DesignJsonOf(EncodeDiscFile(disc)));
    EXPECT_EQ(DesignJsonOf(EncodeDiscFile(design))["version"].toInt(), 2);
    EXPECT_FALSE(DesignJsonOf(EncodeDiscFile(design))["settings"].toObject().contains("drum"));
}

TEST(DiscFile, DamagedOrImpossibleToysAreRefusedByName)
{
    const QByteArray frame = Frame(), mime = DiscFileMimeType;
    // Both pictures are always packed, but the second ring is listed only on request, for the case
    // that a strip holds just one ring.
    const auto file = [&](const QJsonValue& toy, const QJsonValue& drum, bool ring = false) {
        QJsonObject json = GoodJson();
        json["version"] = 4;
        json["discFrames"] = 1;
        QJsonObject settings = json["settings"].toObject();
        settings["toy"] = toy;
        settings["drum"] = drum;
        json["settings"] = settings;
        if (ring)
            json["rings"] = QJsonArray{QJsonObject{{"frames", QJsonArray{"rings/2/001.png"}}, {"discFrames", 1}}};
        return Zip({{"mimetype", mime}, {"design.json", Json(json)}, {"frames/001.png", frame},
                    {"rings/2/001.png", frame}});
    };
    // A drum that is accepted for a zoetrope. The praxinoscope case reuses it, so what is refused
    // there is the single frame, fewer than the 3 its mirrors need.
    const QJsonObject drum{{"diameterMm", 60}, {"heightMm", QJsonValue::Null}};
    // The drum's "diameterMm" has its own range, 50 to 1000, not the disc's 20 to 2000. The value
    // 20 would pass as a disc and is refused here.
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {file("kaleidoscope", drum), "disc.tessaline: the design is damaged: \"toy\" must be \"disc\", \"zoetrope\" or "
                                     "\"praxinoscope\"."},
        {file("zoetrope", 7), "disc.tessaline: the design is damaged: \"drum\" must be an object."},
        {file("zoetrope", QJsonObject{{"diameterMm", 20}}),
         "disc.tessaline: the design is damaged: \"diameterMm\" must be a length from 50 to 1000 mm."},
        {file("zoetrope", QJsonObject{{"diameterMm", 200}, {"widened", "yes"}}),
         "disc.tessaline: the design is damaged: \"widened\" must be true or false."},
        {file("praxinoscope", drum), "disc.tessaline: A praxinoscope's mirrors make a prism: give 3 frames or more."},
        {file("zoetrope", QJsonObject{{"diameterMm", 200}}, true),
         "disc.tessaline: A zoetrope's strip holds one ring of pictures, not 2: remove the rings inside the first, "
         "or make a disc."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.bytes), c.error);
    EXPECT_EQ(ErrorOf(file("zoetrope", drum)), "no error") << "the fixture itself is good";
}
