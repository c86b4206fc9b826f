#include "designer/BackgroundWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <new>

bool WorkControl::Report(int done, int total)
{
    Done.store(done, std::memory_order_relaxed);
    Total.store(total, std::memory_order_relaxed);
    return !Cancelled();
}

bool WorkControl::BeginLastStep()
{
    int working = Working;
    return Phase.compare_exchange_strong(working, LastStep) || working == LastStep;
}

// Shared by the caller and the worker; the worker's writes are published by `Finished`.
struct BackgroundRun {
    WorkControl Control;
    QString Error;
    bool Failed = false;
    std::atomic<bool> Finished{false};

    // Cancel: false when the work is in its last step and must be waited for.
    bool Stop()
    {
        int working = WorkControl::Working;
        return Control.Phase.compare_exchange_strong(working, WorkControl::Stopping) ||
               working == WorkControl::Stopping;
    }
};

namespace {

QThreadPool& Pool()
{
    // Cancelled work may still be running when new work starts; it must not queue behind it.
    static QThreadPool pool;
    pool.setMaxThreadCount(16);
    return pool;
}

void Run(BackgroundRun& run, const std::function<void(WorkControl&)>& work)
{
    try {
        work(run.Control);
    } catch (const std::bad_alloc&) {
        run.Failed = true;
        run.Error = QApplication::translate("BackgroundWork", "There is not enough memory for this.");
    } catch (const std::exception& error) {
        run.Failed = true;
        run.Error = QString::fromUtf8(error.what());
    } catch (...) {
        run.Failed = true;
        run.Error = QApplication::translate("BackgroundWork", "An unknown error stopped the work.");
    }
    run.Finished.store(true, std::memory_order_release);
}

// Holds back the user's input to every window but the progress dialog while work runs.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* allowed) : Allowed(allowed) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::Shortcut: case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: case QEvent::Drop: case QEvent::DragEnter: case QEvent::DragMove: case QEvent::Close: {
            auto* widget = qobject_cast<QWidget*>(watched);
            return widget && widget != Allowed && !Allowed->isAncestorOf(widget);
        }
        default:
            return false;
        }
    }

private:
    QWidget* Allowed;
};

} // namespace

int ProgressDelayMs()
{
    return 500;
}

namespace {
int Waiting = 0; // RunInBackground calls waiting, on the window's thread
} // namespace

bool RunningInBackground()
{
    return Waiting > 0;
}

WorkOutcome RunInBackground(QWidget* parent, const QString& label, std::function<void(WorkControl&)> work)
{
    struct Wait {
        Wait() { ++Waiting; }
        ~Wait() { --Waiting; }
    } waiting;
    auto run = std::make_shared<BackgroundRun>();
    Pool().start([run, work = std::move(work)] { Run(*run, work); });

    QProgressDialog progress(label, QApplication::translate("BackgroundWork", "Cancel"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0); // at its minimum, so the delay below counts from now
    progress.setMinimumDuration(ProgressDelayMs());
    // Wide enough for its title, which the window manager would otherwise cut
    // to "Tessal…signer" over a dialog sized for its label.
    progress.setWindowTitle(QApplication::translate("BackgroundWork", "Working"));
    const QString shownTitle = progress.windowTitle() + QStringLiteral(" — ") + QApplication::applicationDisplayName();
    progress.setMinimumWidth(progress.fontMetrics().horizontalAdvance(shownTitle) + 160);
    InputHold hold(&progress);
    QEventLoop loop;
    bool cancelled = false;
    const auto cancel = [&] {
        if (run->Stop()) {
            cancelled = true;
            loop.quit();
        } else {
            progress.setLabelText(QApplication::translate("BackgroundWork", "Finishing…"));
        }
    };
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&progress, &QDialog::rejected, &loop, cancel); // Escape
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (run->Finished.load(std::memory_order_acquire)) {
            loop.quit();
            return;
        }
        const int total = run->Control.TotalToDo();
        const int done = run->Control.DoneSoFar();
        if (total > 0 && progress.maximum() != total)
            progress.setMaximum(total);
        if (total > 0 && done != progress.value() && done < total)
            progress.setValue(done);
    });
    poll.start();
    if (!run->Finished.load(std::memory_order_acquire))
        loop.exec();
    if (cancelled)
        return {WorkEnd::Cancelled, QString()};
    if (run->Failed)
        return {WorkEnd::Failed, run->Error};
    return {WorkEnd::Done, QString()};
}

void StartInBackground(std::function<void()> work)
{
    Pool().start([work = std::move(work)] {
        try {
            work();
        } catch (...) { // nothing waits for its outcome
        }
    });
}

void WaitForBackgroundWork()
{
    Pool().waitForDone();
}
