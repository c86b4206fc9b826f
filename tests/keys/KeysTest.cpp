// The Disc Designer's keys as a person presses them: on a real X server, each
// key sent by xdotool to whatever control has the focus, not to the window.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RingSettings.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/SettingsTabs.h"
#include "designer/settings/TimingHelper.h"
#include "designer/settings/TurntableSection.h"
#include "tests/keys/XServer.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Presses real keys through xdotool on a designer window that holds a 12-frame animation, and
// checks how the design, the dialogs and the menus answer. The fixture opens a new window for each
// test, and skips when Qt does not run on X. A key goes to whatever has the focus, so the tests
// that press keys first give a control the focus and wait until it has it, then wait for the key's
// effect. The last two tests press nothing: they read the shortcuts and Alt letters off the
// window's own widgets and look for clashes and gaps.
QString XServerProblem();

namespace {

// Long enough for a loaded machine; a passing test waits only as long as the key takes.
constexpr int Patience = 10000;

// qWaitFor keeps the event loop running while it polls, which is what lets a key sent by another
// process arrive at all. It returns as soon as the condition holds, and gives false once Patience
// has run out.
bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, Patience);
}

// Members are destroyed in reverse order, so the window goes before the folder its animation was
// opened from. Keep `dir` declared first.
struct Keys : testing::Test {
    CurrentTempDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // A skip here leaves `window` null. GoogleTest then leaves out the test's body but still
        // calls TearDown.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "No X server for the key tests: " << XServerProblem().toStdString();
        QStandardPaths::setTestModeEnabled(true);
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Patience));
        ASSERT_TRUE(window->OpenPaths({dir.File("ball.gif")}));
    }
    void TearDown() override
    {
        // Null when SetUp skipped or stopped before making the window.
        if (window)
            window->Document()->MarkSaved();
    }

    // Read from the document, not from the field, so text typed but not confirmed does not count.
    // The tests expect 180 at the start.
    double Diameter() const { return window->Document()->Design().settings.diameterMm; }

    // Shown, or shown once its settings' tab is chosen: its letter works either way.
    bool Offered(QWidget* widget) const
    {
        // The page of a tab not chosen is itself hidden, so isVisible() would be false for every
        // control on it. Visibility is therefore asked relative to the page, and the tab and the
        // tab widget are checked apart. A control on no page is measured against the window.
        SettingsTabs* tabs = window->SettingsPlace();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(widget))
                return tabs->isTabVisible(i) && widget->isVisibleTo(tabs->widget(i)) && tabs->isVisible();
        return widget->isVisibleTo(window.get());
    }

    // ASSERT_TRUE returns from this function alone, so it has to be void, and a caller carries on
    // after a failure here.
    void Focus(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        // Said on failure: whether the focus went to another window, or none had it.
        ASSERT_TRUE(Eventually([control] { return control->hasFocus(); }))
            << "the window is " << (window->isActiveWindow() ? "" : "not ") << "active; the active window: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none")
            << "; the focus: "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    }
};

// Answers the next modal dialog by closing it, and remembers its title.
struct ModalWatcher {
    QString Title;
    QTimer Timer;
    ModalWatcher()
    {
        // Polling by timer works while a modal dialog runs its own event loop, as timers still
        // fire there. A modal widget that is no QDialog is left alone. The timer is a member, so
        // the connection ends with the watcher.
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Title = dialog->windowTitle();
                // Rejecting answers as Cancel would; the title has to be read first, while the
                // dialog is still up.
                dialog->reject();
            }
        });
        Timer.start(20);
    }
};

} // namespace

TEST_F(Keys, UndoAndRedoWorkFromEveryKindOfFocusedControl)
{
    SettingsPanel* panel = window->Settings();
    TimingHelper* timing = window->Timing();
    const QList<QWidget*> controls = {panel->Diameter, panel->Frames, panel->SlitMotion, panel->Mirror,
                                      timing->Turns,   timing->Slits, timing->UseSlits};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        // One change from 180 to 150 gives each round something to undo. The five key presses then
        // take the diameter through 180, 150, 180, 150 and back to 180, so the next control starts
        // from the same design.
        DiscSettings wider = window->Document()->Design().settings;
        wider.diameterMm = 150;
        ASSERT_EQ(window->Document()->ChangeSettings(wider, "Diameter"), "");
        Focus(control);
        ASSERT_TRUE(PressKeys({"ctrl+z"}));
        ASSERT_TRUE(Eventually([&] { return Diameter() == 180; })) << "Undo";
        ASSERT_TRUE(PressKeys({"ctrl+shift+z"}));
        ASSERT_TRUE(Eventually([&] { return Diameter() == 150; })) << "Redo on Ctrl+Shift+Z";
        ASSERT_TRUE(PressKeys({"ctrl+z"}));
        ASSERT_TRUE(Eventually([&] { return Diameter() == 180; }));
        ASSERT_TRUE(PressKeys({"ctrl+y"}));
        ASSERT_TRUE(Eventually([&] { return Diameter() == 150; })) << "Redo on Ctrl+Y";
        ASSERT_TRUE(PressKeys({"ctrl+z"}));
        ASSERT_TRUE(Eventually([&] { return Diameter() == 180; }));
    }
}

