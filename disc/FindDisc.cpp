/*
 * Gives every scan, null or not, an empty result with one message.
 */
#include "disc/FindDisc.h"

FindDiscResult FindDisc(const QImage& scan)
{
    if (scan.isNull())
        return {std::nullopt, QStringLiteral("no registration marks found")};
    return {std::nullopt, QStringLiteral("no registration marks found")}; // filled in shortly
}
