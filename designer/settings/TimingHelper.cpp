/*
 * Keeps three linked figures, turns a second, pictures a second and slits, and works out one of
 * them from the other two. Load takes them from the design at each change; hand edits and presets
 * write the exact values, Recalculate solves for the chosen one, and ShowFigures puts rounded
 * copies in the boxes. The exact values are the shared state, and the Busy flag keeps the rounded
 * copies from flowing back into them. The design changes only through Use and UseDrumSpeed.
 */
#include "designer/settings/TimingHelper.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/DesignDocument.h"
#include "designer/settings/NumberBox.h"
#include "disc/design/SourceSpeed.h"
#include "disc/design/Turntable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace {

// The values are indexes into the Solve box, so its items must be added in this order.
enum Unknown { SolveSlits, SolvePictures, SolveTurns };

// A quotient with nothing to divide by is shown as 0, which "Use" refuses.
double Quotient(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// The tolerance is relative above 1 and 1e-9 below it. A typed 0.5556 is therefore not the 33⅓ rpm
// preset, which is 0.55555… turns a second.
bool Same(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// The entry whose value matches, else the prompt at index 0: a preset is
// shown only while the figures are its figures.
int MatchingEntry(const QComboBox* box, double value)
{
    for (int i = 1; i < box->count(); ++i)
        if (Same(box->itemData(i).toDouble(), value))
            return i;
    return 0;
}

} // namespace

TimingHelper::TimingHelper(DesignDocument* document, QWidget* parent) : QWidget(parent), Document(document)
{
    Solve = new QComboBox;
    Solve->addItems({tr("slits"), tr("pictures a second"), tr("turns a second")});
    Turns = new NumberBox(0, 1000, 4);
    Pictures = new NumberBox(0, 100000, 2);
    Slits = new QSpinBox;
    Slits->setRange(0, 99999);
    // Without keyboard tracking the value arrives when the entry is finished; typing 24 does not
    // first recalculate for 2.
    Slits->setKeyboardTracking(false);
    SlitsExactly = new QLabel;
    Speeds = new QComboBox;
    Speeds->addItem(tr("Record player…"), 0.0);
    // Item data is turns a second, left unrounded: 100 / 3 / 60 = 0.5555…, while 45 rpm is 0.75
    // and 78 rpm is 1.3.
    Speeds->addItem(tr("33⅓ rpm"), 100.0 / 3 / 60);
    Speeds->addItem(tr("45 rpm"), 45.0 / 60);
    Speeds->addItem(tr("78 rpm"), 78.0 / 60);
    Cameras = new QComboBox;
    Cameras->addItem(tr("Camera…"), 0.0);
    for (int fps : {24, 25, 30, 60})
        Cameras->addItem(tr("%1 fps").arg(fps), double(fps));
    UseSlits = new QPushButton(tr("&Use this slit count"));
    UseSlits->setToolTip(tr("Puts these slits and turns a second on the disc, as one step"));
    // A drum has as many slits (or mirrors) as pictures: only its speed is chosen.
    UseSpeed = new QPushButton(tr("&Use this speed"));
    UseSpeed->setToolTip(tr("Puts these turns a second on the drum"));
    Cameras->setAccessibleName(tr("Camera presets"));
    OwnSpeed = new QPushButton(tr("Play at the animation's own speed"));
    OwnSpeed->setToolTip(tr("Works out the turns a second that play the animation as fast as its frame delays say"));
    SpeedAgainst = new QLabel;
    SpeedAgainst->setWordWrap(true);
    TurntableFigures = new QLabel;
    TurntableFigures->setWordWrap(true);
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* slitRow = new QHBoxLayout;
    // Kept because this row's field is a layout, and ShowRowsFor needs it to hide the row.
    SlitRow = slitRow;
    slitRow->addWidget(Slits);
    slitRow->addWidget(SlitsExactly, 1);
    auto* form = Form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(TurntableFigures);
    form->addRow(tr("Sol&ve for:"), Solve);
    form->addRow(tr("&Turns a second:"), Turns);
    form->addRow(tr("&Pictures a second:"), Pictures);
    // No Alt letter is left for this Slits, Presets or Play (see SettingsPanel).
    auto* slitLabel = new QLabel(tr("Slits:"));
    slitLabel->setBuddy(Slits);
    form->addRow(slitLabel, slitRow);
    form->addRow(tr("Presets:"), Speeds);
    form->addRow(QString(), Cameras);
    form->addRow(OwnSpeed);
    form->addRow(SpeedAgainst);
    form->addRow(UseSlits);
    form->addRow(UseSpeed);
    form->addRow(Problem);

    // A box edited by hand sets its own figure only: the others keep theirs exactly.
    connect(Turns, &QDoubleSpinBox::valueChanged, this, [this](double value) { Edited(TurnsValue, value); });
    connect(Pictures, &QDoubleSpinBox::valueChanged, this, [this](double value) { Edited(PicturesValue, value); });
    connect(Slits, &QSpinBox::valueChanged, this, [this](int value) { Edited(SlitsValue, value); });
    // This also fires when code changes the index, so each setCurrentIndex on Solve that alters it
    // recalculates at once.
    connect(Solve, &QComboBox::currentIndexChanged, this, &TimingHelper::Recalculate);
    // activated comes only from the user's choice, so ShowFigures can set the index without
    // setting off the preset.
    connect(Speeds, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            return;
        TurnsValue = Speeds->itemData(index).toDouble();
        // While turns are being solved for, Recalculate would overwrite the preset just taken, so
        // the solving moves to slits.
        if (Solve->currentIndex() == SolveTurns)
            Solve->setCurrentIndex(SolveSlits);
        Recalculate();
    });
    connect(Cameras, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            return;
        // Filming: each camera frame should catch one slit, so pictures a second = fps.
        PicturesValue = Cameras->itemData(index).toDouble();
        // The same as for the record speeds: a camera rate must not be the figure that gets worked
        // out. 24 fps at 1.3 turns a second then gives 18.46 slits.
        if (Solve->currentIndex() == SolvePictures)
            Solve->setCurrentIndex(SolveSlits);
        Recalculate();
    });
    connect(UseSlits, &QPushButton::clicked, this, &TimingHelper::Use);
    connect(UseSpeed, &QPushButton::clicked, this, &TimingHelper::UseDrumSpeed);
    connect(OwnSpeed, &QPushButton::clicked, this, &TimingHelper::TakeOwnSpeed);
    connect(Document, &DesignDocument::Changed, this, &TimingHelper::Load);
    // Comes last, since Load touches the form's rows and every box made above.
    Load();
}

