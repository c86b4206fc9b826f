#pragma once
// A scan or a photo of a printed disc page, read so that its marks can be
// found: PNG, JPEG, TIFF or PDF, as scanners and phones write them. A pile
// scanned into one PDF or TIFF is read a page at a time, so that only one page
// is ever held decoded. A picture larger than MaxScanPixels is read reduced
// rather than refused, so a scan at a high resolution still comes back.
#include <QImage>
#include <QString>
#include <functional>

struct LoadedScan {
    QImage image;      // Format_RGB32; null when `problem` says why
    QString problem;   // one line: "<file>: <reason>"
    int pageCount = 1; // the file's pages, when more than one page was read of it or could be
    QString problemInEnglish = {}; // the same in English whatever the language, for files (a batch's contact sheet)
};

// Asked while the scan is decoded: once it returns true the decoder is given
// no more bytes, so it ends soon, and the scan comes back null ("Cancelled.").
using ScanCancelled = std::function<bool()>;

// Page `page` (from 0) of the file; a picture that is not a PDF or TIFF has page 0 only.
LoadedScan LoadScan(const QString& path, const ScanCancelled& cancelled = {}, int page = 0);
// The same from bytes already read; `name` names them in the problem.
LoadedScan LoadScanFromData(const QByteArray& data, const QString& name, const ScanCancelled& cancelled = {},
                            int page = 0);
