#pragma once
// tessaline-render run as a process, with what it said and its exit status.
#include <QProcess>
#include <QStringList>

struct Outcome {
    int Status = -1; // -1 when it crashed or hung
    QString Out, Err;
};

inline Outcome RenderOnce(const QStringList& arguments, bool leakCheck = true,
                          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!leakCheck) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(TESSALINE_RENDER), arguments);
    process.waitForFinished(120000);
    Outcome run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// `environment`: the child's (a locale, say), by default the tests' own.
inline Outcome Render(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    Outcome run = RenderOnce(arguments, true, environment);
    // In the sanitizer build LeakSanitizer's own tracer crashes at the exit of
    // some runs ("Tracer caught signal 11"): a fault of the tool, not a leak it
    // found (those say "detected memory leaks"). Such a run is repeated with
    // AddressSanitizer and UndefinedBehaviorSanitizer still on, leak checking off.
    if (run.Err.contains(QStringLiteral("LeakSanitizer has encountered a fatal error")))
        run = RenderOnce(arguments, false, environment);
    return run;
}
