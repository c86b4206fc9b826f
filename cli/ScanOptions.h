#pragma once
// tessaline-render's options and rules for reading scans back (--scan): the
// option itself, what may come with it, and where each scan's design goes.
#include "cli/DiscOptions.h"
#include "cli/OptionTable.h"

// The scan options, in the order --help lists them.
const QList<OptionEntry<DiscOptions>>& ScanTable();

// What the other options must be with --scan (one view, no --frames), or empty.
QString ScanSourceProblem(const DiscOptions& options);

// Several scans write one output each into a folder: the one -o names, else
// the working folder; one scan without -o is named after itself. Either way
// the format is `format`'s (--format, may be empty), else a design file.
QString SettleScanOutputs(DiscOptions& options, const QString& format);

// Where the disc made from `scan` goes: the output itself, or in the output
// folder under the scan's name.
QString ScanOutputName(const DiscOptions& options, const QString& scan);
