/*
 * Works out how many pictures a slitless disc needs so that a camera or strobe sees it animate on
 * a record player, and turns the design into such a disc. Speed and rate give the picture count;
 * ShowOutcome describes the result at every change, and MakeTurntableDisc applies settings and
 * count together. Both take the number from PictureCount, so the disc gets the count that was
 * shown.
 */
#include "designer/settings/TurntableSection.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/DesignDocument.h"
#include "designer/numbers/DecimalBox.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

TurntableSection::TurntableSection(DesignDocument* document, QWidget* parent)
    : QGroupBox(tr("Turntable"), parent), Document(document)
{
    // Item data is in turns a minute here; MakeTurntableDisc divides by 60, so 45 rpm is stored as
    // 0.75 turns a second.
    Speed = new QComboBox;
    Speed->addItem(tr("33⅓ rpm"), Rpm33);
    Speed->addItem(tr("45 rpm"), Rpm45);
    Speed->addItem(tr("78 rpm"), Rpm78);
    Rate = new DecimalBox;
    Rate->setRange(MinCameraFps, MaxCameraFps);
    Rate->setDecimals(2);
    Rate->setValue(30);
    Rate->setSuffix(tr(" a second"));
    Rate->setKeyboardTracking(false);
    Shutter = new QComboBox;
    for (int t : {60, 125, 250, 500, 1000, 2000, 4000})
        Shutter->addItem(tr("1/%1 s").arg(t), 1.0 / t);
    // Index 3 is 1/500 s, so a change to the list above must keep this in step.
    Shutter->setCurrentIndex(3);
    Outcome = new QLabel;
    Outcome->setWordWrap(true);
    Apply = new QPushButton(tr("Make a turnta&ble disc"));
    Apply->setToolTip(tr("No slits, a 7.24 mm spindle hole, this many pictures, this speed and camera: one step"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* form = new QFormLayout(this);
    // Letters the rest of the window leaves free (see SettingsPanel).
    form->addRow(tr("&Record speed:"), Speed);
    form->addRow(tr("&Camera or strobe:"), Rate);
    form->addRow(tr("E&xposure:"), Shutter);
    form->addRow(Outcome);
    form->addRow(Apply);
    form->addRow(Problem);

    // Connected only after the first values are set, so ShowOutcome never runs before its labels
    // exist.
    connect(Speed, &QComboBox::currentIndexChanged, this, &TurntableSection::ShowOutcome);
    connect(Rate, &QDoubleSpinBox::valueChanged, this, &TurntableSection::ShowOutcome);
    connect(Apply, &QPushButton::clicked, this, &TurntableSection::MakeTurntableDisc);
    // A change of the design refreshes the outcome and the button; the speed, rate and exposure
    // chosen here stay.
    connect(Document, &DesignDocument::Changed, this, &TurntableSection::ShowOutcome);
    ShowOutcome();
}

int TurntableSection::PictureCount() const
{
    return TurntableFrameCount(Speed->currentData().toDouble(), Rate->value());
}

void TurntableSection::ShowOutcome()
{
    // A turn at 33⅓ rpm lasts 54 frames at 30 fps, a whole number, so the figure can stand in
    // place. At 24 fps it lasts 43.2, and whole pictures leave a slow walk.
    const double rpm = Speed->currentData().toDouble(), exact = ExactTurntableFrames(rpm, Rate->value());
    const CameraTiming t = TimeCamera(rpm, Rate->value(), PictureCount());
    Outcome->setText(t.driftDegrees == 0
                         ? tr("%1 pictures: the figure animates in place").arg(PictureCount())
                         : tr("%1 pictures (exactly %2): the figure walks round once every %3 s")
                               .arg(PictureCount()).arg(ShownNumber(exact, 'f', 2)).arg(ShownNumber(t.secondsPerWalk, 'f', 1)));
    Apply->setEnabled(!Document->IsEmpty());
    Problem->setText(TurntablePicturesProblem(rpm, Rate->value()));
}

void TurntableSection::MakeTurntableDisc()
{
    DiscSettings s = Document->Design().settings;
    s.noSlits = true;
    s.holeMm = SpindleHoleMm;
    s.turnsPerSecond = Speed->currentData().toDouble() / 60;
    s.turntable.onTurntable = true;
    s.turntable.cameraFps = Rate->value();
    s.turntable.shutterSeconds = Shutter->currentData().toDouble();
    // A rate that needs more pictures than a disc takes is refused, not cut to 360 that would not animate.
    QString problem = TurntablePicturesProblem(Speed->currentData().toDouble(), Rate->value());
    // Tested with the count the disc is to have, not its present one, and before the macro opens,
    // so a refusal here leaves both the design and the undo history alone.
    if (problem.isEmpty())
        problem = DiscProblem(s, PictureCount());
    Problem->setText(problem);
    if (!problem.isEmpty())
        return;
    // The settings and the picture count undo together.
    QUndoStack* undo = Document->UndoStack();
    // Whatever is pushed up to endMacro becomes one undo step; an early return between the two
    // would leave the macro open.
    undo->beginMacro(tr("Turntable Disc"));
    Document->ChangeSettings(s, tr("Turntable Disc"));
    Document->ChangeFrameCount(PictureCount());
    undo->endMacro();
}
