#pragma once
// What the program's own translation says, made in the tests' program: code
// run under a language's translations, and every text it looked up that the
// language has no translation for, named by context and source. So a test
// compares with the translation without repeating a translator's words.
#include <QString>
#include <QStringList>
#include <functional>

struct TranslatedTexts {
    QString Text;
    QStringList Missing; // "Context: \"source text\""
};

// `locale`: "de_DE" and the like, numbers too in that locale meanwhile; "C"
// for English (nothing is missing then).
TranslatedTexts InLanguageOf(const char* locale, const std::function<QString()>& make);
