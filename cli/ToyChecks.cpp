#include "cli/ToyChecks.h"

namespace {

// What only a disc has: its own sizes, its rings, its printing marks, and all
// of a record player's (the drum's strips are painted from the drum's sizes).
const QStringList& DiscOnlyOptions()
{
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
    const QString name = ToyName(toy);
    for (const QString& option : o.named) {
        if (DiscOnlyOptions().contains(option))
            return QStringLiteral("%1 is for a disc, not for a %2's strips").arg(option, name);
        // A praxinoscope's drum has mirrors in place of slits.
        if (toy == Toy::Praxinoscope && (option == u"--slit-width" || option == u"--slit-height"))
            return QStringLiteral("%1 is for slits, and a praxinoscope has mirrors instead").arg(option);
    }
    if (o.rpsFromSource)
        return QStringLiteral("--rps source is for a disc; give a %1's view its turns a second with --rps X")
            .arg(name);
    return QString();
}
