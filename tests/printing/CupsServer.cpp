/*
 * Runs a private CUPS server through an external script and questions it through the CUPS client
 * library. Start and Stop hand the script the same temporary directory, which also holds the
 * socket and the printed PDFs. Use points the whole process at that socket, and the job queries go
 * to whichever server the client is set to, so Use must come first.
 */
#include "tests/printing/CupsServer.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <cups/cups.h>

int RunCupsServerScript(const QStringList& arguments, QString* output)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(TESSALINE_SOURCE_DIR "/tests/printing/cups-server"), arguments);
    // -1 stands for a script that could not be started, ran past 60 seconds or crashed, so it
    // cannot be mistaken for an exit code.
    if (!script.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(script.readAll());
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

CupsServer::CupsServer(bool printer) : WithPrinter(printer)
{
    Start();
}

bool CupsServer::Start()
{
    QStringList arguments{QStringLiteral("start"), Dir.path()};
    if (!WithPrinter)
        arguments << QStringLiteral("--no-printer");
    Running = RunCupsServerScript(arguments, &Why) == 0;
    return Running;
}

CupsServer::~CupsServer()
{
    Stop();
}

void CupsServer::Stop()
{
    RunCupsServerScript({QStringLiteral("stop"), Dir.path()});
    Running = false;
}

void CupsServer::Use() const
{
    cupsSetServer(Socket().toLocal8Bit().constData());
}

void CupsServer::Accept(bool accept) const
{
    QProcess admin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // cupsSetServer affects only this process; the command-line tool learns the socket from its
    // environment.
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    admin.setProcessEnvironment(environment);
    admin.start(accept ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"),
                {QString::fromUtf8(cupsGetDefault())});
    admin.waitForFinished(30000);
}

void UseNoServer()
{
    cupsSetServer("/nonexistent/tessaline/cups.sock");
}

QStringList CupsServer::JobTitles() const
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QStringList titles;
    // On an error the count is -1, the loop does not run and the list stays empty.
    for (int i = 0; i < count; ++i)
        titles << QString::fromUtf8(jobs[i].title);
    cupsFreeJobs(count, jobs);
    return titles;
}

void CupsServer::WaitUntilIdle() const
{
    for (int i = 0; i < 300; ++i) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(std::max(active, 0), jobs);
        // An error ends the wait as well. Otherwise it gives up after 300 rounds of 100 ms, about
        // 30 seconds plus the queries.
        if (active <= 0)
            return;
        QThread::msleep(100);
    }
}

QStringList CupsServer::WaitForPdfs(int count) const
{
    QStringList pdfs;
    for (int i = 0; i < 300; ++i) {
        pdfs = QDir(Dir.filePath("out")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        // A count of 0 is met at once, which gives a plain listing without waiting.
        if (pdfs.size() >= count)
            break;
        QThread::msleep(100);
    }
    return pdfs;
}
