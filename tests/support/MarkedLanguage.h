#pragma once
// A language of the tests' own: every text of ours comes back marked
// ("[xx] no registration marks found..."), so that a test sees which texts
// were translated and which stayed English, without waiting for a translator.
#include "language/EnglishForFiles.h"

#include <QCoreApplication>
#include <QTranslator>

class MarkedLanguage : public QTranslator {
public:
    static constexpr char Mark[] = "[xx] ";

    // Installed for the object's life, below the translator that answers in English for files.
    MarkedLanguage()
    {
        QCoreApplication::installTranslator(this);
        InstallEnglishForFiles(*QCoreApplication::instance());
    }
    ~MarkedLanguage() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QLatin1String(Mark) + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};
