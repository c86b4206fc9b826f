// tessaline-render speaks the desktop's language: its --help, a summary and a
// refusal are the program's own translation (made here, in the tests' program,
// under that language's translations) and not the English; the language is
// picked from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext picks it.
#include "tests/cli/RenderLocaleRuns.h"
#include "tests/cli/RenderProcess.h"
#include "tests/cli/RenderTexts.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The locales whose translations of these texts are finished.
const char* const Translated[] = {"de_DE", "fr_FR", "es_ES"};

QProcessEnvironment Desktop(const QString& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE", "LANG"})
        environment.remove(QLatin1String(name));
    for (const QString& variable : variables.split(u' '))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

// The translation, which must be whole: the texts it has none for are named.
QString Expected(const char* locale, const std::function<QString()>& make, const char* what)
{
    const TranslatedTexts texts = InLanguageOf(locale, make);
    EXPECT_TRUE(texts.Missing.isEmpty()) << locale << " has no translation of these texts of the " << what << ":\n"
                                         << texts.Missing.join(u'\n').toStdString();
    return texts.Text;
}

} // namespace

TEST(RenderLanguage, HelpSummaryAndRefusalAreTheLanguagesOwnTranslation)
{
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    const QStringList summary = {"ball.gif", "--slits", "13", "--rps", "1.25", "-o", "disc.svg"};
    const QStringList refusal = {"ball.gif", "--slits", "200"};
    const QProcessEnvironment c = Desktop("LANG=C");
    const Outcome englishHelp = Render({"--help"}, c), englishSummary = Render(summary, c),
                  englishRefusal = Render(refusal, c);
    EXPECT_EQ(englishHelp.Out, InLanguageOf("C", HelpText).Text);
    EXPECT_EQ(englishSummary.Out, InLanguageOf("C", [&] { return RunOf(summary); }).Text);
    EXPECT_EQ(englishRefusal.Err, InLanguageOf("C", [&] { return RunOf(refusal); }).Text);
    for (const char* locale : Translated) {
        SCOPED_TRACE(locale);
        const QProcessEnvironment desktop = Desktop(QStringLiteral("LANG=%1.UTF-8").arg(QLatin1String(locale)));
        const Outcome help = Render({"--help"}, desktop), made = Render(summary, desktop),
                      refused = Render(refusal, desktop);
        EXPECT_EQ(help.Out, Expected(locale, HelpText, "help"));
        EXPECT_NE(help.Out, englishHelp.Out);
        EXPECT_EQ(made.Out, Expected(locale, [&] { return RunOf(summary); }, "summary"));
        EXPECT_NE(made.Out, englishSummary.Out);
        EXPECT_EQ(refused.Status, 2);
        EXPECT_EQ(refused.Err, Expected(locale, [&] { return RunOf(refusal); }, "refusal"));
        EXPECT_NE(refused.Err, englishRefusal.Err);
    }
}

TEST(RenderLanguage, TheLanguageIsPickedAsGettextPicksIt)
{
    const struct {
        const char* desktop;
        const char* language; // the locale whose translation is expected
    } cases[] = {
        {"LANG=de_DE.UTF-8", "de_DE"},
        {"LANG=fr_FR.UTF-8", "fr_FR"},
        {"LANG=es_ES.UTF-8", "es_ES"},
        {"LANG=de_AT.UTF-8", "de_DE"},
        {"LANG=fr_FR.UTF-8 LANGUAGE=de", "de_DE"},              // as gettext: LANGUAGE over LANG
        {"LC_ALL=C LANG=de_DE.UTF-8 LANGUAGE=de", "C"},
        {"LANG=es_MX.UTF-8", "es_ES"},                          // a country without a translation of its own
        {"LANG=fr_FR.UTF-8 LANGUAGE=es", "es_ES"},              // LANGUAGE comes first
        {"LANG=it_IT.UTF-8 LANGUAGE=it:es", "es_ES"},           // the first of its list with a translation
        {"LANG=C.UTF-8 LANGUAGE=es", "es_ES"},                  // glibc's C.UTF-8 lets LANGUAGE speak
        {"LANG=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8", "es_ES"},  // messages' own category over LANG
        {"LC_ALL=es_ES.UTF-8 LANG=fr_FR.UTF-8", "es_ES"},
        {"LC_ALL=C LANG=es_ES.UTF-8 LANGUAGE=es", "C"},         // under the C locale LANGUAGE is ignored
        {"LANG=C LANGUAGE=es", "C"},
        {"LANG=POSIX", "C"},
        {"LANG=es_ES.UTF-8 LANGUAGE=en", "C"},
        {"LANG=it_IT.UTF-8", "C"},                              // no Italian: English
    };
    const QStringList refusal = {"--frames", "0"};
    const QString english = InLanguageOf("C", [&] { return RunOf(refusal); }).Text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        const QString expected = InLanguageOf(c.language, [&] { return RunOf(refusal); }).Text;
        if (QLatin1String(c.language) != u"C") {
            ASSERT_NE(expected, english) << "the refusal is not translated for " << c.language;
        }
        const Outcome run = Render(refusal, Desktop(QLatin1String(c.desktop)));
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, expected);
    }
}