void TimingHelper::Load()
{
    const DiscDesign& design = Document->Design();
    TurnsValue = design.settings.turnsPerSecond;
    // Without frames there is nothing to count, so 12 stands in as a starting figure.
    SlitsValue = design.frames.isEmpty() ? 12 : SlitCount(design.settings, design.FrameCount());
    if (SlitsValue == 0) // a turntable disc: the figures slits would have to animate it so
        SlitsValue = design.FrameCount();
    const bool drum = design.settings.toy != Toy::Disc;
    if (drum) {
        SlitsValue = design.FrameCount();
        // The Solve row is hidden for a drum but its index still steers Recalculate. Solving for
        // pictures keeps the slits at the frame count while the speed is varied.
        Solve->setCurrentIndex(SolvePictures);
    } else if (!Form->isRowVisible(Solve)) {
        Solve->setCurrentIndex(SolveSlits); // back from a drum: as a disc starts
    }
    // Worked out here so that the three agree before Recalculate solves again: 12 slits at 1.5
    // turns give 18 pictures, and 18 / 1.5 gives the 12 back.
    PicturesValue = SlitsValue * TurnsValue;
    Problem->clear();
    ShowRowsFor(drum);
    ShowTurntableFigures();
    Recalculate();
}

// `figure` is the member behind the edited box. While ShowFigures fills the boxes their signals
// arrive here too, and Busy drops them; otherwise an exact 18.46 slits would be replaced by the 18
// in the box.
void TimingHelper::Edited(double& figure, double value)
{
    if (Busy)
        return;
    figure = value;
    Problem->clear();
    Recalculate();
}