TEST_F(Keys, CtrlZRightAfterTypingInAFieldUndoesTheDesign)
{
    NumberBox* box = window->Settings()->Diameter;
    Focus(box);
    ASSERT_TRUE(PressKeys({"ctrl+a"}));
    ASSERT_TRUE(TypeText("150"));
    ASSERT_TRUE(PressKeys({"Return"}));
    ASSERT_TRUE(Eventually([&] { return Diameter() == 150; }));
    ASSERT_TRUE(PressKeys({"ctrl+a"}));
    ASSERT_TRUE(TypeText("16")); // half typed, not confirmed
    // The design holds 150 and the field shows 16. Had the field taken the key for its own text,
    // the diameter would stay at 150; going to 180 shows that the confirmed step was undone.
    ASSERT_TRUE(PressKeys({"ctrl+z"}));
    EXPECT_TRUE(Eventually([&] { return Diameter() == 180; })) << "the window's undo, not the field's";
    EXPECT_TRUE(Eventually([&] { return box->text() == "180 mm"; })) << box->text().toStdString();
}

TEST_F(Keys, SaveAsAndExportOpenTheirDialogsFromATextField)
{
    const struct {
        const char* keys;
        QString title;
    } cases[] = {{"ctrl+shift+s", "Save Design"}, {"ctrl+shift+e", "Export Disc"}, {"ctrl+o", "Open a Design or Frames"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Focus(window->Settings()->Hole);
        // A new watcher each round starts with an empty title, so the dialog of the round before
        // cannot satisfy the wait. It must exist before the keys are sent.
        ModalWatcher watcher;
        ASSERT_TRUE(PressKeys({c.keys}));
        EXPECT_TRUE(Eventually([&] { return !watcher.Title.isEmpty(); }));
        EXPECT_EQ(watcher.Title, c.title);
    }
}

TEST_F(Keys, AltLettersOpenTheMenusFromAnyControl)
{
    const struct {
        const char* keys;
        QString menu;
    } cases[] = {{"alt+f", "&File"}, {"alt+e", "&Edit"}, {"alt+h", "&Help"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Focus(window->Settings()->Diameter);
        ASSERT_TRUE(PressKeys({c.keys}));
        EXPECT_TRUE(Eventually([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->title() == c.menu;
        }));
        // An open menu takes the keyboard, so the next round may not begin until this one has
        // closed.
        ASSERT_TRUE(PressKeys({"Escape"}));
        ASSERT_TRUE(Eventually([] { return !QApplication::activePopupWidget(); }));
    }
}

// The letter after '&' as Alt+letter, or an empty sequence.
static QKeySequence Mnemonic(const QString& text)
{
    return QKeySequence::mnemonic(text);
}

// Gathers every key under the texts of what it triggers, anew for each toy, since changing the toy
// changes which controls are offered. A key with two texts is a clash.
TEST_F(Keys, NoShortcutOrMnemonicIsUsedTwice)
{
    // Every key of the window that works, with what it does: a hidden control's letter does nothing, so a
    // drum's rows may take the letters of the disc's rows they replace; one on a settings tab not chosen
    // works, and is counted. Counted for each toy.
    const auto windowKeys = [this] {
        // An action with several shortcuts is entered under each of them, as Redo is under
        // Ctrl+Shift+Z and Ctrl+Y. Actions and QShortcuts are counted whether or not a control for
        // them is offered; labels, buttons and boxes must pass `shown`.
        QMap<QKeySequence, QStringList> keys;
        const auto shown = [this](QWidget* widget) { return Offered(widget); };
        for (QAction* action : window->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                keys[key] << action->text();
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            for (const QKeySequence& key : shortcut->keys())
                keys[key] << shortcut->objectName();
        // Alt+letter in the window: the menu bar's menus, labels with a buddy, buttons and boxes.
        for (QAction* menu : window->menuBar()->actions())
            if (!Mnemonic(menu->text()).isEmpty())
                keys[Mnemonic(menu->text())] << menu->text();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!Mnemonic(label->text()).isEmpty() && shown(label)) {
                // A label's letter works by giving its buddy the focus, so without a buddy the
                // letter would lead nowhere.
                EXPECT_TRUE(label->buddy()) << label->text().toStdString() << " has a letter but no control";
                keys[Mnemonic(label->text())] << label->text();
            }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!Mnemonic(button->text()).isEmpty() && shown(button))
                keys[Mnemonic(button->text())] << button->text();
        for (QGroupBox* box : window->findChildren<QGroupBox*>())
            if (!Mnemonic(box->title()).isEmpty() && shown(box))
                keys[Mnemonic(box->title())] << box->title();
        return keys;
    };
    // The disc comes last, so the checks after the loop run on a disc's keys.
    for (Toy toy : {Toy::Zoetrope, Toy::Praxinoscope, Toy::Disc}) {
        DiscSettings settings = window->Document()->Design().settings;
        settings.toy = toy;
        ASSERT_EQ(window->Document()->ChangeSettings(settings, "Toy"), QString());
        const QMap<QKeySequence, QStringList> keys = windowKeys();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << ToyName(toy).toStdString() << ": " << it.key().toString().toStdString()
                                            << " is used by " << it.value().join(", ").toStdString();
        // A missing key gives an empty list, so these lines also fail when a letter is lost, which
        // the clash check above would not notice.
        EXPECT_EQ(keys.value(QKeySequence("Alt+J")), QStringList{"Ob&ject:"});
        EXPECT_EQ(keys.value(QKeySequence("Alt+D")).size(), 1) << "the disc's or the drum's diameter";
    }
    const QMap<QKeySequence, QStringList> keys = windowKeys();
    EXPECT_EQ(keys.value(QKeySequence("Ctrl+Shift+S")), QStringList{"Save &As…"});
    EXPECT_EQ(keys.value(QKeySequence("Ctrl+Shift+Z")), QStringList{"&Redo"});
    EXPECT_EQ(keys.value(QKeySequence("Ctrl+Y")), QStringList{"&Redo"});

    // Inside each menu its items' letters differ.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // A map for each menu: an item's letter works while its menu is open, so two menus may
        // share one.
        QMap<QKeySequence, QStringList> letters;
        for (QAction* action : menu->actions())
            if (!Mnemonic(action->text()).isEmpty())
                letters[Mnemonic(action->text())] << action->text();
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << menu->title().toStdString() << ": "
                                            << it.value().join(", ").toStdString();
    }
}

