/*
 * Looks controls up by their visible or spoken words. ControlNamed compares the wanted name with
 * ControlName of each widget below the root, and ControlName takes the first source that applies,
 * cleaned by Plain.
 */
#include "tests/support/Controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// "&Width: " becomes "Width"; the second trim removes a space that stood before the colon.
QString Plain(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

QString ControlName(QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return Plain(control->accessibleName());
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return Plain(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return Plain(button->text());
    // A choice's accessible name is its current item: no name for finding it by.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        accessible && accessible->role() != QAccessible::ComboBox)
        return Plain(accessible->text(QAccessible::Name));
    return QString();
}

QWidget* ControlNamed(QWidget* root, const QString& name)
{
    QWidget* found = nullptr;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Labels are skipped because a label would answer to the same words as its field.
        if (qobject_cast<QLabel*>(widget) || ControlName(widget) != name)
            continue;
        // The check does not stop the search, so with two matches the last is returned.
        EXPECT_EQ(found, nullptr) << "two controls are called " << name.toStdString();
        found = widget;
    }
    return found;
}
