// Long work runs off the window's thread: the event loop keeps running, the
// caller still gets the outcome as from a plain call, Cancel stops it, and
// nothing the work throws reaches the event loop.
#include "designer/BackgroundWork.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Clicks Cancel in the progress dialog once it shows, with the mouse.
bool ClickCancel(QWidget* modal)
{
    auto* progress = qobject_cast<QProgressDialog*>(modal);
    if (!progress)
        return false;
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    return true;
}

} // namespace

TEST(BackgroundWork, RunsOffTheWindowThreadWhileTheEventLoopRuns)
{
    // The work can only end once a timer of the window's thread has fired.
    auto released = std::make_shared<QSemaphore>();
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [released] { released->release(); });
    release.start(1);
    auto workThread = std::make_shared<QThread*>(nullptr);
    const WorkOutcome outcome = RunInBackground(nullptr, "Working…", [released, workThread](WorkControl&) {
        *workThread = QThread::currentThread();
        released->acquire();
    });
    EXPECT_EQ(outcome.end, WorkEnd::Done);
    EXPECT_NE(*workThread, QThread::currentThread());
}

TEST(BackgroundWork, WhatTheWorkThrowsComesBackAsTheError)
{
    struct Case {
        std::function<void(WorkControl&)> work;
        QString error;
    };
    const Case cases[] = {
        {[](WorkControl&) { throw std::runtime_error("/tmp/x.png: the disk is full."); }, "/tmp/x.png: the disk is full."},
        {[](WorkControl&) { throw std::bad_alloc(); }, "There is not enough memory for this."},
        {[](WorkControl&) { throw 42; }, "An unknown error stopped the work."},
    };
    for (const Case& c : cases) {
        const WorkOutcome outcome = RunInBackground(nullptr, "Working…", c.work);
        EXPECT_EQ(outcome.end, WorkEnd::Failed);
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(BackgroundWork, CancelInTheProgressDialogStopsTheWorkAndInputWaitsMeanwhile)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    ModalDriver cancel([&](QWidget* modal) {
        QTest::keyClicks(field, "typed"); // while the work runs
        return ClickCancel(modal);
    });
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    const WorkOutcome outcome = RunInBackground(&window, "Working…", [stopped](WorkControl& control) {
        for (int done = 0; control.Report(done, 100); done = (done + 1) % 100)
            QThread::msleep(1);
        *stopped = !control.BeginLastStep();
    });
    EXPECT_EQ(cancel.Seen, 1) << "the dialog shows once the work takes long";
    EXPECT_EQ(outcome.end, WorkEnd::Cancelled);
    WaitForBackgroundWork();
    EXPECT_TRUE(*stopped) << "the work saw the Cancel and its last step was refused";
    EXPECT_EQ(field->text(), "") << "keys meant for the window wait until the work is done";
}

TEST(BackgroundWork, ItsLastStepIsNotCutOffByCancel)
{
    auto inLastStep = std::make_shared<QSemaphore>();
    auto finish = std::make_shared<QSemaphore>();
    ModalDriver cancel([&](QWidget* modal) {
        if (!inLastStep->tryAcquire())
            return false;
        const bool clicked = ClickCancel(modal);
        finish->release(); // the last step ends only after Cancel was pressed
        return clicked;
    });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const WorkOutcome outcome = RunInBackground(nullptr, "Working…", [=](WorkControl& control) {
        ASSERT_TRUE(control.BeginLastStep());
        inLastStep->release();
        finish->acquire();
        *finished = true;
    });
    EXPECT_EQ(cancel.Seen, 1);
    EXPECT_EQ(outcome.end, WorkEnd::Done) << "the caller waited for the step to end";
    EXPECT_TRUE(*finished);
}
