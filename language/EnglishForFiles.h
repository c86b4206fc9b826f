#pragma once
// Texts that are written into files (a batch's contact sheet) are English
// whatever the desktop's language, so that every file is the same bytes in
// every locale; the same texts said to a person are in the person's language.

class QCoreApplication;

// While one lasts, the texts this thread translates come back in English
// (with English's plural forms); other threads are untouched. Nests.
class EnglishTexts {
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    bool Before;
};

// What `say()` says, in English.
template <class Say> auto InEnglish(const Say& say)
{
    const EnglishTexts english;
    return say();
}

// Installs the translator that answers while an EnglishTexts lasts. It must
// come after every other translator (the last installed is asked first).
void InstallEnglishForFiles(QCoreApplication& application);
