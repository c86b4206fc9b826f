#pragma once
// Long work off the window's thread. The caller waits as for a plain call while
// the window keeps repainting; once the work has taken half a second a progress
// dialog with Cancel appears. Input to the window is held back meanwhile, so
// nothing changes the design under the work.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QWidget;

// What the work sees of its caller: progress to report, and whether Cancel was pressed.
class WorkControl {
public:
    // Returns false once Cancel was pressed: the work should stop.
    bool Report(int done, int total);
    bool Cancelled() const { return Phase.load() == Stopping; }
    // Before an effect that must not be cut off (replacing a file): returns false
    // when already cancelled; after it Cancel waits for the end.
    bool BeginLastStep();
    int DoneSoFar() const { return Done.load(std::memory_order_relaxed); }
    int TotalToDo() const { return Total.load(std::memory_order_relaxed); }

private:
    friend struct BackgroundRun;
    enum { Working, Stopping, LastStep };
    std::atomic<int> Phase{Working};
    std::atomic<int> Done{0}, Total{0};
};

enum class WorkEnd { Done, Failed, Cancelled };
struct WorkOutcome {
    WorkEnd end = WorkEnd::Done;
    QString error; // what the work threw, when Failed
};

// Runs `work` on a worker thread. `work` is copied there and may outlive this
// call after Cancel, so it must hold what it uses by value (results through a
// shared pointer). An exception it throws comes back as the error.
WorkOutcome RunInBackground(QWidget* parent, const QString& label, std::function<void(WorkControl&)> work);
// Whether a RunInBackground is waiting now (its events are being run meanwhile).
bool RunningInBackground();

// Work that shows nothing and holds no input back (a strip of thumbnails), on
// the same threads, so that WaitForBackgroundWork waits for it too; `work`
// holds what it uses by value. What it throws is dropped.
void StartInBackground(std::function<void()> work);

// Waits for work that was cancelled but has not ended yet (before the program ends).
void WaitForBackgroundWork();

// How long work runs before its progress dialog shows (500 ms).
int ProgressDelayMs();
