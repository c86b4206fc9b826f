#pragma once
// The designer's and tessaline-render's texts in the desktop's language.

class QCoreApplication;

// Installs Qt's and Tessaline's translations for the language the desktop
// asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the C locale and languages
// without a translation stay English. Call once, after the application exists.
void UseDesktopLanguage(QCoreApplication& application);
