#include "disc/QuietDecoding.h"

#include <QtGlobal>
#include <cstdio>
#include <mutex>

namespace {

thread_local bool quiet = false;
thread_local QString firstWarning;
QtMessageHandler forward = nullptr;

void KeepBackWhileQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (quiet && type != QtCriticalMsg && type != QtFatalMsg) {
        if (firstWarning.isEmpty())
            firstWarning = message;
        return;
    }
    if (forward)
        forward(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QuietDecoding::QuietDecoding()
{
    static std::once_flag installed;
    std::call_once(installed, [] { forward = qInstallMessageHandler(KeepBackWhileQuiet); });
    quiet = true;
    firstWarning.clear();
}

QuietDecoding::~QuietDecoding()
{
    quiet = false;
}

QString QuietDecoding::FirstWarning() const
{
    return firstWarning;
}
