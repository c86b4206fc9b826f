#pragma once
// Asks PDF viewers to print at 100 %: /ViewerPreferences << /PrintScaling /None >>
// in the document catalog, which print dialogs honour. Qt's PDF writer cannot
// write it, so it is added to the finished file as an incremental update, the
// way PDF editors save a change: a new version of the catalog, under the same
// object number, appended with its own cross-reference section and a trailer
// that points back to the original one.
#include <QByteArray>

// Throws Exception when `pdf` is not a PDF with cross-reference tables, as
// Qt's writer makes them.
QByteArray WithPrintScalingNone(const QByteArray& pdf);
