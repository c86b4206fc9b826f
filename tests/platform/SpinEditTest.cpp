// The spin edit driven with real key presses and mouse clicks.
#include "platform/Forms.h"
#include "platform/Spin.h"
#include "tests/support/DialogWatcher.h"

#include <QClipboard>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form with a spin edit limited to 9 to 36, two characters long and
// starting at 12, and a button whose job is to take the focus away. SetUp shows the form and
// focuses the spin edit; the tests then drive its inner line edit and arrow buttons and read back
// the text, the value, the change events and the beeps. OnChange is set after the starting value,
// so that value is not recorded in `changes`. A second fixture near the end repeats the setup
// under a German locale.
struct SpinEdit : testing::Test {
    TForm form;
    TSpinEdit* spin = form.Own<TSpinEdit>(&form);
    TButton* other = form.Own<TButton>(&form, QStringLiteral("Other"));
    std::vector<QString> changes; // the text at every change event
    int beeps = 0;
    // Taken when the fixture is made, before SetUp puts its own lambda in place. TearDown must
    // restore it, or a later beep would call a lambda whose fixture is gone.
    std::function<void()> savedBeep = MessageBeep;

    void SetUp() override
    {
        MessageBeep = [this] { ++beeps; };
        spin->SetBounds(8, 15, 57, 26);
        other->SetBounds(8, 60, 60, 25);
        spin->MinValue = 9;
        spin->MaxValue = 36;
        spin->SetMaxLength(2);
        spin->SetValue(12);
        spin->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, spin);
            changes.push_back(spin->Text());
        };
        form.ActiveControl = spin;
        form.Show();
        // A failure here ends SetUp and gtest skips the test body, but TearDown still runs and
        // restores the beep.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
        QApplication::setActiveWindow(form.Widget());
        spin->SetFocus();
    }
    void TearDown() override { MessageBeep = savedBeep; }

    QLineEdit* edit() { return spin->Edit(); }
    // Deletes with a real key press, so it raises a change like a user's deletion: from "12" it
    // adds "" to `changes`.
    void Clear()
    {
        edit()->selectAll();
        QTest::keyClick(edit(), Qt::Key_Backspace);
    }
    // Pending events are handled before returning, so the caller sees the text as it is after the
    // focus has moved.
    void Leave()
    {
        other->SetFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(SpinEdit, ArrowsAndKeysStepByOneWithinTheRange)
{
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 13);
    // From 13, Up gives 14, the two Downs 13 and 12, and the Down button 11: five steps, five
    // entries.
    QTest::keyClick(edit(), Qt::Key_Up);
    QTest::keyClick(edit(), Qt::Key_Down);
    QTest::keyClick(edit(), Qt::Key_Down);
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Text(), "11");
    EXPECT_EQ(changes, (std::vector<QString>{"13", "14", "13", "12", "11"}));
}

TEST_F(SpinEdit, SteppingPastABoundLeavesTextAndRaisesNoChange)
{
    spin->SetValue(36);
    changes.clear();
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    QTest::keyClick(edit(), Qt::Key_Up);
    EXPECT_EQ(spin->Text(), "36");
    spin->SetValue(9);
    // Going from 36 to 9 changed the text, so its entry is dropped before the Down click.
    changes.clear();
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Text(), "9");
    EXPECT_TRUE(changes.empty());
}

// The step is taken from the typed number and its result is then clamped, so one press is enough
// to get back into 9 to 36.
TEST_F(SpinEdit, SteppingFromTypedTextOutsideTheRangeBringsItIn)
{
    Clear();
    QTest::keyClicks(edit(), "5");
    QTest::keyClick(edit(), Qt::Key_Up); // 6, brought up to 9
    EXPECT_EQ(spin->Text(), "9");
    Clear();
    QTest::keyClicks(edit(), "99");
    QTest::keyClick(edit(), Qt::Key_Down); // 98, brought down to 36
    EXPECT_EQ(spin->Text(), "36");
}