// Every control of the turntable and the rings can be reached by an Alt letter of
// its own (NoShortcutOrMnemonicIsUsedTwice sees that no letter is used twice).
TEST_F(Keys, EachTurntableAndRingControlHasAnAltLetter)
{
    auto* turntable = window->findChild<TurntableSection*>();
    auto* rings = window->findChild<RingSettings*>();
    ASSERT_TRUE(turntable && rings);
    // A button carries the letter in its own text; any other control gets it from the label whose
    // buddy it is. With neither, the sequence is empty and matches no expected letter.
    const auto letter = [&](QWidget* control) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return Mnemonic(button->text());
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == control)
                return Mnemonic(label->text());
        return QKeySequence();
    };
    const struct {
        QWidget* control;
        const char* letter;
    } cases[] = {
        {turntable->Speed, "Alt+R"}, {turntable->Rate, "Alt+C"}, {turntable->Shutter, "Alt+X"},
        {turntable->Apply, "Alt+B"}, {rings->Strobe, "Alt+I"},   {rings->Sync, "Alt+Y"},
        {rings->Duty, "Alt+Z"},      {rings->Phase, "Alt+K"},
    };
    QStringList seen;
    for (const auto& c : cases) {
        EXPECT_EQ(letter(c.control), QKeySequence(c.letter)) << c.control->metaObject()->className();
        // A letter on a control that is not offered does nothing, so having one is not enough.
        EXPECT_TRUE(Offered(c.control)) << c.letter;
        seen << letter(c.control).toString();
    }
    // The eight letters stay eight once duplicates are dropped only if they all differ, which also
    // guards the table above against naming one letter twice.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 8);
}
