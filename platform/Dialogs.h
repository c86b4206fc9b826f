#pragma once
// The modal message dialog.
#include "platform/SysUtils.h"

#include <initializer_list>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows `message` with the icon of `type` and the given buttons and waits for
// the answer. The first button is the default (Enter); Cancel or No, when
// present, answers Escape and the close box.
int MessageDlg(const String& message, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons,
               int helpContext);
