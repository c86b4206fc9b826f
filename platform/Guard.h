#pragma once
// Event handlers run guarded: an exception that leaves one is reported and goes
// no further, so it never reaches Qt's event loop. Controls and forms both use
// this; the application decides how a report is shown.
#include "platform/SysUtils.h"

#include <exception>

using TErrorReporter = void (*)(const String& message) noexcept;

// Who shows reports from now on; without one they go to Qt's warning log.
void SetErrorReporter(TErrorReporter reporter) noexcept;

void ReportHandlerError(const String& message) noexcept;

template <class F>
void RunGuarded(F&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportHandlerError(QString::fromStdString(error.what()));
    } catch (...) {
        ReportHandlerError(QStringLiteral("Unknown error"));
    }
}
