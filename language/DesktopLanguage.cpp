#include "language/DesktopLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Parented to the application: a translator must live as long as the texts it gives.
void UseDesktopLanguage(QCoreApplication& application)
{
    // English needs its plural forms ("1 frame", "2 frames") whatever the language.
    auto* english = new QTranslator(&application);
    if (english->load(QStringLiteral(":/i18n/tessaline_en.qm")))
        QCoreApplication::installTranslator(english);
    const QLocale desktop = QLocale::system();
    if (desktop.language() == QLocale::C || desktop.language() == QLocale::English)
        return;
    auto* own = new QTranslator(&application);
    if (own->load(desktop, QStringLiteral("tessaline"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
