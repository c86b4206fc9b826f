/*
 * Sorts a command line into one argument list per ring, so that a parser can read each list by
 * itself. Units first pairs options with their values; SplitRingGroups then counts the --ring
 * units and hands each unit to the disc, the outputs, the first ring or an inner ring.
 * IsRingOption and IsOutputOption decide which groups may hold an option. The first misplaced
 * argument ends the split with a message in error, perhaps with lists half filled, so callers look
 * at error before using them.
 */
#include "cli/RingOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString RingFlag = QStringLiteral("--ring");

// One argument, or an option with its value, as the command line gave it.
struct Unit {
    QStringList arguments;
    QString name;          // the option's name; empty for an input
};

// The command line cut into units, up to "--"; what follows it is `rest`.
QList<Unit> Units(const QStringList& arguments, const QStringList& valueOptions, QStringList& rest)
{
    QList<Unit> units;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Only a -- standing where an option could stand ends the cutting; one right after a value
        // option was already taken as its value. The -- itself stays in rest, so the parser still
        // sees it.
        if (arg == u"--") {
            rest = arguments.mid(i);
            break;
        }
        if (!arg.startsWith(u'-') || arg == u"-") {
            units << Unit{{arg}, {}};
            continue;
        }
        const QString name = arg.startsWith(QStringLiteral("--")) ? arg.section(u'=', 0, 0) : arg;
        Unit unit{{arg}, name};
        // The next argument is taken even when it starts with a dash, so --drift -2 stays one unit
        // as long as valueOptions lists --drift. With --drift=-2 the name differs from the
        // argument and nothing more is taken.
        if (name == arg && valueOptions.contains(name) && i + 1 < arguments.size())
            unit.arguments << arguments[++i];
        units << unit;
    }
    return units;
}

} // namespace

bool IsRingOption(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("--frames"), QStringLiteral("--range"),    QStringLiteral("--start"),
        QStringLiteral("--end"),    QStringLiteral("--loop"),     QStringLiteral("--crop"), QStringLiteral("--as-given"),
        QStringLiteral("--one-scale"), QStringLiteral("--radius"), QStringLiteral("--picture-height"),
        QStringLiteral("--drift"),
    };
    return names.contains(name);
}

bool IsOutputOption(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("--output"), QStringLiteral("-o"),     QStringLiteral("--format"),
        QStringLiteral("--view"),   QStringLiteral("--paper"), QStringLiteral("--dpi"),
        QStringLiteral("--camera"), QStringLiteral("--camera-size"),
    };
    return names.contains(name);
}

std::optional<int> SignedPictures(const QString& text)
{
    // At most four digits keep the number within -9999 to 9999, so toInt cannot overflow; +3 gives
    // 3, while 1.5, 12345 or an empty text give nullopt.
    static const QRegularExpression pattern(QStringLiteral("^[-+]?[0-9]{1,4}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

RingGroups SplitRingGroups(const QStringList& arguments, const QStringList& valueOptions,
                           const QStringList& knownOptions)
{
    QStringList rest;
    const QList<Unit> units = Units(arguments, valueOptions, rest);
    RingGroups groups;
    for (const Unit& unit : units)
        if (unit.name == RingFlag || unit.name.startsWith(RingFlag + u'='))
            ++groups.count;
    // Without --ring the arguments go through untouched, any -- included, and none of the
    // placement rules below apply.
    if (groups.count == 0) {
        groups.first = arguments;
        return groups;
    }
    if (groups.count > MaxPictureRings) {
        groups.error =
            QCoreApplication::translate("RingOptions", "%1 --ring groups were given; a disc holds at most %2 rings")
                .arg(groups.count)
                .arg(MaxPictureRings);
        return groups;
    }
    QStringList disc, outputs, firstRing;
    int ring = 0; // the group being read; 0: the disc's options before the first --ring
    for (const Unit& unit : units) {
        // Ring 1 gathers in firstRing, so only rings from 2 on open a list in inner: ring 3 fills
        // inner[1].
        if (unit.name == RingFlag) {
            if (++ring > 1)
                groups.inner << QStringList();
            continue;
        }
        if (unit.name.startsWith(RingFlag + u'=')) {
            groups.error = QCoreApplication::translate("RingOptions", "--ring takes no value: give the ring's inputs "
                                                                      "after it, such as --ring walk.gif");
            return groups;
        }
        const bool input = unit.name.isEmpty();
        if (ring == 0 && input) {
            groups.error = QCoreApplication::translate("RingOptions", "%1 comes before the first --ring: give each "
                                                                      "ring's inputs after its --ring")
                               .arg(unit.arguments[0]);
            return groups;
        }
        if (ring == 0 && IsRingOption(unit.name)) {
            groups.error =
                QCoreApplication::translate("RingOptions", "%1 goes with a ring: give it after the --ring it "
                                                           "belongs to")
                    .arg(unit.name);
            return groups;
        }
        if (ring > 0 && knownOptions.contains(unit.name) && !IsRingOption(unit.name) && !IsOutputOption(unit.name)) {
            groups.error = QCoreApplication::translate("RingOptions", "%1 is the disc's, not ring %2's (every ring "
                                                                      "shares the disc and its slits): give it before "
                                                                      "the first --ring")
                               .arg(unit.name, QString::number(ring));
            return groups;
        }
        // An output option given after a later --ring still goes to the first list. With --frames
        // and -o taking values, --ring a.gif --frames 12 --ring b.gif -o out.pdf makes first -o
        // out.pdf a.gif --frames 12, and inner one list holding b.gif.
        QStringList& into = ring == 0 || IsOutputOption(unit.name) ? (ring == 0 ? disc : outputs)
                            : ring == 1                             ? firstRing
                                                                    : groups.inner.last();
        into += unit.arguments;
    }
    // Inputs after "--" are the last ring's, whatever they look like.
    (groups.inner.isEmpty() ? firstRing : groups.inner.last()) += rest;
    // firstRing comes last because it may end in -- and the inputs after it; options placed behind
    // that would be read as inputs.
    groups.first = disc + outputs + firstRing;
    return groups;
}
