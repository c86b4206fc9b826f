/*
 * Moves the turntable settings and the "no slits" flag between a DiscSettings and the JSON object
 * of a design. Writing leaves out what equals the defaults, and reading puts the defaults back for
 * keys missing inside the turntable object, so the two only agree while they share the same
 * defaults. Reading checks each value's type and range through two small helpers, which throw on
 * the first bad one. Fields are assigned as they are read, so after a throw the settings may be
 * partly changed.
 */
#include "disc/design/TurntableJson.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <cmath>
#include <stdexcept>

namespace {

// Writer and reader share this one key, so the name cannot drift apart between them.
const QString TurntableKey = QStringLiteral("turntable");

// Marked noreturn so that the callers can go on after a failed check without a return of their
// own.
[[noreturn]] void Bad(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

// `fallback` when the key is absent.
double NumberOr(const QJsonObject& json, const QString& key, double low, double high, double fallback)
{
    // An absent key gives Undefined, but a key written as null gives Null, which is not taken as
    // absent and fails the type check below.
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || number < low || number > high)
        Bad(QCoreApplication::translate("TurntableJson", "\"%1\" must be a number from %2 to %3.")
                .arg(key).arg(low).arg(high));
    return number;
}

// Takes only JSON booleans: 0, 1, null or the text "true" are refused, not converted.
bool FlagOr(const QJsonObject& json, const QString& key, bool fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        //: "true" and "false" are the design file's own words, kept in English.
        Bad(QCoreApplication::translate("TurntableJson", "\"%1\" must be true or false.").arg(key));
    return value.toBool();
}

} // namespace

void InsertTurntableJson(QJsonObject& json, const DiscSettings& s)
{
    // Stands beside the turntable object, not in it, and is written only when true, since the
    // reader takes its absence as false.
    if (s.noSlits)
        json.insert(QStringLiteral("noSlits"), true);
    const TurntableSettings& t = s.turntable;
    // One field that differs writes the whole object: a design with only cameraFps changed to 24
    // still stores all eight keys. A design with none stored follows whatever TurntableSettings
    // has as defaults when it is read, so changing a default changes what such files mean.
    if (t == TurntableSettings())
        return;
    json.insert(TurntableKey, QJsonObject{
                                  {QStringLiteral("onTurntable"), t.onTurntable},
                                  {QStringLiteral("cameraFps"), t.cameraFps},
                                  {QStringLiteral("shutterSeconds"), t.shutterSeconds},
                                  {QStringLiteral("rollingShutterMs"), t.rollingShutterMs},
                                  {QStringLiteral("strobeMainsHz"), t.strobeMainsHz},
                                  {QStringLiteral("syncRing"), t.syncRing},
                                  {QStringLiteral("syncDuty"), t.syncDuty},
                                  {QStringLiteral("syncPhase"), t.syncPhase},
                              });
}

void ReadTurntableJson(const QJsonObject& json, DiscSettings& s)
{
    s.noSlits = FlagOr(json, QStringLiteral("noSlits"), false);
    const QJsonValue value = json.value(TurntableKey);
    // Without the object s.turntable keeps what the caller passed in, while noSlits has just been
    // reset; pass fresh settings to get the defaults.
    if (value.isUndefined())
        return;
    if (!value.isObject())
        Bad(QCoreApplication::translate("TurntableJson", "\"%1\" must be an object.").arg(TurntableKey));
    const QJsonObject t = value.toObject();
    // Missing keys fall back to a fresh TurntableSettings, not to what s held before, so the
    // result depends on the file alone.
    const TurntableSettings defaults;
    TurntableSettings& out = s.turntable;
    out.onTurntable = FlagOr(t, QStringLiteral("onTurntable"), defaults.onTurntable);
    out.cameraFps = NumberOr(t, QStringLiteral("cameraFps"), MinCameraFps, MaxCameraFps, defaults.cameraFps);
    out.shutterSeconds =
        NumberOr(t, QStringLiteral("shutterSeconds"), MinShutterSeconds, MaxShutterSeconds, defaults.shutterSeconds);
    out.rollingShutterMs =
        NumberOr(t, QStringLiteral("rollingShutterMs"), 0, MaxRollingShutterMs, defaults.rollingShutterMs);
    // Read as a number first, then held to the three values: 25 or 50.5 passes the range but is
    // refused by the next check, which also makes the cast to int exact.
    const double mains = NumberOr(t, QStringLiteral("strobeMainsHz"), 0, 60, defaults.strobeMainsHz);
    if (mains != 0 && mains != 50 && mains != 60)
        Bad(QCoreApplication::translate("TurntableJson", "\"%1\" must be 0, 50 or 60.")
                .arg(QStringLiteral("strobeMainsHz")));
    out.strobeMainsHz = int(mains);
    out.syncRing = FlagOr(t, QStringLiteral("syncRing"), defaults.syncRing);
    // The duty stops short of 0 and 1, so a mark is never missing and never joins the next into an
    // unbroken ring.
    out.syncDuty = NumberOr(t, QStringLiteral("syncDuty"), 0.001, 0.999, defaults.syncDuty);
    out.syncPhase = NumberOr(t, QStringLiteral("syncPhase"), 0, 1, defaults.syncPhase);
}