// Reads two exact figures and overwrites the third, never the boxes' rounded values, so repeated
// solving does not pile up rounding. 24 pictures with 12 slits give 2 turns a second.
void TimingHelper::Recalculate()
{
    switch (Solve->currentIndex()) {
    case SolveSlits:
        SlitsValue = Quotient(PicturesValue, TurnsValue);
        break;
    case SolvePictures:
        PicturesValue = SlitsValue * TurnsValue;
        break;
    case SolveTurns:
        TurnsValue = Quotient(PicturesValue, SlitsValue);
        break;
    }
    ShowFigures();
}

void TimingHelper::ShowFigures()
{
    Busy = true;
    // The figure being worked out cannot be typed, as the next Recalculate would discard the
    // entry.
    Turns->setReadOnly(Solve->currentIndex() == SolveTurns);
    Pictures->setReadOnly(Solve->currentIndex() == SolvePictures);
    Slits->setReadOnly(Solve->currentIndex() == SolveSlits);
    Turns->setValue(TurnsValue);
    Pictures->setValue(PicturesValue);
    // 18.46 shows as 18. A very small turns figure can make the quotient huge (100000 / 0.0001 is
    // a billion), so it is cut to the box's maximum before it becomes an int.
    Slits->setValue(int(std::min<double>(std::lround(SlitsValue), Slits->maximum())));
    Speeds->setCurrentIndex(MatchingEntry(Speeds, TurnsValue));
    Cameras->setCurrentIndex(MatchingEntry(Cameras, PicturesValue));
    SlitsExactly->setText(Solve->currentIndex() == SolveSlits
                              ? tr("exactly %1").arg(ShownNumber(SlitsValue, 'f', 2))
                              : QString());
    UseSlits->setEnabled(!Document->IsEmpty());
    UseSpeed->setEnabled(!Document->IsEmpty());
    const DiscDesign& design = Document->Design();
    // Measured with the tried figures, not the design's, so the line below follows each edit
    // before anything is applied.
    const double speed =
        SpeedAgainstSource(TriedSettings(), design.FrameCount(), design.sequence.Count(), Document->RangeSeconds());
    OwnSpeed->setEnabled(speed > 0 && SlitCount(TriedSettings(), design.FrameCount()) > 0);
    // Within half a percent counts as equal: 1.004 reads as the animation's own speed. The
    // precision is 2 below 10 and 3 from there on.
    SpeedAgainst->setText(speed <= 0                       ? QString()
                          : std::abs(speed - 1) < 0.005    ? tr("Plays at the animation's own speed.")
                                                           : tr("Plays at %1 x the animation's own speed.")
                                                                 .arg(ShownNumber(speed, 'g', speed < 10 ? 2 : 3)));
    Busy = false;
}

void TimingHelper::Use()
{
    if (Document->IsEmpty())
        return;
    const int frames = Document->Design().FrameCount(), slits = Slits->value();
    // Zero must stop here, because a stored slitCount of 0 is how "as many as the frames" is
    // written below.
    if (slits < 1) {
        Problem->setText(tr("A disc has 1 to %1 slits.").arg(MaxDiscFrames));
        return;
    }
    DiscSettings s = Document->Design().settings;
    s.noSlits = false; // a disc without slits tried with them: they are put on it, not left off in silence
    // With 12 frames, 12 slits are stored as 0 and 13 as 13; TriedSettings uses the same coding.
    s.slitCount = slits == frames ? 0 : slits;
    // The exact value goes in, not the box's four decimals, so 33⅓ rpm stays 0.55555….
    s.turnsPerSecond = TurnsValue;
    // ChangeSettings returns the reason for a refusal; an empty answer clears the line.
    Problem->setText(Document->ChangeSettings(
        s, tr("%n slit(s) at %1 turns a second", nullptr, slits).arg(ShownNumber(TurnsValue, 'g', 4))));
}

// The turns, the pictures and the own-speed button stay for both kinds of toy. UseSlits and
// UseSpeed take each other's place, so just one of them is offered.
void TimingHelper::ShowRowsFor(bool drum)
{
    for (QWidget* row : {static_cast<QWidget*>(Solve), static_cast<QWidget*>(Speeds), static_cast<QWidget*>(Cameras)})
        Form->setRowVisible(row, !drum);
    Form->setRowVisible(SlitRow, !drum);
    Form->setRowVisible(UseSlits, !drum);
    Form->setRowVisible(UseSpeed, drum);
}

