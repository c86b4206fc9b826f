#include "disc/paint/SettingsCode.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

// One copy of the code: length (10 bits, the whole copy), version (4 bits),
// the fields below, CRC-32 of all before it. Numbers are written as their
// default (2 bits), as a decimal n / 10^e (2 + 28 bits), exactly as a double
// (2 + 64) or, only when the code would not fit otherwise, as a float
// (2 + 32). The copy is printed from the first cell on and, when room is
// left, once more backwards from the last cell; every cell is whitened
// (XOR with a fixed pseudo-random stream) so that the grid is half dark
// whatever it says, and never looks like a registration mark.

namespace {

constexpr int LengthBits = 10, VersionBits = 4, CrcBits = 32;
// Version 1: one ring. Version 2 adds the first ring's place and the rings
// inside it; a page of one ring automatically placed is still printed as 1.
// Version 3 is a strip blank's page: the toy, the drum and the piece after
// version 1's fields (whose diameter places the page's marks).
constexpr unsigned OneRingVersion = 1, RingsVersion = 2, StripPieceVersion = 3;
constexpr int DecimalDigitsBits = 24, ExponentBits = 3;

enum NumberForm : unsigned { AsDefault = 0, AsDecimal = 1, AsDouble = 2, AsFloat = 3 };

// Compiles only while the settings have exactly these fields: a setting
// added to DiscSettings must be added to EachField below (at the end, with a
// new Version if pages printed before must still be read) and to this list.
[[maybe_unused]] void EveryFieldIsInTheCode(DiscSettings& s)
{
    [[maybe_unused]] auto& [diameter, slits, noSlits, slitWidth, slitLength, hole, mirror, numbers, web, marks,
                            guides, turns, turntable, toy, drum] = s;
    // A drum's strips carry no marks; only a strip blank's pages code the toy and the drum (EachStripField).
    [[maybe_unused]] auto& [drumToy, drumDiameter, drumHeight, slitHeight, drumSlitWidth, widened] = drum;
    [[maybe_unused]] auto& [onTurntable, fps, shutter, rolling, strobe, sync, duty, phase] = turntable;
}

// Every field a page carries, in code order, for the writer and the reader alike.
template <class Visitor>
void EachField(PrintedDisc& d, Visitor& v)
{
    const DiscSettings none;
    DiscSettings& s = d.settings;
    v.Number(s.diameterMm, none.diameterMm);
    v.Whole(s.slitCount, none.slitCount);
    v.Flag(s.noSlits);
    v.Number(s.slitWidthMm, none.slitWidthMm);
    v.Number(s.slitLengthMm, none.slitLengthMm);
    v.Number(s.holeMm, none.holeMm);
    v.Flag(s.mirror);
    v.Flag(s.frameNumbers);
    v.Flag(s.guideWeb);
    v.Flag(s.registrationMarks);
    v.Flag(s.drawingGuides);
    v.Number(s.turnsPerSecond, none.turnsPerSecond);
    TurntableSettings& t = s.turntable;
    v.Flag(t.onTurntable);
    v.Number(t.cameraFps, none.turntable.cameraFps);
    v.Number(t.shutterSeconds, none.turntable.shutterSeconds);
    v.Number(t.rollingShutterMs, none.turntable.rollingShutterMs);
    v.Whole(t.strobeMainsHz, none.turntable.strobeMainsHz);
    v.Flag(t.syncRing);
    v.Number(t.syncDuty, none.turntable.syncDuty);
    v.Number(t.syncPhase, none.turntable.syncPhase);
    v.Whole(d.frames, 1);
    v.Number(d.pictureAspect, 1.0);
}

// After the fields above, on a page of version 2: the first ring's place and
// the rings inside it, their count first (checked before any is read).
template <class Visitor>
void EachRingField(PrintedDisc& d, Visitor& v)
{
    v.Number(d.size.outerRadiusMm, 0.0);
    v.Number(d.size.pictureHeightMm, 0.0);
    int rings = int(d.innerRings.size());
    v.Whole(rings, 0);
    if (rings < 0 || rings > MaxPictureRings - 1) {
        v.failed = true;
        return;
    }
    d.innerRings.resize(rings);
    for (PrintedRing& ring : d.innerRings) {
        v.Whole(ring.frames, 1);
        v.Number(ring.pictureAspect, 1.0);
        v.Number(ring.size.outerRadiusMm, 0.0);
        v.Number(ring.size.pictureHeightMm, 0.0);
    }
}

// After the fields above, on a page of version 3: the toy, its drum (whose own
// toy DrumOf says from the settings') and the piece, counts checked as read.
template <class Visitor>
void EachStripField(PrintedDisc& d, Visitor& v)
{
    DiscSettings& s = d.settings;
    bool praxinoscope = s.toy == Toy::Praxinoscope;
    v.Flag(praxinoscope);
    s.toy = praxinoscope ? Toy::Praxinoscope : Toy::Zoetrope;
    ZoetropeSettings& drum = s.drum;
    const ZoetropeSettings none;
    v.Number(drum.drumDiameterMm, none.drumDiameterMm);
    v.Number(drum.drumHeightMm, none.drumHeightMm);
    v.Number(drum.slitHeightMm, none.slitHeightMm);
    v.Number(drum.slitWidthMm, none.slitWidthMm);
    v.Flag(drum.widened);
    v.Whole(d.piece, 1);
    v.Whole(d.pieces, 1);
    if (d.pieces < 1 || d.pieces > MaxDiscFrames || d.piece < 1 || d.piece > d.pieces)
        v.failed = true;
}

unsigned VersionFor(const PrintedDisc& d)
{
    if (d.IsStripPiece())
        return StripPieceVersion;
    return d.innerRings.isEmpty() && d.size.IsAutomatic() ? OneRingVersion : RingsVersion;
}

constexpr std::array<double, 8> PowersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};

