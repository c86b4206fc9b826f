#include "language/DesktopLanguage.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display; a developer may still ask for xcb explicitly.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Messages and number formats as the tests expect them, whatever the
    // developer's language; tests of other locales set theirs explicitly.
    qputenv("LC_ALL", "C");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    UseDesktopLanguage(app); // English, with its plural forms
    // The designer's recent files and window layout go to a folder of this run's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    Application->Initialize();
    return RUN_ALL_TESTS();
}