// Value() does not clamp: "5" reads as 5 though the minimum is 9. Only text that is no integer,
// such as "-" or "1.", falls back to 9.
TEST_F(SpinEdit, TypedTextIsReadAsAnIntegerOrAsTheMinimum)
{
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"5", 5}, {"0", 0}, {"-3", -3}, {"-9", -9}, {"99", 99}, {"+7", 7},
                 {"", 9},  {"-", 9}, {"+", 9},   {".", 9},   {"1.", 9}, {"20", 20}};
    for (const auto& c : cases) {
        Clear();
        QTest::keyClicks(edit(), c.typed);
        // Shows that the filter let the whole text through, so the value below is read from what
        // was meant to be typed.
        EXPECT_EQ(spin->Text(), c.typed);
        EXPECT_EQ(spin->Value(), c.value) << "typed '" << c.typed << "'";
    }
}

TEST_F(SpinEdit, EveryTextChangeRaisesOneChangeEvent)
{
    Clear();
    QTest::keyClicks(edit(), "25");
    EXPECT_EQ(changes, (std::vector<QString>{"", "2", "25"}));
    QTest::keyClicks(edit(), "7"); // a third character is refused: no change
    EXPECT_EQ(spin->Text(), "25");
    EXPECT_EQ(changes.size(), 3u);
    spin->SetValue(25); // the same text again: no change
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SpinEdit, KeysOtherThanNumberCharactersAreRefusedWithABeep)
{
    Clear();
    changes.clear();
    for (const char* key : {"a", "Z", " ", "*", ","})
        QTest::keyClicks(edit(), key);
    QTest::keyClick(edit(), Qt::Key_Return);
    QTest::keyClick(edit(), Qt::Key_Enter);
    // Five characters plus Return and the keypad's Enter, one beep each.
    EXPECT_EQ(beeps, 7);
    EXPECT_EQ(spin->Text(), "");
    EXPECT_TRUE(changes.empty());

    QTest::keyClicks(edit(), "1");
    QTest::keyClick(edit(), Qt::Key_Backspace); // control keys pass
    QTest::keyClicks(edit(), ".");
    EXPECT_EQ(spin->Text(), ".");
    EXPECT_EQ(beeps, 7);
}

// insert() sends no key events, so the rule has to hold for the text itself: "ab" is dropped and
// "123" is cut to its first two characters.
TEST_F(SpinEdit, PastedTextObeysTheSameRule)
{
    Clear();
    edit()->insert(QStringLiteral("ab"));
    EXPECT_EQ(spin->Text(), "");
    edit()->insert(QStringLiteral("123"));
    EXPECT_EQ(spin->Text(), "12") << "cut at two characters";
}

// Empty text and a lone "-" stay as they are, though Value() reads both as 9. "09" is within the
// range and keeps its leading zero.
TEST_F(SpinEdit, LeavingCorrectsAValueOutsideTheRangeToTheNearerBound)
{
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {{"5", "9"}, {"-3", "9"}, {"0", "9"}, {"99", "36"}, {"37", "36"},
                 {"20", "20"}, {"", ""}, {"-", "-"}, {"09", "09"}};
    for (const auto& c : cases) {
        // The round before left the focus on the other button.
        spin->SetFocus();
        Clear();
        QTest::keyClicks(edit(), c.typed);
        EXPECT_EQ(spin->Text(), c.typed) << "typed text stays while the focus stays";
        // Clearing and typing raised changes of their own; only one made by leaving may count
        // below.
        changes.clear();
        Leave();
        EXPECT_EQ(spin->Text(), c.after) << "typed '" << c.typed << "'";
        // The std::string makes this compare characters; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(changes.size(), std::string(c.typed) == c.after ? 0u : 1u) << c.typed;
    }
}

