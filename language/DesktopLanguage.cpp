#include "language/DesktopLanguage.h"
#include "language/EnglishForFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const InstalledName = "tessaline-language";

// Parented to the application: a translator must live as long as the texts it gives.
QTranslator* Install(QCoreApplication& application, const QString& file, const QLocale& locale, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(InstalledName));
    const bool loaded = file.endsWith(u".qm") ? translator->load(file)
                                              : translator->load(locale, file, QStringLiteral("_"), folder);
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void InstallLanguage(QCoreApplication& application, const QLocale& locale)
{
    for (QTranslator* earlier : application.findChildren<QTranslator*>(QLatin1String(InstalledName))) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    // English needs its plural forms ("1 frame", "2 frames") whatever the language.
    Install(application, QStringLiteral(":/i18n/tessaline_en.qm"), locale, {});
    // Qt's own answer for the C locale is C, whatever LANGUAGE says, as gettext's.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return;
    const QTranslator* own = Install(application, QStringLiteral("tessaline"), locale, QStringLiteral(":/i18n"));
    if (!own || own->language().startsWith(u"en"))
        return;
    // Qt's buttons and dialogs in the language found for ours (LANGUAGE=it:de
    // gives German texts, so not Italian buttons beside them).
    Install(application, QStringLiteral("qtbase"), QLocale(own->language()),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

void UseLanguage(QCoreApplication& application, const QLocale& locale)
{
    InstallLanguage(application, locale);
    InstallEnglishForFiles(application); // asked before the language's own
}

void UseDesktopLanguage(QCoreApplication& application)
{
    UseLanguage(application, QLocale::system());
}
