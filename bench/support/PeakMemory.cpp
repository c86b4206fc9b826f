/*
 * Finds the VmHWM line in /proc/self/status and parses its number: "VmHWM:   5120 kB" loses its
 * label and gives 5120.
 */
#include "bench/support/PeakMemory.h"

#include <QFile>

long long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
