#pragma once
// A scan or a photo of a printed disc page, read so that its marks can be
// found: PNG, JPEG, TIFF, or the first page of a PDF, as scanners and phones
// write them. A picture larger than MaxScanPixels is read reduced rather than
// refused, so a scan at a high resolution still comes back.
#include <QImage>
#include <QString>

struct LoadedScan {
    QImage image;    // Format_RGB32; null when `problem` says why
    QString problem; // one line: "<file>: <reason>"
};

LoadedScan LoadScan(const QString& path);
// The same from bytes already read; `name` names them in the problem.
LoadedScan LoadScanFromData(const QByteArray& data, const QString& name);
