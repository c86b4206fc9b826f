// The classic window read as a screen reader reads it: every input has a name,
// the frame field and its two arrows named by the box that holds them.
#include "tests/support/Accessible.h"
#include "tests/ui/WindowFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>

TEST_F(Window, EveryInputHasANameAScreenReaderSays)
{
    EXPECT_EQ(SaidName(form.SpinEdit1->Edit()), "Frame");
    EXPECT_EQ(SaidName(form.SpinEdit1->UpButton()), "Frame up");
    EXPECT_EQ(SaidName(form.SpinEdit1->DownButton()), "Frame down");
    int inputs = 0;
    for (QWidget* control : form.Widget()->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control))
            continue;
        ++inputs;
        EXPECT_FALSE(SaidName(control).isEmpty()) << control->metaObject()->className();
    }
    EXPECT_EQ(inputs, 11) << "the field, its two arrows, four sizes and four buttons";
}
