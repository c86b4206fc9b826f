/*
 * Lets the user choose the toy and the drum's sizes, and shows what strips result. Load copies the
 * design into the controls, picks the rows that apply and writes the line of facts; it runs once
 * at the start and again at each change of the design. In the other direction Change copies the
 * settings, replaces the value of the control that was touched and offers the copy to the
 * document. The Loading flag separates the two directions, because filling a box sends the same
 * signal as an edit.
 */
#include "designer/settings/ToySection.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/DesignDocument.h"
#include "designer/settings/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

// An automatic length is stored as 0, the box's minimum, which is where Qt shows the special text
// instead of the number.
NumberBox* DrumLengthBox(bool automatic)
{
    auto* box = new NumberBox(0, 99999, 3);
    box->setSuffix(QObject::tr(" mm"));
    if (automatic)
        box->setSpecialValueText(QObject::tr("automatic"));
    return box;
}

QString Mm(double mm)
{
    return ShownNumber(mm, 'f', 1) + QObject::tr(" mm");
}

} // namespace

ToySection::ToySection(DesignDocument* document, QWidget* parent) : QWidget(parent), Document(document)
{
    Choice = new QComboBox;
    // The toy travels as item data, so Load and Change find it by value and the order of the
    // entries is free.
    Choice->addItem(tr("Phenakistiscope disc"), int(::Toy::Disc));
    Choice->addItem(tr("Zoetrope strips"), int(::Toy::Zoetrope));
    Choice->addItem(tr("Praxinoscope strips"), int(::Toy::Praxinoscope));
    Drum = DrumLengthBox(false);
    WallHeight = DrumLengthBox(true);
    SlitHeight = DrumLengthBox(true);
    SlitWidth = DrumLengthBox(true);
    Widen = new QCheckBox(tr("&Make pictures wider for the slits"));
    Facts = new QLabel;
    Facts->setWordWrap(true);

    // J is the one letter the rest of the window leaves free; the drum's rows take
    // those of the disc's rows they stand in for, hidden meanwhile (see SettingsPanel).
    // The drum's rows stand in a widget of their own, hidden whole for a disc.
    const auto rows = [](QWidget* parent) {
        auto* form = new QFormLayout(parent);
        form->setContentsMargins(0, 0, 0, 0);
        return form;
    };
    // The slits' rows are the drum's form's own, not a form inside it: a nested
    // form with longer labels (German's) was given less than its height.
    DrumRows = new QWidget;
    // Made without a parent because the column below takes it in as a nested layout, while the
    // drum's form belongs to DrumRows and hides with it.
    QFormLayout* choice = rows(nullptr);
    choice->addRow(tr("Ob&ject:"), Choice);
    DrumForm = rows(DrumRows);
    DrumForm->addRow(tr("Drum's &diameter:"), Drum);
    DrumForm->addRow(tr("Wall, base t&o top:"), WallHeight);
    DrumForm->addRow(tr("Slits, &length down:"), SlitHeight);
    DrumForm->addRow(tr("Slit &width:"), SlitWidth);
    DrumForm->addRow(Widen);
    DrumForm->addRow(Facts);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(choice);
    column->addWidget(DrumRows);
    Choice->setToolTip(tr("What to make of the frames: a disc, or the strips for a drum"));
    Drum->setToolTip(tr("The drum's inside diameter; the pictures' strip is π times as long"));
    SlitHeight->setToolTip(tr("How far the slits reach down from the wall's top; the pictures take the rest"));

    // activated reports the user's choice only. The number boxes and the check box also signal
    // when Load sets them, which Loading has to catch.
    connect(Choice, &QComboBox::activated, this, [this] { Change(Choice, tr("Toy")); });
    connect(Drum, &QDoubleSpinBox::valueChanged, this, [this] { Change(Drum, tr("Drum's diameter")); });
    connect(WallHeight, &QDoubleSpinBox::valueChanged, this, [this] { Change(WallHeight, tr("Drum's wall")); });
    connect(SlitHeight, &QDoubleSpinBox::valueChanged, this, [this] { Change(SlitHeight, tr("Drum's slits")); });
    connect(SlitWidth, &QDoubleSpinBox::valueChanged, this, [this] { Change(SlitWidth, tr("Drum's slit width")); });
    connect(Widen, &QCheckBox::toggled, this, [this] { Change(Widen, tr("Wider pictures")); });
    connect(Document, &DesignDocument::Changed, this, &ToySection::Load);
    Load();
}

