/*
 * Holds three linked number boxes and recomputes one from the other two whenever a box or the
 * Solve choice changes. Presets only write into the controls and let those signals do the sum.
 * Recalculate writes a box too, so Busy stops the resulting valueChanged from running it again.
 * The slit count is handed out through SlitsChosen when the button is pressed.
 */
#include "designer/TimingHelper.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <cmath>

namespace {
// In the order of the items in Solve, whose index is compared with these.
enum Unknown { SolveSlits, SolvePictures, SolveTurns };
} // namespace

TimingHelper::TimingHelper(QWidget* parent) : QWidget(parent)
{
    Solve = new QComboBox;
    Solve->addItems({tr("slits"), tr("pictures a second"), tr("turns a second")});
    Turns = new QDoubleSpinBox;
    Turns->setRange(0.01, 100);
    Turns->setDecimals(3);
    Turns->setValue(1.5);
    Pictures = new QDoubleSpinBox;
    Pictures->setRange(0.1, 10000);
    Pictures->setDecimals(2);
    Pictures->setValue(18);
    Slits = new QDoubleSpinBox;
    Slits->setRange(1, 360);
    Slits->setDecimals(2);
    Slits->setValue(12);
    Speeds = new QComboBox;
    Speeds->addItem(tr("Record player…"), 0.0);
    Speeds->addItem(tr("33⅓ rpm"), 100.0 / 3);
    Speeds->addItem(tr("45 rpm"), 45.0);
    Speeds->addItem(tr("78 rpm"), 78.0);
    Cameras = new QComboBox;
    Cameras->addItem(tr("Camera…"), 0.0);
    for (int fps : {24, 25, 30, 60})
        Cameras->addItem(tr("%1 fps").arg(fps), double(fps));
    UseSlits = new QPushButton(tr("&Use this slit count"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("Work out:"), Solve);
    form->addRow(tr("Turns a second:"), Turns);
    form->addRow(tr("Pictures a second:"), Pictures);
    form->addRow(tr("Slits:"), Slits);
    form->addRow(tr("Presets:"), Speeds);
    form->addRow(QString(), Cameras);
    form->addRow(UseSlits);

    for (QDoubleSpinBox* box : {Turns, Pictures, Slits})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TimingHelper::Recalculate);
    connect(Solve, &QComboBox::currentIndexChanged, this, &TimingHelper::Recalculate);
    // The first item carries 0 and is only a heading: choosing it changes nothing.
    connect(Speeds, &QComboBox::activated, this, [this](int index) {
        if (const double rpm = Speeds->itemData(index).toDouble(); rpm > 0)
            Turns->setValue(rpm / 60);
    });
    connect(Cameras, &QComboBox::activated, this, [this](int index) {
        // Filming: each camera frame should catch one slit, so pictures a second = fps.
        if (const double fps = Cameras->itemData(index).toDouble(); fps > 0) {
            // Solve comes first: while pictures are the unknown, Recalculate would overwrite the
            // frame rate just set.
            Solve->setCurrentIndex(SolveSlits);
            Pictures->setValue(fps);
        }
    });
    // The signal carries a whole count, so 43.17 slits are sent as 43.
    connect(UseSlits, &QPushButton::clicked, this, [this] { emit SlitsChosen(int(std::lround(Slits->value()))); });
    Recalculate();
}

void TimingHelper::SetSlits(int slits)
{
    Slits->setValue(slits);
}

void TimingHelper::Recalculate()
{
    if (Busy)
        return;
    Busy = true;
    // All three are freed first, as the unknown may just have changed; read-only stops typing, not
    // setValue.
    for (QDoubleSpinBox* box : {Turns, Pictures, Slits})
        box->setReadOnly(false);
    switch (Solve->currentIndex()) {
    case SolveSlits:
        Slits->setReadOnly(true);
        // 18 pictures at 1.5 turns give 12 slits. The boxes' minimums are above 0, so neither
        // division here can divide by zero; setValue rounds the result and holds it within the
        // box's range.
        Slits->setValue(Pictures->value() / Turns->value());
        break;
    case SolvePictures:
        Pictures->setReadOnly(true);
        Pictures->setValue(Slits->value() * Turns->value());
        break;
    case SolveTurns:
        Turns->setReadOnly(true);
        Turns->setValue(Pictures->value() / Slits->value());
        break;
    }
    Busy = false;
}
