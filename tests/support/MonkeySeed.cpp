#include "tests/support/MonkeySeed.h"

#include <QByteArray>
#include <QRandomGenerator>

std::optional<quint32> MonkeySeed()
{
    if (!qEnvironmentVariableIsSet("TESSALINE_MONKEY_SEED"))
        return QRandomGenerator::global()->generate();
    bool ok = false;
    // toUInt, not qEnvironmentVariableIntValue: half of all seeds lie above an int's range.
    const uint seed = qgetenv("TESSALINE_MONKEY_SEED").trimmed().toUInt(&ok, 10);
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}