// Starts from the design's settings and replaces the speed alone, so the drum's sizes and its
// slits stay as they are.
void TimingHelper::UseDrumSpeed()
{
    if (Document->IsEmpty())
        return;
    DiscSettings s = Document->Design().settings;
    s.turnsPerSecond = TurnsValue;
    Problem->setText(Document->ChangeSettings(
        s, tr("%1 turns a second").arg(ShownNumber(TurnsValue, 'g', 4))));
}

DiscSettings TimingHelper::TriedSettings() const
{
    DiscSettings s = Document->Design().settings;
    const int slits = int(std::lround(SlitsValue));
    // A disc set to no slits keeps that here, unlike in Use, and a figure that rounds to 0 leaves
    // the design's own count in place.
    if (!s.noSlits && slits > 0)
        s.slitCount = slits == Document->Design().FrameCount() ? 0 : slits;
    s.turnsPerSecond = TurnsValue;
    return s;
}

// The slits stay; the turns a second follow the animation's frame delays.
void TimingHelper::TakeOwnSpeed()
{
    const DiscDesign& design = Document->Design();
    const double turns =
        SourceTurnsPerSecond(TriedSettings(), design.FrameCount(), design.sequence.Count(), Document->RangeSeconds());
    // Zero or less means there is no speed to take, and the tried figures stay as they were.
    if (turns <= 0)
        return;
    // The range is checked here because the figure is only tried and does not pass through
    // ChangeSettings yet.
    if (turns < MinTurnsPerSecond || turns > MaxTurnsPerSecond) {
        Problem->setText(tr("The animation's own speed needs %1 turns a second; a disc turns %2 to %3.")
                             .arg(ShownNumber(turns, 'g', 4)).arg(MinTurnsPerSecond).arg(MaxTurnsPerSecond));
        return;
    }
    TurnsValue = turns;
    // Solving for pictures protects both the slits and the new turns. An unchanged index sends no
    // signal, hence the direct call in the other branch.
    if (Solve->currentIndex() != SolvePictures)
        Solve->setCurrentIndex(SolvePictures); // recalculates
    else
        Recalculate();
}

// A disc without slits animates before a camera or a strobe light: its own
// figures are the pictures a turn, the turntable's speed and what the camera
// makes of them, not slits.
void TimingHelper::ShowTurntableFigures()
{
    const DiscDesign& design = Document->Design();
    const DiscSettings& s = design.settings;
    TurntableFigures->setVisible(!design.frames.isEmpty() && s.noSlits);
    // Asked relative to this widget, so the text is also brought up to date while the whole helper
    // is hidden.
    if (!TurntableFigures->isVisibleTo(this))
        return;
    // At 33⅓ rpm and 30 fps a turn lasts 54 camera frames, so with 54 pictures each frame meets
    // the next picture in the same place. Another count near it leaves a drift.
    const double rpm = TurntableRpm(s), fps = s.turntable.cameraFps;
    const CameraTiming t = TimeCamera(rpm, fps, design.FrameCount());
    QString text = tr("No slits: %1 pictures a turn at %2 rpm, filmed at %3 fps.")
                       .arg(design.FrameCount()).arg(RpmText(rpm)).arg(ShownNumber(fps, 'g', 4));
    if (t.picturesPerFrame == 0)
        text += u' ' + tr("The disc turns less than half a picture a frame: the figure does not animate.");
    else if (t.driftDegrees == 0)
        text +=
            u' ' + tr("The figure moves on %n picture(s) a frame and stands in place.", nullptr, t.picturesPerFrame);
    else
        text +=
            u' ' + tr("The figure moves on %n picture(s) a frame and drifts %1 degrees a frame, round once every %2 s.",
                      nullptr, t.picturesPerFrame)
                       .arg(ShownNumber(std::abs(t.driftDegrees), 'f', 2), ShownNumber(t.secondsPerWalk, 'f', 1));
    text += u' ' + tr("The figures below try slits instead.");
    TurntableFigures->setText(text);
}
