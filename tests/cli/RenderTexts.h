#pragma once
// tessaline-render's texts made in the tests' program, as it makes them: run
// them through InLanguageOf for what its translation says. Each sets the
// default locale to C, as the program's main does.
#include "tests/support/Translations.h"

#include <QStringList>

// --help as the program prints it.
QString HelpText();
// What the program prints (standard output, then its errors) for `arguments`:
// the options' refusal, or the disc's summary or refusal. Writes the disc.
QString RunOf(const QStringList& arguments);
