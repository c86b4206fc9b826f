// Print, against a private CUPS server whose default destination keeps each job as a file.
#include "platform/Printers.h"
#include "tests/printing/CupsServer.h"
#include "tests/printing/StallingProxy.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/PdfInfo.h"
#include "tests/ui/WindowFixture.h"

#include "platform/PrintServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Rasterises a PDF at 50 dpi through pdftoppm. Anti-aliasing is off so that thin lines stay fully
// dark, and -singlefile keeps the page number out of the output name. The image is loaded before
// the temporary directory goes; if the tool fails, the result is a null image.
QImage Render(const QString& pdf)
{
    QTemporaryDir dir;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "50", "-gray", "-aa", "no", "-aaVector", "no",
                                              "-png", "-singlefile", pdf, dir.filePath("page")});
    render.waitForFinished(60000);
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
}

// Dark pixels on a straight run of `length` pixels from (x, y) in direction (dx, dy).
int InkAlong(const QImage& page, int x, int y, int dx, int dy, int length)
{
    int ink = 0;
    // The first four pixels are left out, so marks at the centre do not count in every direction.
    // The highest possible result is length - 4.
    for (int i = 4; i < length; ++i) {
        const int px = x + dx * i, py = y + dy * i;
        bool dark = false;
        // The offset runs across the direction: going left, (-1, 0), it moves py by -1 to 1, so a
        // line one pixel off the centre row is still found.
        for (int j = -1; j <= 1; ++j) // a band three pixels wide
            dark = dark || qGray(page.pixel(px + j * dy, py + j * dx)) < 128;
        ink += dark;
    }
    return ink;
}

// All tests of the suite share one server, whose jobs and PDFs pile up. SetUp therefore notes how
// many there are, and each test judges only what comes on top. Tests that use a server of their
// own leave the client pointed elsewhere, which SetUp corrects.
struct Print : Window {
    static inline CupsServer* Server = nullptr;

    static void SetUpTestSuite() { Server = new CupsServer(true); }
    static void TearDownTestSuite()
    {
        delete Server;
        Server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Server->Started()) << Server->Error().toStdString();
        // Repeated for each test, because an earlier one may have pointed the process at another
        // server.
        Server->Use();
        Window::SetUp();
        jobsBefore = Server->JobTitles().size();
        Server->WaitUntilIdle(); // jobs of earlier tests have all arrived
        // Counted only once the server is idle; a PDF arriving late from an earlier test would
        // otherwise pass for one of this test's.
        pdfsBefore = Server->WaitForPdfs(0).size();
    }

    int jobsBefore = 0;
    qsizetype pdfsBefore = 0;
    // Depends on titles coming oldest first: with three earlier jobs the first three titles are
    // skipped and the rest are new.
    QStringList NewJobs() { return Server->JobTitles().mid(jobsBefore); }
};

} // namespace

