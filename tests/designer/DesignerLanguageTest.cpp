// The designer in German, French and Spanish: its menus, its settings and a
// refusal are in the language, each text from that language's translation
// (those it has none for are named), none of them the English.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/SettingsTabs.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/Translations.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// The locales whose translations of these texts are finished.
const char* const Translated[] = {"de_DE", "fr_FR", "es_ES"};

// What a pupil reads first: the menus and their commands, the settings' tabs,
// labels and boxes, and the refusal of a disc with too many slits.
QString WindowTexts(const QString& animation)
{
    MainWindow window;
    if (!window.OpenPaths({animation}))
        return QStringLiteral("the animation did not open");
    QStringList texts;
    for (QAction* menu : window.menuBar()->actions()) {
        texts << menu->text();
        if (menu->menu())
            for (QAction* command : menu->menu()->actions())
                if (!command->isSeparator())
                    texts << QStringLiteral("    ") + command->text();
    }
    for (int tab = 0; tab < window.SettingsPlace()->count(); ++tab)
        texts << window.SettingsPlace()->tabText(tab);
    for (const QLabel* label : window.Settings()->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.Settings()->findChildren<QAbstractButton*>())
        texts << button->text();
    window.Settings()->Slits->setValue(200);
    texts << window.Settings()->Problem->text();
    window.Document()->MarkSaved();
    return texts.join(u'\n');
}

} // namespace

TEST(DesignerLanguage, MenusSettingsAndARefusalAreInTheLanguage)
{
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    const auto texts = [&] { return WindowTexts(dir.File("ball.gif")); };
    const QString english = InLanguageOf("C", texts).Text;
    ASSERT_TRUE(english.contains("overlap")) << english.toStdString();
    const QStringList englishLines = english.split(u'\n');
    for (const char* locale : Translated) {
        SCOPED_TRACE(locale);
        const TranslatedTexts translated = InLanguageOf(locale, texts);
        EXPECT_TRUE(translated.Missing.isEmpty()) << locale << " has no translation of these texts:\n"
                                                  << translated.Missing.join(u'\n').toStdString();
        const QStringList lines = translated.Text.split(u'\n');
        ASSERT_EQ(lines.size(), englishLines.size());
        EXPECT_NE(lines.front(), englishLines.front()) << "the first menu";
        EXPECT_NE(lines.back(), englishLines.back()) << "the refusal";
    }
}
