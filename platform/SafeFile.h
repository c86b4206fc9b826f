#pragma once
// Replacing a file so that it is always either the old file or the whole new one.
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <utility>

class QIODevice;

using TFileWriter = std::function<bool(QIODevice&)>;

// Writes through `write` into a temporary file beside `fileName`, flushes it to
// the disk and renames it over `fileName` once complete; `write` returns false
// when a write failed. On failure the old file stays byte for byte, the
// temporary file is gone, and EFCreateError names the file and the reason.
//
// A symbolic link is followed and the file it names replaced. A character
// device or a FIFO is written into directly: replacing it would lose it.
//
// The temporary file is unnamed (O_TMPFILE) where the file system allows, so a
// process killed while writing leaves nothing behind. Elsewhere (NFS, CIFS,
// vfat, older overlayfs) it is a hidden file beside the target; one left by a
// killed process is removed by the next save of the same file on this machine.
void WriteFileSafely(const String& fileName, const TFileWriter& write);

void WriteFileSafely(const String& fileName, const QByteArray& data);

// Several files, all or none: every new file is written and synced beside its
// target first, and only when all are complete are they renamed over their
// targets; a failure before that leaves every old file as it was.
void WriteFilesSafely(const QList<std::pair<String, TFileWriter>>& files);

// Writes through `write` into an open descriptor (standard output, say) and
// checks every step; `fileName` is what an error calls it.
void WriteToDescriptor(int fd, const String& fileName, const TFileWriter& write);

// Why `fileName` could not be written, in the words WriteFilesSafely would
// fail with (a missing folder, a read-only one, a directory in the way),
// found without writing anything; empty when nothing stands in the way. For
// saying so before the work that makes the file, not after it.
String WhyNotWritable(const String& fileName);

// For tests: behave as on a file system without O_TMPFILE.
void UseNamedTemporaryFilesOnly(bool namedOnly);
