#include "cli/ScanRender.h"
#include "cli/DiscRender.h"
#include "cli/ScanOptions.h"
#include "cli/StripScanRender.h"
#include "disc/output/ContactSheet.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "language/EnglishForFiles.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <new>

namespace {

int Fail(std::FILE* err, const QString& message)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return 2;
}

// A message said on the terminal in the desktop's language and kept in
// English for the contact sheet, a file that is the same bytes in every locale.
struct Said {
    QString shown, english;
};

// Said as another part of the program put it, in whatever words it has.
Said AsGiven(const QString& message)
{
    return {message, message};
}

// `source` is marked with QT_TRANSLATE_NOOP("ScanRender", ...); `args` fill its %1, %2...
template <class... Args> Said Say(const char* source, const Args&... args)
{
    return {QCoreApplication::translate("ScanRender", source).arg(args...), QString::fromUtf8(source).arg(args...)};
}

// Two scans named alike would write the same output: said before any is read.
QString SameOutputs(const DiscOptions& o)
{
    QHash<QString, QString> scanOf;
    for (const QString& scan : o.inputs) {
        const QString output = QFileInfo(ScanOutputName(o, scan)).absoluteFilePath();
        if (scanOf.contains(output))
            return QCoreApplication::translate("ScanRender",
                                               "%1 and %2 would both be written to %3: give them different names")
                .arg(scanOf[output], scan, ScanOutputName(o, scan));
        scanOf.insert(output, scan);
    }
    return QString();
}

// The output of disc `k` (from 0) of `count` in one scan: the scan's own
// output when it holds one disc, else numbered from the left: photo-1.tessaline...
QString Numbered(const QString& output, int k, int count)
{
    if (count == 1 || output.isEmpty() || output == u"-")
        return output;
    const QFileInfo info(output);
    const QString folder = output.left(output.size() - info.fileName().size());
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return QStringLiteral("%1%2-%3%4").arg(folder, info.completeBaseName()).arg(k + 1).arg(suffix);
}

// What came of each scan of a batch, for its contact sheet; null for a single scan.
using Sheet = QList<ContactEntry>*;

// A scan (or one disc of it) not read: said on one line, and kept for the sheet
// with the reason only (the line names the scan, the sheet's entry does).
int Unread(std::FILE* err, Sheet sheet, const QString& name, const QString& scan, const Said& message, int status = 2)
{
    Fail(err, message.shown);
    if (sheet) {
        const QString prefix = scan + QStringLiteral(": ");
        const QString& reason = message.english;
        sheet->append({name, {}, {reason.startsWith(prefix) ? reason.mid(prefix.size()) : reason}, false});
    }
    return status;
}

// The outputs a batch has written, each with the scan (page, disc) it came
// from: a page's or a disc's numbered name may be another scan's own.
using Written = QHash<QString, QString>;

// One disc found in a scan to its output; the status as RenderDisc's.
int WriteScannedDisc(const DiscOptions& o, const QImage& image, const FoundDisc& found, const QString& where,
                     const QString& whereShown, std::FILE* out, std::FILE* err, Sheet sheet, Written& written)
{
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return Unread(err, sheet, where, QString(), AsGiven(clash));
    const QString output = o.output == u"-" ? QString() : QFileInfo(o.output).absoluteFilePath();
    if (written.contains(output))
        return Unread(err, sheet, where, QString(),
                      {QCoreApplication::translate("ScanRender",
                                                   "%1 and %2 would both be written to %3: give them different names")
                           .arg(written[output], whereShown, o.output),
                       QStringLiteral("%1 and %2 would both be written to %3: give them different names")
                           .arg(written[output], where, o.output)});
    if (!output.isEmpty())
        written.insert(output, where);
    ScanQuality quality;
    DiscDesign design = ScanToDesign(image, found, &quality);
    for (const auto& apply : o.overrides)
        apply(design.settings);
    QString note = QCoreApplication::translate("ScanRender", "; from %1, the marks fit within %2 mm")
                       .arg(whereShown, QString::number(found.largestResidualMm, 'f', 2));
    if (!found.hiddenMarks.isEmpty())
        note += QStringLiteral("; ") + HiddenMarksWords(found.hiddenMarks);
    const QStringList warnings = ScanWarnings(quality);
    for (const QString& warning : warnings)
        note += QStringLiteral("; ") + warning;
    const int status = WriteDisc(o, design, design.FrameCount(), note, out, err);
    // WriteDisc said why on its line; the sheet's words are English whatever the locale, as it is a file.
    if (sheet)
        sheet->append(status == 0 ? ContactEntry{where, ContactThumbnail(design),
                                                 InEnglish([&] { return ScanWarnings(quality); }), true}
                                  : ContactEntry{where, {}, {QStringLiteral("its disc could not be written")}, false});
    return status;
}

