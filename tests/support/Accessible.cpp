/*
 * Asks Qt's accessibility interface for a widget's name and falls back to its labels.
 */
#include "tests/support/Accessible.h"

#include <QAccessible>
#include <QWidget>

QString SaidName(QWidget* control)
{
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(control);
    if (!reading)
        return QString();
    QString name = reading->text(QAccessible::Name).trimmed();
    if (!name.isEmpty())
        return name;
    // A label with blank text is passed over for the next one.
    for (const auto& [label, relation] : reading->relations(QAccessible::Labelled))
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    return QString();
}
