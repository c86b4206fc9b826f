#pragma once
// The desktops tessaline-render is tried under: German, French, Spanish and C.
#include <QList>
#include <QProcessEnvironment>
#include <QString>

struct DesktopLocale {
    const char* Name;     // LANG's value
    const char* Language; // the translation's, "" for English
    // The tests' environment with this locale as a desktop sets it (LANG; no
    // LC_ALL, LC_MESSAGES, LC_NUMERIC or LANGUAGE over it).
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QLatin1String(Name));
        return environment;
    }
};

inline QList<DesktopLocale> RenderLocales()
{
    return {{"C", ""}, {"de_DE.UTF-8", "de"}, {"fr_FR.UTF-8", "fr"}, {"es_ES.UTF-8", "es"}};
}
