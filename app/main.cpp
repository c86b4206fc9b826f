#include "ui/Unit1.h"

#include <QGuiApplication>

int main()
{
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSALINE_ID));
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