quint32 Crc32(const QList<bool>& bits, qsizetype count)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < count; ++i) {
        const bool top = (crc & 1u) != bits[i];
        crc >>= 1;
        if (top)
            crc ^= 0xEDB88320u;
    }
    return ~crc;
}

class Writer {
public:
    explicit Writer(bool floatsAllowed) : floats(floatsAllowed) {}
    QList<bool> bits;
    bool failed = false; // the same rules as reading: more rings than a disc holds

    void Put(quint64 value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bits << bool((value >> i) & 1u);
    }
    void Flag(bool& value) { Put(value, 1); }
    void Whole(int& value, int fallback)
    {
        double asNumber = value;
        Number(asNumber, fallback);
    }
    void Number(double& value, double fallback)
    {
        if (value == fallback && std::signbit(value) == std::signbit(fallback))
            return Put(AsDefault, 2);
        const double size = std::fabs(value);
        for (int e = 0; e < int(PowersOfTen.size()); ++e) {
            const double n = std::round(size * PowersOfTen[e]);
            if (n < double(1 << DecimalDigitsBits) && n / PowersOfTen[e] == size) {
                Put(AsDecimal, 2);
                Put(std::signbit(value), 1);
                Put(quint64(n), DecimalDigitsBits);
                return Put(unsigned(e), ExponentBits);
            }
        }
        if (floats) {
            Put(AsFloat, 2);
            return Put(std::bit_cast<quint32>(float(value)), 32);
        }
        Put(AsDouble, 2);
        Put(std::bit_cast<quint64>(value), 64);
    }

private:
    bool floats;
};

class Reader {
public:
    Reader(const QList<bool>& bits, qsizetype end) : bits(bits), end(end) {}
    qsizetype at = 0;
    bool failed = false;

    quint64 Take(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= end) {
                failed = true;
                return 0;
            }
            value = value << 1 | quint64(bits[at++]);
        }
        return value;
    }
    void Flag(bool& value) { value = Take(1); }
    void Whole(int& value, int fallback)
    {
        double number = fallback;
        Number(number, fallback);
        if (number != std::floor(number) || std::fabs(number) > 1e6)
            failed = true;
        else
            value = int(number);
    }
    void Number(double& value, double fallback)
    {
        switch (Take(2)) {
        case AsDefault:
            value = fallback;
            break;
        case AsDecimal: {
            const bool negative = Take(1);
            const double n = double(Take(DecimalDigitsBits));
            const unsigned e = unsigned(Take(ExponentBits));
            value = (negative ? -n : n) / PowersOfTen[e];
            break;
        }
        case AsDouble:
            value = std::bit_cast<double>(Take(64));
            break;
        default:
            value = std::bit_cast<float>(quint32(Take(32)));
            break;
        }
        if (!std::isfinite(value))
            failed = true;
    }