void ToySection::Load()
{
    // Stays set until every control is filled. Otherwise the first setValue would send a change to
    // the document while the later controls still hold old values.
    Loading = true;
    const DiscSettings& s = Document->Design().settings;
    const ZoetropeSettings& d = s.drum;
    Choice->setCurrentIndex(Choice->findData(int(s.toy)));
    Drum->setValue(d.drumDiameterMm);
    WallHeight->setValue(d.drumHeightMm);
    SlitHeight->setValue(d.slitHeightMm);
    SlitWidth->setValue(d.slitWidthMm);
    Widen->setChecked(d.widened);
    // Both drums use the diameter and the wall; the slit rows and the widening apply to the
    // zoetrope alone.
    const bool drum = s.toy != ::Toy::Disc, slits = s.toy == ::Toy::Zoetrope;
    DrumRows->setVisible(drum);
    for (QWidget* field : {static_cast<QWidget*>(SlitHeight), static_cast<QWidget*>(SlitWidth), static_cast<QWidget*>(Widen)})
        DrumForm->setRowVisible(field, slits);
    const int frames = Document->Design().FrameCount();
    // The strips are computed only for sizes that ZoetropeProblem accepts with this frame count. A
    // disc, an empty design or sizes that do not fit leave the line blank.
    if (drum && frames > 0 && ZoetropeProblem(DrumOf(s), frames).isEmpty()) {
        const ZoetropeStrips z = ComputeZoetrope(DrumOf(s), frames);
        QString facts = tr("Pictures' strip %1 long and a %2 glue tab; pictures %3 wide, %4 tall")
                            .arg(Mm(z.circumferenceMm), Mm(GlueTabMm), Mm(z.frameWidthMm), Mm(z.pictureHeightMm));
        // The apparent width is a fraction, shown in percent: 0.85 reads as 85 %. A praxinoscope
        // has a mirror for each frame, so the frame count serves as the mirrors' number.
        facts += slits ? tr("; figures look %1 % as wide through the slits").arg(std::lround(z.apparentWidth * 100))
                       : tr("; %1 mirrors %2 wide").arg(frames).arg(Mm(z.mirrorFaceMm));
        Facts->setText(facts);
    } else {
        Facts->clear();
    }
    Loading = false;
}

// `control` tells which single value to take over; the others come from the design, not from their
// boxes. `what` names the step.
void ToySection::Change(QWidget* control, const QString& what)
{
    if (Loading || Document->IsEmpty())
        return;
    DiscSettings s = Document->Design().settings;
    // A reference into the local copy, so writing to d changes the settings passed on below.
    ZoetropeSettings& d = s.drum;
    if (control == Choice)
        s.toy = ::Toy(Choice->currentData().toInt());
    else if (control == Drum)
        d.drumDiameterMm = Drum->value();
    else if (control == WallHeight)
        d.drumHeightMm = WallHeight->value();
    else if (control == SlitHeight)
        d.slitHeightMm = SlitHeight->value();
    else if (control == SlitWidth)
        d.slitWidthMm = SlitWidth->value();
    else if (control == Widen)
        d.widened = Widen->isChecked();
    const QString problem = Document->ChangeSettings(s, what);
    // Sent after a success as well, with an empty text, so that an earlier problem can be cleared.
    emit Refused(control, problem);
    // A refused toy would leave the choice at odds with the rows shown. For a refused number
    // nothing is reloaded here, so this method leaves the entry for the user to correct.
    if (!problem.isEmpty() && control == Choice)
        Load(); // the choice goes back to what the design is
}
