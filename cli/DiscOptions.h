#pragma once
// tessaline-render's command line when it makes a disc: inputs (pictures, an
// animation, a folder or a design file) and the disc's settings.
#include "cli/DiscRequest.h"
#include "cli/ZoetropeOptions.h"

#include <QStringList>

struct ParsedDiscArguments {
    bool isDisc = false; // inputs were given: a disc, not the template
    DiscOptions options;
    QString error;       // one line; empty when the arguments are good
};

ParsedDiscArguments ParseDiscArguments(const QStringList& arguments);

// The disc's options as --help lists them, and their names.
QString DiscOptionsHelp();
QStringList DiscOptionNames();