TEST_F(Print, ConfirmedPrintGivesOneLandscapePageTitledWithTheFrameName)
{
    DialogWatcher watcher(Qt::Key_Return);
    QTest::mouseClick(form.Button1->Widget(), Qt::LeftButton);
    EXPECT_EQ(watcher.Seen, 1);
    EXPECT_EQ(watcher.Text, "Print OK");
    EXPECT_EQ(watcher.Icon, QMessageBox::Question);
    EXPECT_EQ(watcher.Buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(watcher.DefaultButton, QMessageBox::Ok);
    EXPECT_EQ(watcher.EscapeButton, QMessageBox::Cancel);

    EXPECT_EQ(NewJobs(), QStringList{"Frame12"});
    // The job is listed before its file is written, so the PDF has to be waited for.
    const QStringList pdfs = Server->WaitForPdfs(pdfsBefore + 1);
    ASSERT_EQ(pdfs.size(), pdfsBefore + 1);
    // The list is sorted by name, so taking the last entry as the newest relies on file names that
    // ascend from job to job.
    EXPECT_EQ(PdfInfo(Server->Pdf(pdfs.last()), "Pages"), "1");
    EXPECT_EQ(PdfInfo(Server->Pdf(pdfs.last()), "Title"), "Frame12");
    EXPECT_EQ(Printer()->Orientation(), poLandscape);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_GT(Printer()->PageWidth(), Printer()->PageHeight());
}

// The page is drawn landscape: its one spoke points to the left, along the
// landscape page's width.
TEST_F(Print, TheTemplateLiesAcrossTheLandscapePage)
{
    // With a single spoke the page shows which way it was turned; evenly spread spokes could hide
    // a rotation.
    Type("1");
    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    const QStringList pdfs = Server->WaitForPdfs(pdfsBefore + 1);
    ASSERT_EQ(pdfs.size(), pdfsBefore + 1);
    const QImage page = Render(Server->Pdf(pdfs.last()));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "a landscape page";
    // Uniting one-pixel rectangles gives the bounding box of all dark pixels, from which the
    // centre and radius are derived.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_TRUE(ink.isValid());
    // Three pixels at 50 dpi are about 1.5 mm, room for rounding to whole pixels.
    EXPECT_LE(std::abs(ink.width() - ink.height()), 3) << "a round disc";
    const QPoint c = ink.center();
    // Two pixels short of the edge, which keeps the runs off the outline at the rim.
    const int r = ink.width() / 2 - 2;
    const int up = InkAlong(page, c.x(), c.y(), 0, -1, r), down = InkAlong(page, c.x(), c.y(), 0, 1, r);
    const int left = InkAlong(page, c.x(), c.y(), -1, 0, r), right = InkAlong(page, c.x(), c.y(), 1, 0, r);
    // For r = 100 the left run needs more than 80 dark pixels, while each of the others must stay
    // below 33.
    EXPECT_GT(left, r * 8 / 10) << "the spoke runs to the left";
    EXPECT_LT(std::max({up, down, right}), r / 3) << "only ring crossings elsewhere";
}

TEST_F(Print, CancelEscapeAndTheCloseBoxPrintNothingAndChangeNothing)
{
    // A confirmed print leaves the printer in landscape, so portrait afterwards shows that the
    // printing code never touched it.
    Printer()->SetOrientation(poPortrait);
    for (int answer : {int(Qt::Key_Escape), 0}) {
        DialogWatcher watcher(answer);
        form.Button1->Click();
        EXPECT_EQ(watcher.Seen, 1);
    }
    EXPECT_EQ(Printer()->Orientation(), poPortrait);
    EXPECT_TRUE(NewJobs().isEmpty());
}

TEST_F(Print, PrintingTwiceGivesTwoJobsOfOnePageEach)
{
    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    form.Button1->Click();
    EXPECT_EQ(watcher.Seen, 2);
    EXPECT_EQ(NewJobs(), (QStringList{"Frame12", "Frame12"}));
    const QStringList pdfs = Server->WaitForPdfs(pdfsBefore + 2);
    EXPECT_EQ(pdfs.size(), pdfsBefore + 2);
    // Goes through the PDFs of earlier tests too, so each print in this suite has to be a single
    // page.
    for (const QString& pdf : pdfs)
        EXPECT_EQ(PdfInfo(Server->Pdf(pdf), "Pages"), "1") << pdf.toStdString();
}

TEST_F(Print, AJobThatFailsAfterItStartedIsDroppedAndTheNextOneWorks)
{
    TPrinter* printer = Printer();
    printer->SetOrientation(poLandscape);
    printer->Title = QStringLiteral("Dropped");
    printer->BeginDoc();
    EXPECT_TRUE(printer->Printing());
    // Refused even though the orientation asked for is already set: while a job is open the call
    // itself is the error.
    EXPECT_THROW(printer->SetOrientation(poLandscape), EPrinter) << "busy while printing";
    printer->Abort();
    EXPECT_FALSE(printer->Printing());

    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    // The aborted job must not appear, so "Dropped" never became a job on the server.
    EXPECT_EQ(NewJobs(), QStringList{"Frame12"});
}

TEST_F(Print, AServerThatGoesAwayIsReportedAndPrintingWorksWhenItIsBack)
{
    // This test stops and restarts its server, so it uses its own and leaves the shared one
    // running.
    CupsServer server(true);
    ASSERT_TRUE(server.Started()) << server.Error().toStdString();
    server.Use();
    {
        DialogWatcher watcher(Qt::Key_Return);
        watcher.BeforeAnswer = [&] { server.Stop(); }; // between the question and the job
        form.Button1->Click();
        // The same watcher answers the question and then the error; its Text is that of the last
        // dialog.
        ASSERT_EQ(watcher.Seen, 2);
        EXPECT_EQ(watcher.Text, "There is no default printer currently selected");
    }

    // Gone after the job has started: the hand-over fails with CUPS's reason.
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    TPrinter* printer = Printer();
    printer->SetOrientation(poLandscape);
    printer->Title = QStringLiteral("Lost");
    printer->BeginDoc();
    // Stopped between BeginDoc and EndDoc, so the job opens normally and only handing it over can
    // fail.
    server.Stop();
    try {
        printer->EndDoc();
        ADD_FAILURE() << "EndDoc reported success with no server";
    } catch (const EPrinter& error) {
        EXPECT_TRUE(error.Message.startsWith("Printing on \"" + printer->PrinterName() + "\" failed: "))
            << error.Message.toStdString();
    }
    // Even when EndDoc throws, the printer must leave the printing state, or the next job could
    // not begin.
    EXPECT_FALSE(printer->Printing());

    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    EXPECT_EQ(watcher.Seen, 1) << "no error this time";
    // This server is new to the test, so its whole list can be compared: neither the unprinted
    // first attempt nor "Lost" is in it.
    EXPECT_EQ(server.JobTitles(), QStringList{"Frame12"});
    EXPECT_EQ(server.WaitForPdfs(1).size(), 1);
}

TEST_F(Print, AJobTheQueueRefusesIsReportedAndDroppedAndTheNextPrintWorks)
{
    Server->Accept(false);
    {
        DialogWatcher watcher(Qt::Key_Return);
        form.Button1->Click();
        ASSERT_EQ(watcher.Seen, 2) << "the question, then the error";
        EXPECT_TRUE(watcher.Text.startsWith("Printing on \"" + Printer()->PrinterName() + "\" failed: "))
            << watcher.Text.toStdString();
    }
    EXPECT_FALSE(Printer()->Printing());
    // The queue belongs to the shared server, so it has to take jobs again for this print and for
    // the tests that follow.
    Server->Accept(true);
    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    EXPECT_EQ(watcher.Seen, 1) << watcher.Text.toStdString();
    EXPECT_EQ(NewJobs(), QStringList{"Frame12"});
}

namespace {

// Builds on Window rather than Print, so no shared server is involved: each test first points the
// client at its own kind of missing printer, then runs the common check.
struct PrintWithoutPrinter : Window {
    void Expect(const char* why)
    {
        DialogWatcher watcher(Qt::Key_Return);
        form.Button1->Click();
        ASSERT_EQ(watcher.Seen, 2) << "the question, then the error";
        EXPECT_EQ(watcher.Text, "There is no default printer currently selected") << why;
        EXPECT_FALSE(Printer()->Printing());
        QTest::keyClick(edit(), Qt::Key_Up); // still usable
        // The window starts at 12 and one press of Up makes it 13, so the picture for 13 shows
        // that the form still reacts after the error.
        EXPECT_EQ(form.SurfaceImage(), Reference(382, 304, 13));
    }
};

} // namespace

TEST_F(PrintWithoutPrinter, NoCupsServerAtAll)
{
    UseNoServer();
    Expect("no server");
}

TEST_F(PrintWithoutPrinter, AServerWithNoDestination)
{
    // Unlike the test above, this server answers, but has no queue to name as the default.
    CupsServer empty(false);
    ASSERT_TRUE(empty.Started()) << empty.Error().toStdString();
    empty.Use();
    Expect("no destination");
    EXPECT_TRUE(empty.JobTitles().isEmpty());
}

TEST_F(Print, ASpoolFileThatCouldNotBeWrittenWholeIsNotSent)
{
    // Files of this process may not grow past 1 KiB while it prints: the spool
    // file breaks off, as on a full temporary directory.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Without this, the write that crosses the limit would end the whole test process instead of
    // failing.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process can raise the soft limit
    // again afterwards without privilege.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    DialogWatcher watcher(Qt::Key_Return);
    form.Button1->Click();
    // Restored before the checks, because a failed ASSERT leaves the function at once and the
    // limit would hold for every later test.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    ASSERT_EQ(watcher.Seen, 2) << "the question, then the error";
    EXPECT_TRUE(watcher.Text.startsWith("Printing on \"" + Printer()->PrinterName() +
                                        "\" failed: the page could not be written whole"))
        << watcher.Text.toStdString();
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_TRUE(NewJobs().isEmpty()) << "nothing sent";
}

TEST_F(PrintWithoutPrinter, AServerThatNeverAnswersIsReportedByNameWithinBoundedTime)
{
    // A socket that takes connections into its backlog and never reads them.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("silent.sock"));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy stops one byte short, so the path always ends in a
    // null byte.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 16), 0);
    cupsSetServer(path.constData());

    DialogWatcher watcher(Qt::Key_Return);
    QElapsedTimer clock;
    clock.start();
    form.Button1->Click();
    // With the 10 seconds the message names, this allows 30,000 ms, enough for more than one wait
    // in a row.
    EXPECT_LT(clock.elapsed(), 3 * ServerWaitSeconds * 1000) << "bounded, not the client's two minutes";
    ASSERT_EQ(watcher.Seen, 2) << "the question, then the error";
    EXPECT_EQ(watcher.Text, QStringLiteral("The print server \"%1\" did not answer within 10 seconds")
                                .arg(QString::fromLocal8Bit(path)));
    EXPECT_FALSE(Printer()->Printing());
    close(listener);
    // The process-wide setting should not keep naming a socket that has just been closed.
    UseNoServer();
}

// The server names the default printer, then stops answering: the look-up of
// that printer's paper before the job is bounded as well.
TEST_F(Print, AServerThatStopsAnsweringBeforeTheJobIsReportedByNameWithinBoundedTime)
{
    const StallingProxy proxy(Server->Socket(), 1);
    ASSERT_TRUE(proxy.Listening());
    // The client now talks to the proxy, while the shared server behind it keeps running.
    cupsSetServer(QFile::encodeName(proxy.Socket()).constData());
    TPrinter* printer = Printer();
    printer->Title = QStringLiteral("Stalled");
    QElapsedTimer clock;
    clock.start();
    try {
        printer->BeginDoc();
        ADD_FAILURE() << "a job started on a server that no longer answers";
        // If the job did start, it is dropped here, so the printer is not left printing for the
        // following tests.
        printer->Abort();
    } catch (const EPrinter& error) {
        EXPECT_EQ(error.Message, QStringLiteral("The print server \"%1\" did not answer within 10 seconds")
                                     .arg(proxy.Socket()));
    }
    EXPECT_LT(clock.elapsed(), 3 * ServerWaitSeconds * 1000) << "bounded, not the client's minutes";
    EXPECT_FALSE(printer->Printing());
    // Needed before NewJobs(), which would otherwise ask the proxy that has stopped answering.
    Server->Use();
    EXPECT_TRUE(NewJobs().isEmpty());
}
