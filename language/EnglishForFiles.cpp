/*
 * A per-thread flag, set while an EnglishTexts lives, switches one shared translator on. Each
 * lookup reads the flag of its own thread. When it is off, the lookup passes to translators
 * installed earlier.
 */
#include "language/EnglishForFiles.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

thread_local bool English = false;

const char* const EnglishForFilesName = "tessaline-english-for-files";

// Asked first; answers only on a thread that asked for English, and then
// with English's own plural form or the text as written in the code.
class EnglishForFiles : public QTranslator {
public:
    explicit EnglishForFiles(QObject* parent) : QTranslator(parent)
    {
        setObjectName(QLatin1String(EnglishForFilesName));
        HasPlurals = Plurals.load(QStringLiteral(":/i18n/tessaline_en.qm"));
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // A null string, unlike an empty one, sends Qt on to the next translator.
        if (!English)
            return QString();
        // Texts without a count come with n = -1 and keep their source wording.
        const QString plural = HasPlurals && n >= 0 ? Plurals.translate(context, source, disambiguation, n) : QString();
        return plural.isEmpty() ? QString::fromUtf8(source) : plural;
    }

    bool isEmpty() const override { return false; }

private:
    QTranslator Plurals;
    bool HasPlurals = false;
};

} // namespace

EnglishTexts::EnglishTexts() : Before(English)
{
    English = true;
}

EnglishTexts::~EnglishTexts()
{
    // Ending an inner scope restores true, so the outer one stays English.
    English = Before;
}

void InstallEnglishForFiles(QCoreApplication& application)
{
    // Installing anew puts it ahead of translators added since the last call.
    for (QTranslator* earlier : application.findChildren<QTranslator*>(QLatin1String(EnglishForFilesName))) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    QCoreApplication::installTranslator(new EnglishForFiles(&application));
}