private:
    const QList<bool>& bits;
    qsizetype end;
};

QList<bool> OneCopy(PrintedDisc disc, bool floats)
{
    Writer fields(floats);
    fields.Put(0, LengthBits); // filled in below
    const unsigned version = VersionFor(disc);
    fields.Put(version, VersionBits);
    EachField(disc, fields);
    if (version == RingsVersion)
        EachRingField(disc, fields);
    if (version == StripPieceVersion)
        EachStripField(disc, fields);
    const qsizetype length = fields.bits.size() + CrcBits;
    for (int i = 0; i < LengthBits; ++i)
        fields.bits[i] = (length >> (LengthBits - 1 - i)) & 1;
    fields.Put(Crc32(fields.bits, fields.bits.size()), CrcBits);
    return fields.bits;
}

// The same stream for every page: cells XOR this.
QList<bool> Whitening(int count)
{
    QList<bool> mask;
    quint32 state = 0x2545F491u;
    for (int i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        mask << bool(state & 1u);
    }
    return mask;
}

std::optional<PrintedDisc> ReadCopy(const QList<bool>& copy)
{
    Reader header(copy, copy.size());
    const qsizetype length = qsizetype(header.Take(LengthBits));
    if (length < LengthBits + VersionBits + CrcBits || length > copy.size())
        return std::nullopt;
    Reader crc(copy, length);
    crc.at = length - CrcBits;
    if (crc.Take(CrcBits) != Crc32(copy, length - CrcBits))
        return std::nullopt;
    Reader fields(copy, length - CrcBits);
    fields.at = LengthBits;
    const auto version = fields.Take(VersionBits);
    if (version != OneRingVersion && version != RingsVersion && version != StripPieceVersion)
        return std::nullopt;
    PrintedDisc disc;
    EachField(disc, fields);
    if (version == RingsVersion)
        EachRingField(disc, fields);
    if (version == StripPieceVersion)
        EachStripField(disc, fields);
    if (fields.failed || fields.at != length - CrcBits)
        return std::nullopt;
    return disc;
}

} // namespace

int SettingsCodeCapacity()
{
    return CodeColumns * CodeRows;
}

bool SettingsCodeFits(const PrintedDisc& disc)
{
    return OneCopy(disc, true).size() <= SettingsCodeCapacity();
}

QList<bool> SettingsCodeBits(const PrintedDisc& disc)
{
    const int capacity = SettingsCodeCapacity();
    QList<bool> copy = OneCopy(disc, false);
    if (copy.size() > capacity)
        copy = OneCopy(disc, true);
    QList<bool> cells(capacity, false);
    for (qsizetype i = 0; i < copy.size() && i < capacity; ++i)
        cells[i] = copy[i];
    if (2 * copy.size() <= capacity)
        for (qsizetype i = 0; i < copy.size(); ++i)
            cells[capacity - 1 - i] = copy[i];
    const QList<bool> mask = Whitening(capacity);
    for (int i = 0; i < capacity; ++i)
        cells[i] = cells[i] != mask[i];
    return cells;
}

std::optional<PrintedDisc> ReadSettingsCode(const QList<bool>& bits)
{
    const int capacity = SettingsCodeCapacity();
    if (bits.size() != capacity)
        return std::nullopt;
    const QList<bool> mask = Whitening(capacity);
    QList<bool> forward(capacity), backward(capacity);
    for (int i = 0; i < capacity; ++i) {
        forward[i] = bits[i] != mask[i];
        backward[i] = bits[capacity - 1 - i] != mask[capacity - 1 - i];
    }
    if (auto disc = ReadCopy(forward))
        return disc;
    return ReadCopy(backward);
}
