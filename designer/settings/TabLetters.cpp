/*
 * Finds Alt letters on the tab pages that are not in front and acts on them as Qt does for visible
 * ones. An application-wide key filter looks at the window's key presses, searches the other pages
 * for a control with that mnemonic, brings its page forward and then focuses, clicks or toggles
 * the control. A letter without a match goes on to its receiver.
 */
#include "designer/settings/TabLetters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace {

QKeySequence LetterOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->buddy() ? QKeySequence::mnemonic(label->text()) : QKeySequence();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QKeySequence::mnemonic(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return QKeySequence::mnemonic(box->title());
    return QKeySequence();
}

// What Qt does when a visible control's letter is pressed.
void Press(QWidget* control)
{
    // LetterOf gives a label without a buddy no letter, so a label that Target found has one.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QWidget* buddy = label->buddy();
        if (auto* button = qobject_cast<QAbstractButton*>(buddy))
            button->animateClick();
        buddy->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (box->isCheckable())
            box->setChecked(!box->isChecked());
        box->setFocus(Qt::ShortcutFocusReason);
    }
}

} // namespace

TabLetters::TabLetters(QWidget* window, QTabWidget* tabs) : QObject(tabs), Window(window), Tabs(tabs)
{
    // Before the focused control sees the key: a text field would take Alt+B as a "b".
    qApp->installEventFilter(this);
}

QWidget* TabLetters::Target(int letter) const
{
    const QKeySequence wanted(Qt::ALT | Qt::Key(letter));
    for (int i = 0; i < Tabs->count(); ++i) {
        QWidget* page = Tabs->widget(i);
        if (i == Tabs->currentIndex() || !Tabs->isTabVisible(i) || !Tabs->isTabEnabled(i))
            continue;
        // isVisibleTo asks whether the control would show once its page does; isVisible is false
        // for everything on a page behind.
        for (QWidget* control : page->findChildren<QWidget*>())
            if (control->isVisibleTo(page) && control->isEnabled() && LetterOf(control) == wanted)
                return control;
    }
    return nullptr;
}

bool TabLetters::eventFilter(QObject* watched, QEvent* event)
{
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || !receiver || receiver->window() != Window)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, but another modifier beside Alt lets the key pass: Alt+Shift+B
    // is not taken.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return false;
    QWidget* control = Target(key->key());
    if (!control)
        return false;
    // Target gives the control alone, so its page is found by ancestry. It comes forward before
    // Press, so that the focus goes to a visible control.
    for (int i = 0; i < Tabs->count(); ++i)
        if (Tabs->widget(i)->isAncestorOf(control))
            Tabs->setCurrentIndex(i);
    Press(control);
    return true;
}
