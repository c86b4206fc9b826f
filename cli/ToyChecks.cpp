/*
 * Finds the first reason why the command line does not suit a zoetrope or praxinoscope. The
 * options are taken in the order of `o.named` and the first misfit ends the search, so one message
 * comes back even when several options are wrong. An empty string lets the request go on.
 */
#include "cli/ToyChecks.h"

#include <QCoreApplication>

namespace {

// What only a disc has: its own sizes, its rings, its printing marks, and all
// of a record player's (the drum's strips are painted from the drum's sizes).
const QStringList& DiscOnlyOptions()
{
    // Built on the first call and kept for the rest of the run. An option not listed here passes
    // for a zoetrope, as --slit-width and --slit-height do; a new option that only a disc uses has
    // to be added.
    static const QStringList names = {
        QStringLiteral("--slits"),      QStringLiteral("--diameter"),        QStringLiteral("--slit-length"),
        QStringLiteral("--hole"),       QStringLiteral("--mirror"),          QStringLiteral("--numbers"),
        QStringLiteral("--guide"),      QStringLiteral("--marks"),           QStringLiteral("--dpi"),
        QStringLiteral("--radius"),     QStringLiteral("--picture-height"),  QStringLiteral("--drift"),
        QStringLiteral("--turntable"),  QStringLiteral("--fps"),             QStringLiteral("--shutter"),
        QStringLiteral("--rolling-shutter"), QStringLiteral("--strobe"),     QStringLiteral("--sync-ring"),
        QStringLiteral("--sync-duty"),  QStringLiteral("--sync-phase"),      QStringLiteral("--rpm-error"),
        QStringLiteral("--camera"),     QStringLiteral("--camera-size"),
    };
    return names;
}

} // namespace

QString ToyOptionProblem(const DiscOptions& o, Toy toy)
{
    const bool praxinoscope = toy == Toy::Praxinoscope;
    for (const QString& option : o.named) {
        if (DiscOnlyOptions().contains(option))
            return (praxinoscope
                        ? QCoreApplication::translate("ToyChecks", "%1 is for a disc, not for a praxinoscope's strips")
                        : QCoreApplication::translate("ToyChecks", "%1 is for a disc, not for a zoetrope's strips"))
                .arg(option);
        // A praxinoscope's drum has mirrors in place of slits.
        if (praxinoscope && (option == u"--slit-width" || option == u"--slit-height"))
            return QCoreApplication::translate("ToyChecks", "%1 is for slits, and a praxinoscope has mirrors instead")
                .arg(option);
    }
    // Tested apart from the list because --rps itself is welcome with a number, and just its value
    // "source" is refused. It comes after the loop, so a disc option named on the same command
    // line is reported first.
    if (o.rpsFromSource)
        return praxinoscope
                   ? QCoreApplication::translate("ToyChecks", "--rps source is for a disc; give a "
                                                              "praxinoscope's view its turns a second with --rps X")
                   : QCoreApplication::translate("ToyChecks", "--rps source is for a disc; give a zoetrope's "
                                                              "view its turns a second with --rps X");
    return QString();
}
