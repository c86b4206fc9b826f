#include "language/DesktopLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void UseDesktopLanguage(QCoreApplication& application)
{
    const QLocale desktop = QLocale::system();
    if (desktop.language() == QLocale::C)
        return;
    // Parented to the application: a translator must live as long as the texts it gives.
    auto* own = new QTranslator(&application);
    if (own->load(desktop, QStringLiteral("tessaline"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
