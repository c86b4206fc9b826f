#pragma once
// A private CUPS server for one test suite, started by the cups-server script
// beside this file, and the jobs and PDFs it has produced.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CupsServer {
public:
    // With `printer`, a queue that keeps each job as a PDF file is the default destination; without, none.
    explicit CupsServer(bool printer);
    ~CupsServer();

    bool Started() const { return Running; }
    QString Error() const { return Why; }
    QString Socket() const { return Dir.filePath("cups.sock"); }
    void Stop();
    bool Start();

    // Points this process's CUPS client at this server.
    void Use() const;

    // Makes the default queue refuse new jobs (false) or take them again (true).
    void Accept(bool accept) const;

    // Waits (a generous time at most) until no job is pending or printing.
    void WaitUntilIdle() const;
    // Titles of all jobs the server has seen, oldest first.
    QStringList JobTitles() const;
    // Waits until `count` PDFs are there (or a generous time has passed) and lists them.
    QStringList WaitForPdfs(int count) const;
    QString Pdf(const QString& name) const { return Dir.filePath("out/" + name); }

private:
    QTemporaryDir Dir;
    bool WithPrinter;
    bool Running = false;
    QString Why;
};

// Runs the cups-server script; returns its exit status and fills `output`.
int RunCupsServerScript(const QStringList& arguments, QString* output = nullptr);

// A client pointed at a socket where nothing listens.
void UseNoServer();
