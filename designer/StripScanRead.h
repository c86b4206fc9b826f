#pragma once
// The designer's reading of a strip blank's pages (StripBlank): every page of
// every file given, in any order, found and cut into its pictures, then joined
// into the toy's design (StripScans). Runs inside background work.
#include "disc/design/DiscDesign.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct StripPagesRead {
    std::optional<DiscDesign> design;
    QString problem;              // why there is no design: lines, each naming what to do
    QStringList warnings;         // what was poor in a page, each named by its page
    double largestResidualMm = 0; // the worst page's marks' fit
    QStringList pages;            // the pages read, by name
};

StripPagesRead ReadStripPages(const QStringList& paths, const std::function<bool()>& cancelled);
