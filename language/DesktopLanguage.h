#pragma once
// The designer's and tessaline-render's texts in the desktop's language.

class QCoreApplication;
class QLocale;

// Installs Qt's and Tessaline's translations for the language the desktop
// asks for, as gettext picks it: LANGUAGE's list first, then LC_ALL,
// LC_MESSAGES, LANG; under the C or POSIX locale LANGUAGE is ignored and the
// texts stay English, as do languages without a translation. Call once, after
// the application exists and before any text is made.
void UseDesktopLanguage(QCoreApplication& application);

// The same for `locale`'s languages (its uiLanguages(), in order): the first
// that Tessaline has a translation for is used, with Qt's own texts in that
// same language. Replaces what an earlier call installed, so a test may switch.
void UseLanguage(QCoreApplication& application, const QLocale& locale);
