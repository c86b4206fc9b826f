#pragma once
// tessaline-render's options as one table per use (the template, a disc):
// each option's names, its value, its --help text and what it does with the
// value. One loop reads any command line by a table, and --help is printed
// from it, so an option is described in exactly one place.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

template <class Options>
struct OptionSpec {
    QString name;      // "--frames"
    QString shortName; // "-o", or empty
    QString value;     // what the value is called in --help ("N"); empty for a flag
    QString help;      // one or more lines; empty leaves it out of --help
    // Takes the value (empty for a flag) into the options; returns the error
    // in one line, empty when the value is good.
    std::function<QString(Options&, const QString& value)> apply;
};

// "--name VALUE", "--name=VALUE", "-o VALUE" and flags, read by the table.
// Arguments that are not options go to `positional`; without it they are refused.
template <class Options>
QString ParseOptions(const QStringList& args, const QList<OptionSpec<Options>>& table, Options& options,
                     QStringList* positional = nullptr)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--" && positional) { // the rest are inputs, whatever they look like
            *positional += args.mid(i + 1);
            return QString();
        }
        const QString longName = arg.startsWith(QStringLiteral("--")) ? arg.section(u'=', 0, 0) : arg;
        const OptionSpec<Options>* spec = nullptr;
        for (const auto& candidate : table)
            if (candidate.name == longName || (!candidate.shortName.isEmpty() && candidate.shortName == arg))
                spec = &candidate;
        if (!spec) {
            if (!positional || (arg.startsWith(u'-') && arg != u"-"))
                return QStringLiteral("unknown argument '%1' (see --help)").arg(arg);
            *positional << arg;
            continue;
        }
        QString value;
        if (!spec->value.isEmpty()) {
            if (arg.startsWith(spec->name + u'='))
                value = arg.mid(spec->name.size() + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return QStringLiteral("%1 needs a value").arg(spec->name);
        } else if (arg != spec->name && arg != spec->shortName) {
            return QStringLiteral("%1 takes no value").arg(spec->name);
        }
        if (const QString error = spec->apply(options, value); !error.isEmpty())
            return error;
    }
    return QString();
}

// The table as --help shows it: names and value in a column, the text beside.
template <class Options>
QString OptionsHelp(const QList<OptionSpec<Options>>& table)
{
    QString text;
    for (const auto& spec : table) {
        if (spec.help.isEmpty())
            continue; // kept only to say where it belongs
        QString names = spec.shortName.isEmpty() ? spec.name : spec.shortName + QStringLiteral(", ") + spec.name;
        if (!spec.value.isEmpty())
            names += u' ' + spec.value;
        const QStringList lines = spec.help.split(u'\n');
        text += QStringLiteral("  %1 %2\n").arg(names, -18).arg(lines[0]);
        for (qsizetype l = 1; l < lines.size(); ++l)
            text += QStringLiteral("%1%2\n").arg(QString(21, u' '), lines[l]);
    }
    return text;
}

// The option names of a table, values or not: for finding inputs among arguments.
template <class Options>
QStringList NamesTakingValues(const QList<OptionSpec<Options>>& table)
{
    QStringList names;
    for (const auto& spec : table)
        if (!spec.value.isEmpty())
            names << spec.name << (spec.shortName.isEmpty() ? QStringList() : QStringList{spec.shortName});
    return names;
}
