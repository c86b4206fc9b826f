/*
 * Shows a modal Qt message box and returns the answer as a modal result. Small lookups map the
 * button and dialog types to Qt's buttons, icons and titles; the button lookup serves twice, to
 * add the buttons and to translate the click back.
 */
#include "platform/Dialogs.h"
#include "platform/Forms.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

struct ButtonInfo {
    QMessageBox::StandardButton Standard;
    TModalResult Result;
};

ButtonInfo Info(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return {QMessageBox::Yes, mrYes};
    case mbNo:
        return {QMessageBox::No, mrNo};
    case mbOK:
        return {QMessageBox::Ok, mrOk};
    // Cancel shares the return after the switch, which also gives values outside the enum a
    // defined answer.
    case mbCancel:
        break;
    }
    return {QMessageBox::Cancel, mrCancel};
}

QMessageBox::Icon Icon(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        break;
    }
    return QMessageBox::Question;
}

QString Title(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QStringLiteral("Warning");
    case mtError:
        return QStringLiteral("Error");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        break;
    }
    return QStringLiteral("Confirm");
}

} // namespace

int MessageDlg(const String& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons,
               int /*helpContext*/)
{
    QWidget* parent = Application->MainForm ? Application->MainForm->Widget() : nullptr;
    QMessageBox box(Icon(type), Title(type), message, QMessageBox::NoButton, parent);
    bool first = true;
    for (TMsgDlgBtn button : buttons) {
        QPushButton* added = box.addButton(Info(button).Standard);
        if (first)
            box.setDefaultButton(added);
        // Cancel wins Escape in either order: after No it takes over, and before No it leaves
        // escapeButton() set, so No is passed over.
        if (button == mbCancel || (button == mbNo && !box.escapeButton()))
            box.setEscapeButton(added);
        first = false;
    }
    box.exec();
    for (TMsgDlgBtn button : buttons)
        if (box.clickedButton() == box.button(Info(button).Standard))
            return Info(button).Result;
    // Reached when the click matches no listed button, as with an empty list.
    return mrCancel;
}
