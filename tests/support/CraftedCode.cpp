/*
 * Makes discs that each carry one impossible setting, paints their settings code onto a printed
 * page, and builds the refusal expected for them. The refusal text comes from PrintedDiscProblem
 * itself, so it follows that function's wording.
 */
#include "tests/support/CraftedCode.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/PrintedDiscRules.h"

#include <QPainter>

// `printed` decides where the cells lie and `said` only which are black, so absurd values in
// `said` cannot move the code off its place.
QImage WithSettingsCode(const PrintedPage& page, const DiscSettings& printed, const PrintedDisc& said)
{
    // QImage copies on write, so painting leaves the caller's page as it was.
    QImage image = page.image;
    QPainter painter(&image);
    painter.setTransform(page.discToPage);
    // Only set bits are painted below, so the old code's black cells must go first.
    painter.fillRect(SettingsCodeRect(printed), Qt::white);
    const QList<bool> bits = SettingsCodeBits(said);
    const double half = CodeCellMm / 2;
    for (int i = 0; i < bits.size(); ++i)
        if (bits[i])
            painter.fillRect(QRectF(CodeCellCentre(printed, i) - QPointF(half, half), QSizeF(CodeCellMm, CodeCellMm)),
                             Qt::black);
    return image;
}

QList<CraftedCode> CraftedCodes()
{
    const PrintedDisc good{DiscSettings{}, 12, 1, {}, {}};
    // Changes a fresh copy of `good` each time, so an entry differs from it only in the field it
    // names.
    const auto with = [&](auto change) {
        PrintedDisc d = good;
        change(d);
        return d;
    };
    return {
        {"hole", with([](PrintedDisc& d) { d.settings.holeMm = -1'000'000; }), "hole"},
        {"slits", with([](PrintedDisc& d) { d.settings.slitCount = 1'000'000; }), "slits"},
        {"frames", with([](PrintedDisc& d) { d.frames = 100'000; }), "frames"},
        {"slit-width", with([](PrintedDisc& d) { d.settings.slitWidthMm = 1'000'000; }), "Slits of"},
        {"slit-length", with([](PrintedDisc& d) { d.settings.slitLengthMm = -3; }), "slit length"},
        {"turns", with([](PrintedDisc& d) { d.settings.turnsPerSecond = 0; }), "turns"},
        {"camera", with([](PrintedDisc& d) { d.settings.turntable.cameraFps = 0; }), "camera"},
        {"shutter", with([](PrintedDisc& d) { d.settings.turntable.shutterSeconds = 0; }), "shutter"},
        {"readout", with([](PrintedDisc& d) { d.settings.turntable.rollingShutterMs = 1e9; }), "reads out"},
        {"strobe", with([](PrintedDisc& d) { d.settings.turntable.strobeMainsHz = 55; }), "strobe"},
        {"sync", with([](PrintedDisc& d) { d.settings.turntable.syncDuty = 0; }), "sync mark"},
        {"aspect", with([](PrintedDisc& d) { d.pictureAspect = 1e-300; }), "Pictures are"},
        {"ring", with([](PrintedDisc& d) { d.innerRings << PrintedRing{100'000, 1, {}}; }), "Ring 2 has 100000 frames"},
    };
}

QString RefusalOf(const PrintedDisc& said)
{
    QString reason = PrintedDiscProblem(said);
    // An empty reason means the disc was accepted; this text then shows up in the failed
    // comparison.
    if (reason.isEmpty())
        return QStringLiteral("(the gate takes this disc)");
    reason.chop(1); // the full stop
    return QStringLiteral("its settings code asks for a disc that cannot be made: ") + reason;
}
