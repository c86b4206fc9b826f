// The view pane's camera mode: it plays the design as filmed on its turntable,
// says what the camera shows, and follows a turntable running off its speed.
#include "designer/views/CameraViewer.h"
#include "disc/design/Turntable.h"
#include "tests/support/Animations.h"

#include <QDoubleSpinBox>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>

TEST(CameraViewer, PlaysTheFilmAndSaysWhatTheCameraShows)
{
    CameraViewer viewer;
    viewer.resize(300, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.SetDesign(TurntableBall());
    EXPECT_TRUE(viewer.IsPlaying());
    // Frames are made off the window's thread: the first comes a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.CurrentImage().isNull(); }, 5000));
    EXPECT_EQ(viewer.Description(), "33 1/3 rpm, 30 fps, shutter 1/500 s: the figure animates in place");
    const int first = viewer.CurrentFrame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.CurrentFrame() != first; }, 2000)) << "it plays on";
    viewer.SetRpmError(1);
    EXPECT_TRUE(viewer.Description().startsWith("33.67 rpm, 30 fps, shutter 1/500 s: the figure walks round with the spin"))
        << viewer.Description().toStdString();
    viewer.hide();
    EXPECT_FALSE(viewer.IsPlaying());
}

TEST(CameraViewer, ATurntableOffItsSpeedIsTriedBesideTheFilm)
{
    auto* viewer = new CameraViewer;
    std::unique_ptr<QWidget> pane(WithSpeedError(viewer));
    viewer->SetDesign(TurntableBall());
    auto* error = pane->findChild<QDoubleSpinBox*>("speedError");
    ASSERT_TRUE(error);
    error->setValue(-1);
    EXPECT_TRUE(viewer->Description().startsWith("33 rpm, 30 fps, shutter 1/500 s: the figure walks round against the spin"))
        << viewer->Description().toStdString();
}

// A 1 s shutter under a 60 Hz strobe: the film is made on worker threads, so
// setting the design returns at once, and frames follow while the window runs.
TEST(CameraViewer, FramesAreMadeOffTheWindowsThread)
{
    CameraViewer viewer;
    viewer.resize(400, 400);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    DiscDesign design = TurntableBall();
    design.settings.turntable.strobeMainsHz = 60;
    design.settings.turntable.shutterSeconds = 1;
    viewer.SetDesign(design);
    EXPECT_TRUE(viewer.CurrentImage().isNull()) << "nothing was rendered on the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.CurrentImage().isNull(); }, 10000));
    const int first = viewer.CurrentFrame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.CurrentFrame() != first; }, 5000)) << "it plays on";
    // A new design drops whatever was under way for the old one.
    viewer.SetDesign(TurntableBall());
    EXPECT_TRUE(viewer.CurrentImage().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.CurrentImage().isNull(); }, 10000));
}
