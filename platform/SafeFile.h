#pragma once
// Replacing a file so that it is always either the old file or the whole new one.
#include "platform/SysUtils.h"

#include <QByteArray>

// Writes `data` to a temporary file beside `fileName` and renames it over
// `fileName` once complete. On failure nothing is replaced, no temporary file
// stays behind, and EFCreateError names the file and the reason.
void WriteFileSafely(const String& fileName, const QByteArray& data);
