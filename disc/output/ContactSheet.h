#pragma once
// One PDF after a class's scans came back: every disc read, small, with its
// scan's name and what was poor in it, and every scan that could not be read
// named with the reason, twelve to an A4 page, so that a teacher sees the
// class at a glance. A PDF rather than a PNG: it pages a class of any size,
// its names and reasons are text (found, copied, read by a screen reader),
// and it prints as the blanks did.
#include "disc/design/DiscDesign.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ContactEntry {
    QString name;         // the scan's file name, with which disc of several
    QByteArray thumbnail; // the disc drawn small, as PNG; empty for a scan not read
    QStringList notes;    // what was poor in it, or (not read) the reason
    bool read = false;
};

constexpr int ContactColumns = 3;
constexpr int ContactRows = 4;

// The disc drawn small for the sheet (about 360 pixels across): small enough
// that a class of any size is kept in a few megabytes.
QByteArray ContactThumbnail(const DiscDesign& design);

// The sheet's pages; at least one, which says so when `entries` is empty.
QByteArray ContactSheetPdf(const QList<ContactEntry>& entries, const QString& title);
