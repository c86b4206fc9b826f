#pragma once
// tessaline-render run as a process, with what it said and its exit status.
#include <QProcess>
#include <QStringList>

struct Outcome {
    int Status = -1; // -1 when it crashed or hung
    QString Out, Err;
};

inline Outcome RenderOnce(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TESSALINE_RENDER), arguments);
    process.waitForFinished(120000);
    Outcome run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline Outcome Render(const QStringList& arguments)
{
    Outcome run = RenderOnce(arguments);
    // In the sanitizer build, LeakSanitizer's own tracer now and then crashes
    // at exit on a loaded machine ("Tracer caught signal 11"): a fault of the
    // tool, not a leak it found (those say "detected memory leaks"), so the
    // run is repeated once.
    if (run.Err.contains(QStringLiteral("LeakSanitizer has encountered a fatal error")))
        run = RenderOnce(arguments);
    return run;
}