// Page `page` (from 0) of a file of `pages`: its own name, pile-page-2.pdf, and
// its output's, pile-page-2.tessaline; a file of one page keeps its own.
QString PageNamed(const QString& name, int page, int pages)
{
    if (pages == 1 || name.isEmpty() || name == u"-")
        return name;
    const QFileInfo info(name);
    const QString folder = name.left(name.size() - info.fileName().size());
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return QStringLiteral("%1%2-page-%3%4").arg(folder, info.completeBaseName()).arg(page + 1).arg(suffix);
}

// One page read of a scan to its discs, each to its own output; `o` names the
// page's outputs, `scan` and `name` the page itself. The status as RenderDisc's, the worst of them.
int RenderScanPage(const DiscOptions& o, const QString& scan, const QString& name, const QImage& image,
                   std::FILE* out, std::FILE* err, Sheet sheet, Written& written, StripPile& pile)
{
    const QList<FindDiscResult> pages = FindDiscs(image);
    const int count = int(pages.size());
    if (count > 1 && o.output == u"-" && !o.oneOutputForSeveral)
        return Fail(
            err, QCoreApplication::translate("ScanRender", "%1: it holds %2 discs: give -o a file or a folder for them")
                     .arg(scan, QString::number(count)));
    int status = 0;
    for (int k = 0; k < count; ++k) {
        // Every page seen is said, read or not, so that none is dropped without a word.
        const Said which = count == 1 ? Said{}
                                      : Say(QT_TRANSLATE_NOOP("ScanRender", " (disc %1 of %2, from the left)"),
                                            QString::number(k + 1), QString::number(count));
        if (!pages[k].found) {
            status = std::max(status, Unread(err, sheet, name + which.english, scan + which.english,
                                             {QStringLiteral("%1%2: %3").arg(scan, which.shown, pages[k].problem),
                                              QStringLiteral("%1%2: %3").arg(scan, which.english,
                                                                            pages[k].problemInEnglish)}));
            continue;
        }
        if (pages[k].found->disc.IsStripPiece()) { // joined with the other pages once all are read
            KeepStripPiece(o, image, *pages[k].found, scan, name + which.english, name + which.shown, sheet, pile);
            continue;
        }
        // Several scans into one file, or with one view, are a strip blank's pages; a disc's page is its own design.
        if (o.oneOutputForSeveral) {
            const Said problem = !o.view.isEmpty()
                                     ? Said{QCoreApplication::translate("ScanRender", "--view writes one view: give "
                                                                                       "it with one scan"),
                                            QStringLiteral("--view writes one view: give it with one scan")}
                                     : Say(QT_TRANSLATE_NOOP("ScanRender", "--output %1: several scans write one design "
                                                                           "each; name a folder, such as -o out/"),
                                           o.output);
            status = std::max(status, Unread(err, sheet, name + which.english, QString(),
                                             {QStringLiteral("%1%2: %3").arg(scan, which.shown, problem.shown),
                                              QStringLiteral("%1%2: %3").arg(scan, which.english, problem.english)}));
            continue;
        }
        DiscOptions one = o;
        one.output = Numbered(o.output, k, count);
        one.view = Numbered(o.view, k, count);
        status = std::max(status, WriteScannedDisc(one, image, *pages[k].found, name + which.english,
                                                   name + which.shown, out, err, sheet, written));
    }
    return status;
}

// A file of many pages (a pile scanned into one PDF or TIFF) is read a page at
// a time, so that one page only is ever held decoded.
constexpr int MaxScanPages = 500;

// One scan to its discs, page by page, each to its own output; the status as
// RenderDisc's, the worst of them.
int RenderScan(const DiscOptions& options, const QString& scan, std::FILE* out, std::FILE* err, Sheet sheet,
               Written& written, StripPile& pile)
{
    DiscOptions o = options;
    o.inputs = {scan};
    o.output = ScanOutputName(options, scan);
    const QString name = QFileInfo(scan).fileName();
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return Unread(err, sheet, name, scan, AsGiven(clash));
    // Said before the scan is read, in the words writing it would fail with.
    if (const QString unwritable = o.output == u"-" ? QString() : WhyNotWritable(o.output); !unwritable.isEmpty())
        return Unread(err, sheet, name, scan, AsGiven(unwritable), 1);
    int status = 0, pages = 1;
    for (int page = 0; page < std::min(pages, MaxScanPages); ++page) {
        try {
            LoadedScan loaded = LoadScan(scan, {}, page);
            if (page == 0) {
                pages = loaded.pageCount;
                if (pages > 1 && o.output == u"-" && !o.oneOutputForSeveral)
                    return Fail(err, QCoreApplication::translate(
                                         "ScanRender", "%1: it holds %2 pages: give -o a file or a folder for them")
                                         .arg(scan, QString::number(pages)));
            }
            const QString pageScan = PageNamed(scan, page, pages), pageName = PageNamed(name, page, pages);
            if (loaded.image.isNull()) {
                const auto reason = [&](const QString& problem) {
                    return problem.startsWith(scan + u':') ? problem.mid(scan.size() + 1) : u' ' + problem;
                };
                status = std::max(status, Unread(err, sheet, pageName, pageScan,
                                                 {pageScan + u':' + reason(loaded.problem),
                                                  pageScan + u':' + reason(loaded.problemInEnglish)}));
                continue;
            }
            DiscOptions one = o;
            one.output = PageNamed(o.output, page, pages);
            one.view = PageNamed(o.view, page, pages);
            status = std::max(status, RenderScanPage(one, pageScan, pageName, loaded.image, out, err, sheet, written, pile));
        } catch (const std::bad_alloc&) {
            status = std::max(status, Unread(err, sheet, PageNamed(name, page, pages), PageNamed(scan, page, pages),
                                             Say(QT_TRANSLATE_NOOP("ScanRender", "%1: not enough memory to read it"),
                                                 PageNamed(scan, page, pages))));
        }
    }
    if (pages > MaxScanPages)
        status = std::max(status, Unread(err, sheet, name, scan,
                                         Say(QT_TRANSLATE_NOOP("ScanRender", "%1: pages %2 to %3 are not read (at most "
                                                                             "%4 from one file): split it"),
                                             scan, QString::number(MaxScanPages + 1), QString::number(pages),
                                             QString::number(MaxScanPages))));
    return status;
}

