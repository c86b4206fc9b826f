#include "platform/Guard.h"

#include <QtGlobal>

namespace {
// Constant-initialised, so it is valid before any other static is constructed.
TErrorReporter Reporter = nullptr;
} // namespace

void SetErrorReporter(TErrorReporter reporter) noexcept
{
    Reporter = reporter;
}

void ReportHandlerError(const String& message) noexcept
{
    if (Reporter) {
        Reporter(message);
        return;
    }
    try {
        qWarning("%s", qPrintable(message));
    } catch (...) {
    }
}
