#pragma once
// tessaline-render's options as one table per concern (the template, a disc,
// a turntable, scans):
// each option's names, its value, its --help text and what it does with the
// value. One loop reads any command line by a table, and --help is printed
// from it, so an option is described in exactly one place.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

template <class Options>
struct OptionEntry {
    QString name;      // "--frames"
    QString shortName; // "-o", or empty
    QString value;     // what the value is called in --help ("N"); empty for a flag
    // One or more lines, in English as marked by QT_TRANSLATE_NOOP("RenderHelp", ...):
    // the tables are built before any translation is installed, so --help
    // translates them as it prints them. Empty leaves the option out of --help.
    QString help;
    // Takes the value (empty for a flag) into the options; returns the error
    // in one line, empty when the value is good.
    std::function<QString(Options&, const QString& value)> apply;
};

// "--name VALUE", "--name=VALUE", "-o VALUE" and flags, read by the table.
// Arguments that are not options go to `positional`; without it they are refused.
template <class Options>
QString ParseOptions(const QStringList& args, const QList<OptionEntry<Options>>& table, Options& options,
                     QStringList* positional = nullptr)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--" && positional) { // the rest are inputs, whatever they look like
            *positional += args.mid(i + 1);
            return QString();
        }
        const QString longName = arg.startsWith(QStringLiteral("--")) ? arg.section(u'=', 0, 0) : arg;
        const OptionEntry<Options>* entry = nullptr;
        for (const auto& candidate : table)
            if (candidate.name == longName || (!candidate.shortName.isEmpty() && candidate.shortName == arg))
                entry = &candidate;
        if (!entry) {
            if (!positional || (arg.startsWith(u'-') && arg != u"-"))
                return QCoreApplication::translate("OptionTable", "unknown argument '%1' (see --help)").arg(arg);
            *positional << arg;
            continue;
        }
        QString value;
        if (!entry->value.isEmpty()) {
            if (arg.startsWith(entry->name + u'='))
                value = arg.mid(entry->name.size() + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return QCoreApplication::translate("OptionTable", "%1 needs a value").arg(entry->name);
        } else if (arg != entry->name && arg != entry->shortName) {
            return QCoreApplication::translate("OptionTable", "%1 takes no value").arg(entry->name);
        }
        if (const QString error = entry->apply(options, value); !error.isEmpty())
            return error;
    }
    return QString();
}

// The table as --help shows it: names and value in a column, the text beside.
template <class Options>
QString OptionsHelp(const QList<OptionEntry<Options>>& table)
{
    QString text;
    for (const auto& entry : table) {
        if (entry.help.isEmpty())
            continue; // kept only to say where it belongs
        QString names = entry.shortName.isEmpty() ? entry.name : entry.shortName + QStringLiteral(", ") + entry.name;
        if (!entry.value.isEmpty())
            names += u' ' + entry.value;
        const QStringList lines =
            QCoreApplication::translate("RenderHelp", entry.help.toUtf8().constData()).split(u'\n');
        text += QStringLiteral("  %1 %2\n").arg(names, -18).arg(lines[0]);
        for (qsizetype l = 1; l < lines.size(); ++l)
            text += QStringLiteral("%1%2\n").arg(QString(21, u' '), lines[l]);
    }
    return text;
}

// The option names of a table, values or not: for finding inputs among arguments.
template <class Options>
QStringList NamesTakingValues(const QList<OptionEntry<Options>>& table)
{
    QStringList names;
    for (const auto& entry : table)
        if (!entry.value.isEmpty())
            names << entry.name << (entry.shortName.isEmpty() ? QStringList() : QStringList{entry.shortName});
    return names;
}

// One concern's table read into its part of a larger whole: `part(whole)`
// gives the part (a struct of references) each option fills.
template <class Whole, class Part, class PartOf>
QList<OptionEntry<Whole>> Within(const QList<OptionEntry<Part>>& table, PartOf part)
{
    QList<OptionEntry<Whole>> within;
    for (const auto& entry : table)
        within.append({entry.name, entry.shortName, entry.value, entry.help,
                       [apply = entry.apply, part](Whole& whole, const QString& value) {
                           decltype(auto) into = part(whole);
                           return apply(into, value);
                       }});
    return within;
}