// Where a batch's contact sheet goes, in its output folder.
QString ContactSheetPath(const DiscOptions& o)
{
    return QDir(o.output).filePath(QStringLiteral("contact-sheet.pdf"));
}

// A scan or a design that would be where the contact sheet goes, said before any is read.
QString SheetClash(const DiscOptions& o)
{
    const QString sheet = QFileInfo(ContactSheetPath(o)).absoluteFilePath();
    for (const QString& scan : o.inputs)
        if (QFileInfo(scan).absoluteFilePath() == sheet || QFileInfo(ScanOutputName(o, scan)).absoluteFilePath() == sheet)
            return QCoreApplication::translate("ScanRender", "%1: the batch's contact sheet is written to %2: give the "
                                                             "scan another name")
                .arg(scan, ContactSheetPath(o));
    return QString();
}

// Every disc of the batch small, with its scan's name and warnings, and every
// scan not read with the reason; status 1 when it cannot be written.
int WriteContactSheet(const DiscOptions& o, const QList<ContactEntry>& sheet, std::FILE* out, std::FILE* err)
{
    const QString path = ContactSheetPath(o);
    try {
        WriteFileSafely(path, ContactSheetPdf(sheet, QStringLiteral("Scans read back")));
    } catch (const std::bad_alloc&) {
        Fail(err, QCoreApplication::translate("ScanRender", "not enough memory for %1").arg(path));
        return 1;
    } catch (const std::exception& error) {
        Fail(err, QString::fromStdString(error.what()));
        return 1;
    }
    const int read = int(std::count_if(sheet.begin(), sheet.end(), [](const ContactEntry& e) { return e.read; }));
    const int unread = int(sheet.size()) - read;
    const QString line =
        unread == 0 ? QCoreApplication::translate("ScanRender", "%1: the contact sheet, %n disc(s) read", nullptr, read)
                          .arg(path)
                    : QCoreApplication::translate("ScanRender", "%1: the contact sheet, %n disc(s) read, %2 not read",
                                                  nullptr, read)
                          .arg(path, QString::number(unread));
    std::fprintf(out, "%s\n", qPrintable(line));
    return 0;
}

} // namespace

int RenderScans(const DiscOptions& o, std::FILE* out, std::FILE* err)
{
    if (const QString same = o.outputIsFolder ? SameOutputs(o) : QString(); !same.isEmpty())
        return Fail(err, same);
    // A batch into a folder ends with its contact sheet.
    const bool batch = o.outputIsFolder;
    if (const QString clash = batch ? SheetClash(o) : QString(); !clash.isEmpty())
        return Fail(err, clash);
    // Made before any scan is read; a folder that cannot be made is a failure to write, as a file's.
    if (o.outputIsFolder && !QDir().mkpath(o.output)) {
        Fail(err, QCoreApplication::translate("ScanRender", "%1: the folder cannot be made").arg(o.output));
        return 1;
    }
    QList<ContactEntry> sheet;
    Written written;
    StripPile pile;
    int status = 0;
    for (const QString& scan : o.inputs)
        status = std::max(status, RenderScan(o, scan, out, err, batch ? &sheet : nullptr, written, pile));
    // Several scans into one file are one strip's pages: one of them refused, nothing is written.
    if (!pile.pieces.isEmpty() && !(o.oneOutputForSeveral && status != 0))
        status = std::max(status, WriteStrip(o, pile, out, err, written, batch ? &sheet : nullptr));
    if (batch)
        status = std::max(status, WriteContactSheet(o, sheet, out, err));
    return status;
}
