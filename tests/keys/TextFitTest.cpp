// The designer's texts in each of its languages at a laptop's 1366 x 768, under a
// window manager: no label, button, box title, tab, choice or menu is cut off in
// its control, on any tab of the window, for a disc and for a zoetrope.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/ToySection.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <set>
#include <gtest/gtest.h>

// Opens the designer on its start page, then with a short animation as a disc and again as a
// zoetrope, and measures each shown text against the room its control gives it. The fixture
// installs the language before the test builds its window, so the texts are already translated
// when the widgets are made. VisitTabs turns the pages and FindCutTexts measures what shows on
// each, both adding to one set of findings. That set becomes test failures only at the end, so one
// run lists every cut text of a language.
QString XServerProblem();

namespace {

// In milliseconds, an upper bound: the waits end as soon as their condition holds.
constexpr int Patience = 10000;

// Gives the text as it is drawn, without its mnemonic marks. A doubled ampersand stands for a real
// one, so it is parked as \x01 while the single ones are removed: "Save && E&xit" becomes "Save &
// Exit".
QString Plain(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// How wide `text` is in `widget`'s font, line by line.
int Needed(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

std::string Name(const QWidget* widget, const QString& text)
{
    return (QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"") + text + u'"').toStdString();
}

// What is cut off among the widgets `root` shows now, one line each.
void FindCutTexts(QWidget* root, std::set<std::string>& cut)
{
    const auto report = [&](const QWidget* widget, const QString& text, int needed, int had) {
        // One pixel over is let pass: 101 needed in 100 is fine, 102 is reported.
        if (needed > had + 1)
            cut.insert(Name(widget, text) + " needs " + std::to_string(needed) + " px, has " + std::to_string(had));
    };
    // The search goes through all descendants, but pages behind the current tab are not visible,
    // so a caller has to turn to each page first.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            // A wrapping label breaks its lines to suit its width, so the length of its text says
            // nothing about a cut.
            if (text.isEmpty() || label->wordWrap())
                continue;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            // QLabel reads an ampersand as a mnemonic only when it has a buddy; without one the
            // ampersand is drawn and has to be counted.
            int needed = Needed(label, label->buddy() ? Plain(text) : text);
            if (rich) {
                // Tags would be counted as letters by the font's metrics, so rich text is laid out
                // instead, and the document's own margin is taken off both sides.
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setHtml(text);
                needed = int(document.idealWidth() - 2 * document.documentMargin());
            }
            // An unset indent is -1, which would add a pixel of room if it were not raised to 0.
            report(label, text, needed, label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent()));
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            // Tool buttons are also QAbstractButtons, so this branch must stay ahead of the
            // general one, which would measure icon-only buttons by a text they don't show.
            if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->icon().isNull())
                report(tool, tool->text(), tool->sizeHint().width(), tool->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The size hint covers the style's frame and padding as well as the text, so it is
            // compared with the full width.
            if (!button->text().isEmpty())
                report(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty())
                report(group, group->title(), Needed(group, Plain(group->title())) + 8, group->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Each tab is held against its own rectangle, not the bar's width.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    report(tabs, tabs->tabText(i), Needed(tabs, Plain(tabs->tabText(i))) + 8, tabs->tabRect(i).width());
        } else if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            // The style is asked for the part of the box left for text beside the arrow. Every
            // choice is measured against it, not only the current one, since any of them may be
            // picked.
            QStyleOptionComboBox option;
            option.initFrom(choice);
            option.editable = choice->isEditable();
            const int field = choice->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, choice).width();
            for (int i = 0; i < choice->count(); ++i)
                report(choice, choice->itemText(i), Needed(choice, choice->itemText(i)), field);
        } else if (qobject_cast<QAbstractSpinBox*>(widget) ||
                   (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) &&
                    !qobject_cast<QComboBox*>(widget->parentWidget()))) {
            // A field squeezed below its own height cuts its text and arrows.
            if (widget->height() < widget->sizeHint().height() - 1)
                cut.insert(std::string(widget->metaObject()->className()) + " \"" +
                           widget->accessibleName().toStdString() + "\" is " + std::to_string(widget->height()) +
                           " px high, needs " + std::to_string(widget->sizeHint().height()));
        } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            // Settings a person must scroll sideways to read are cut off too.
            if (area->horizontalScrollBar()->isVisible())
                cut.insert(std::string("a scroll area scrolls sideways by ") +
                           std::to_string(area->horizontalScrollBar()->maximum()) + " px");
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* menu : bar->actions())
                if (menu->isVisible() && !bar->rect().contains(bar->actionGeometry(menu)))
                    cut.insert(Name(bar, menu->text()) + " is not in the menu bar");
        }
    }
}

struct TextsFit : testing::TestWithParam<const char*> {
    CurrentTempDir dir;
    QTranslator translator;
    // Default-constructed, so it holds the default locale from before SetUp changes it.
    QLocale before;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "No X server for the screen tests: " << XServerProblem().toStdString();
        QStandardPaths::setTestModeEnabled(true);
        const QString language = QString::fromLatin1(GetParam());
        // English shows the texts as the sources have them and keeps the default locale.
        if (language != QStringLiteral("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tessaline_") + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
            QLocale::setDefault(QLocale(language));
        }
    }
    // Runs after a skipped or failed SetUp too; removing a translator that was never installed
    // does nothing.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(before);
    }
};

// Every tab of every tab widget in turn, the settings' tabs first.
void VisitTabs(MainWindow& window, std::set<std::string>& cut)
{
    FindCutTexts(&window, cut);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        // The page is put back afterwards, so the next tab widget is visited with this one as it
        // was found. Two widgets of 5 and 3 tabs take 8 visits, not 15.
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            // Lets the new page be laid out before its widgets are measured.
            QTest::qWait(50);
            FindCutTexts(&window, cut);
        }
        tabs->setCurrentIndex(was);
    }
}

TEST_P(TextsFit, NoTextIsCutOffOnAnyTabForADiscAndAZoetrope)
{
    MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, Patience));
    // A set, because a text that stays on screen is found again at each tab and should be reported
    // once.
    std::set<std::string> cut;
    FindCutTexts(&window, cut); // the start page
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    QTest::qWait(200);
    VisitTabs(window, cut);
    QComboBox* toy = window.Settings()->ToyRows->Choice;
    // With a single choice the Down key below would have nowhere to go.
    ASSERT_GE(toy->count(), 2);
    toy->setFocus();
    QTest::keyClick(toy, Qt::Key_Down); // a zoetrope, with its drum's rows and strips, chosen as a person chooses
    // The second round may start only once the choice has reached the design, or it would measure
    // the disc's rows again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Document()->Design().settings.toy == Toy::Zoetrope; }, Patience));
    QTest::qWait(200);
    VisitTabs(window, cut);
    window.Document()->MarkSaved();
    for (const std::string& line : cut)
        ADD_FAILURE() << GetParam() << ": " << line;
}

// A language added here needs its .qm file in the resources, or SetUp fails on loading it.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::Values("en", "de", "fr", "es"));

} // namespace
