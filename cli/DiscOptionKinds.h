#pragma once
// The kinds of option in tessaline-render's disc table, each made from its
// name and help: lengths, flags, frame ranges, times in the video, a ring's
// place; and the ring options that follow --ring. For DiscOptions only.
#include "cli/DiscRequest.h"
#include "cli/OptionTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the command line said; the format is settled once the output is known.
struct DiscArguments {
    DiscOptions options;
    QString format;
};

using DiscEntry = OptionEntry<DiscArguments>;

// A setting of the design, applied over the defaults or over a design file's own.
void Override(DiscArguments& a, std::function<void(DiscSettings&)> apply);

// A length option in millimetres from `low` to `high`; `from` says whether
// `low` itself is allowed. `examples` are three valid values, named in the
// refusal. `help` is the English text, marked for --help's translation.
DiscEntry LengthOption(const QString& name, const QString& help, double low, bool from, const QStringList& examples,
                      void (*apply)(DiscSettings&, double));
DiscEntry FlagOption(const QString& name, const QString& help, void (*apply)(DiscSettings&));
// --range FIRST-LAST.
QString ReadRange(DiscArguments& a, const QString& value);
// --start or --end: a time in the video.
DiscEntry TrimOption(const QString& name, const QString& help, double TimeTrim::*field);
// The ring options after --one-scale: the group's start, its place and its drift.
QList<DiscEntry> RingEntries();
