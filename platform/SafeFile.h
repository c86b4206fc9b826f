#pragma once
// Replacing a file so that it is always either the old file or the whole new one.
#include "platform/SysUtils.h"

#include <QByteArray>
#include <functional>

class QIODevice;

// Writes through `write` into a temporary file beside `fileName` and renames it
// over `fileName` once complete. `write` returns false when a write failed. On
// failure nothing is replaced, no temporary file stays behind, and
// EFCreateError names the file and the reason.
void WriteFileSafely(const String& fileName, const std::function<bool(QIODevice&)>& write);

void WriteFileSafely(const String& fileName, const QByteArray& data);
