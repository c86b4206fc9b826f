/*
 * Runs a callable under one language's translations and returns its text together with the
 * look-ups that found no translation. The collector answers none of them itself, so the text comes
 * out as it would without it.
 */
#include "tests/support/Translations.h"
#include "tests/support/InLanguage.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Installed above the language's translations, it is asked first for every
// text, notes those neither Tessaline's nor Qt's translation has, and lets the
// look-up go on to them.
class MissingTranslations : public QTranslator {
public:
    // "de_DE" is cut to "de" for the program's own file. A load that fails leaves that translator
    // empty, so its texts count as missing.
    explicit MissingTranslations(const QLocale& locale)
    {
        (void)Own.load(QStringLiteral(":/i18n/tessaline_%1.qm").arg(locale.name().section(u'_', 0, 0)));
        (void)Qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (Own.translate(context, source, disambiguation, n).isEmpty() &&
            Qt.translate(context, source, disambiguation, n).isEmpty())
            Missing << QStringLiteral("%1: \"%2\"").arg(QLatin1String(context), QString::fromUtf8(source));
        // A null string tells Qt to ask the next translator.
        return {};
    }
    mutable QStringList Missing;

private:
    QTranslator Own, Qt;
};

} // namespace

TranslatedTexts InLanguageOf(const char* locale, const std::function<QString()>& make)
{
    const InLanguage language(locale);
    if (QLocale(QLatin1String(locale)).language() == QLocale::C)
        return {make(), {}};
    // Installed after the language's own translators, because Qt asks the latest one first.
    MissingTranslations missing{QLocale(QLatin1String(locale))};
    QCoreApplication::installTranslator(&missing);
    TranslatedTexts texts{make(), {}};
    QCoreApplication::removeTranslator(&missing);
    missing.Missing.removeDuplicates();
    texts.Missing = missing.Missing;
    return texts;
}

