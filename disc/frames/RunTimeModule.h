#pragma once
// Where a run-time module (the PDF page's, the video's) is loaded from:
// lib/tessaline beside the running program's folder, installed (bin/../lib)
// or in the build (cli/../lib). Found from where the program runs, so an
// installed program never loads a module from wherever it was built.
#include <QString>

// The path QLibrary takes for module `name` (without "lib" and ".so").
QString RunTimeModulePath(const QString& name);
