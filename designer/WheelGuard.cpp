#include "designer/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Not taken: the wheel goes on to the pane that holds the field.
        event->ignore();
        return true;
    }
};

void Guard(QWidget* field, QObject* guard)
{
    field->setFocusPolicy(Qt::StrongFocus); // the wheel does not take the focus either
    field->installEventFilter(guard);
}

} // namespace

void KeepWheelForFocusedFields(QWidget* root)
{
    auto* guard = new WheelGuard(root);
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>())
        Guard(box, guard);
    for (QComboBox* box : root->findChildren<QComboBox*>())
        Guard(box, guard);
}
