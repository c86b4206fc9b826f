/*
 * Searches all of the window's descendants, not only its menus, and returns the first match.
 */
#include "tests/support/Actions.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

QAction* ActionNamed(const QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text().remove(u'&') == text)
            return action;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}