// When each step comes is read from a clock started at the press: a step comes at
// once, the next not before the delay, then one each interval; nothing here
// waits longer than it takes the steps to come.
TEST_F(SpinEdit, HeldArrowRepeatsAfterADelay)
{
    EXPECT_EQ(spin->UpButton()->autoRepeatDelay(), 400);
    EXPECT_EQ(spin->UpButton()->autoRepeatInterval(), 100);
    QElapsedTimer clock;
    std::vector<qint64> at; // ms from the press to each step
    // Replaces the fixture's handler, so it has to fill `changes` itself as well as note the time.
    spin->OnChange = [&](TObject*) {
        changes.push_back(spin->Text());
        at.push_back(clock.elapsed());
    };
    // Started before the press, because the first step comes during the press and already reads
    // the clock.
    clock.start();
    QTest::mousePress(spin->UpButton(), Qt::LeftButton);
    ASSERT_EQ(at.size(), 1u) << "one step at the press";
    EXPECT_TRUE(QTest::qWaitFor([&] { return at.size() >= 4; }, 20000)) << "the held arrow repeats";
    QTest::mouseRelease(spin->UpButton(), Qt::LeftButton);
    ASSERT_GE(at.size(), 4u);
    // A coarse timer may fire 5 % early, and its rounding to whole milliseconds a
    // little more (379 ms was seen for the 400 ms delay): a tenth is allowed, still far
    // from a repeat that starts at the interval instead of the delay.
    EXPECT_GE(at[1], 360) << "the second step came before the delay";
    for (size_t i = 2; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 90) << "step " << i + 1 << " came before the interval";
    // More than four steps may have come before the release, so the value is worked out from the
    // count: four steps give 12 + 4 = 16.
    EXPECT_EQ(spin->Value(), 12 + static_cast<int>(changes.size()));
}

TEST_F(SpinEdit, ArrowButtonsSitAtTheRightEndUpAboveDown)
{
    const QRect up = spin->UpButton()->geometry(), down = spin->DownButton()->geometry();
    // QRect's right() is the last column inside the rectangle, so a width of 57 ends at 56.
    EXPECT_EQ(up.right(), spin->Width() - 1);
    EXPECT_LT(up.top(), down.top());
    EXPECT_LT(spin->Edit()->geometry().right(), up.left());
}

// The typed 5 is below the minimum, so it would turn into 9 if opening the box counted as leaving.
TEST_F(SpinEdit, ADialogOverTheWindowIsNotLeavingTheControl)
{
    Clear();
    QTest::keyClicks(edit(), "5");
    // Made before exec(), which blocks until the watcher's timer has answered the box.
    DialogWatcher watcher(Qt::Key_Return);
    QMessageBox box(QMessageBox::Question, "Question", "Go on?", QMessageBox::Ok, form.Widget());
    box.exec();
    EXPECT_EQ(watcher.Seen, 1);
    EXPECT_EQ(spin->Text(), "5");
}

namespace {

// Set before the control is made, as a German desktop session would have it.
struct GermanLocale {
    // A default-constructed QLocale is the current default, and members are set before the
    // constructor's body runs, so this holds the locale to go back to.
    QLocale previous;
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(previous); }
};

// The order of the bases matters: GermanLocale is built first, so the locale is in place when
// SpinEdit makes its controls, and it is restored only after they are destroyed.
struct SpinEditUnderACommaLocale : GermanLocale, SpinEdit {};

} // namespace

TEST_F(SpinEditUnderACommaLocale, TheCommaIsTheSeparatorItTakesAndThePointIsRefused)
{
    Clear();
    QTest::keyClicks(edit(), "1,");
    EXPECT_EQ(spin->Text(), "1,");
    EXPECT_EQ(spin->Value(), 9) << "not an integer: the minimum";
    Clear();
    QTest::keyClicks(edit(), ".");
    EXPECT_EQ(spin->Text(), "");
    // The beep is for the refused point; the comma typed earlier raised none.
    EXPECT_EQ(beeps, 1);
    QApplication::clipboard()->setText(QStringLiteral("1."));
    edit()->paste();
    EXPECT_EQ(spin->Text(), "") << "pasted text obeys the same rule";
}
