#pragma once
// The tests' program in another language while the object lives: the
// translations installed as the desktop's would be, and numbers in that
// locale for every widget made meanwhile; English and C again at its end.
#include "language/DesktopLanguage.h"

#include <QCoreApplication>
#include <QLocale>

class InLanguage {
public:
    explicit InLanguage(const char* locale)
    {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        UseLanguage(*QCoreApplication::instance(), QLocale(QLatin1String(locale)));
    }
    ~InLanguage()
    {
        UseLanguage(*QCoreApplication::instance(), QLocale::system());
        QLocale::setDefault(QLocale::system());
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};
