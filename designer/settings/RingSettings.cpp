/*
 * Edits the strobe and sync rings held in a design's turntable settings. Load copies the document
 * into the controls, at construction and again on each Changed signal, while Change goes the other
 * way for the one control that was touched. Loading is true while Load fills the controls, so the
 * signals this sets off do not come back as edits. A refused change leaves its reason in Problem
 * and the controls reloaded.
 */
#include "designer/settings/RingSettings.h"
#include "designer/DesignDocument.h"
#include "designer/numbers/DecimalBox.h"
#include "disc/design/RimGeometry.h"
#include "disc/design/Turntable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

RingSettings::RingSettings(DesignDocument* document, QWidget* parent)
    : QGroupBox(tr("Rings at the rim"), parent), Document(document)
{
    Strobe = new QComboBox;
    Strobe->addItem(tr("None"), 0);
    Strobe->addItem(tr("50 Hz mains light"), 50);
    Strobe->addItem(tr("60 Hz mains light"), 60);
    Sync = new QCheckBox(tr("S&ync ring, one mark per picture"));
    const auto percent = [] {
        auto* box = new DecimalBox;
        box->setRange(0, 100);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
        box->setKeyboardTracking(false);
        return box;
    };
    Duty = percent();
    // Narrower than 0 to 100, so a mark can neither vanish nor fill its picture's whole angle.
    Duty->setRange(0.1, 99.9);
    Phase = percent();
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    auto* form = new QFormLayout(this);
    // Letters the rest of the window leaves free (see SettingsPanel).
    form->addRow(tr("Strobe r&ing:"), Strobe);
    form->addRow(Sync);
    form->addRow(tr("Mark's si&ze:"), Duty);
    form->addRow(tr("Mar&k's phase:"), Phase);
    form->addRow(Problem);

    connect(Strobe, &QComboBox::currentIndexChanged, this, [this] { Change(tr("Strobe ring")); });
    connect(Sync, &QCheckBox::toggled, this, [this] { Change(tr("Sync ring")); });
    connect(Duty, &QDoubleSpinBox::valueChanged, this, [this] { Change(tr("Sync mark's share")); });
    connect(Phase, &QDoubleSpinBox::valueChanged, this, [this] { Change(tr("Sync mark's phase")); });
    connect(Document, &DesignDocument::Changed, this, &RingSettings::Load);
    Load();
}

void RingSettings::Load()
{
    Loading = true;
    const TurntableSettings& t = Document->Design().settings.turntable;
    Strobe->setCurrentIndex(Strobe->findData(t.strobeMainsHz));
    Sync->setChecked(t.syncRing);
    // Kept as a fraction and shown in percent: 0.25 reads 25.0 %. The box rounds to one decimal,
    // so writing back an untouched box could alter the stored value.
    Duty->setValue(t.syncDuty * 100);
    Phase->setValue(t.syncPhase * 100);
    Duty->setEnabled(t.syncRing);
    Phase->setEnabled(t.syncRing);
    const DiscSettings& s = Document->Design().settings;
    Strobe->setToolTip(t.strobeMainsHz == 0
                           ? QString()
                           : tr("%1 bars at %2 rpm").arg(StrobeBarCount(TurntableRpm(s), t.strobeMainsHz))
                                 .arg(RpmText(TurntableRpm(s))));
    setEnabled(!Document->IsEmpty());
    Loading = false;
}

// The text also tells which control changed, so the words here and in the connects must match
// exactly; a text that matches none is taken as the phase.
void RingSettings::Change(const QString& what)
{
    if (Loading)
        return;
    DiscSettings s = Document->Design().settings;
    TurntableSettings& t = s.turntable;
    // Each control writes only its own value.
    if (what == tr("Strobe ring"))
        t.strobeMainsHz = Strobe->currentData().toInt();
    else if (what == tr("Sync ring"))
        t.syncRing = Sync->isChecked();
    else if (what == tr("Sync mark's share"))
        t.syncDuty = Duty->value() / 100;
    else
        t.syncPhase = std::min(Phase->value() / 100, 1.0);
    const QString problem = Document->ChangeSettings(s, what);
    // Load leaves Problem alone, so the reason is still there after the controls go back.
    Problem->setText(problem);
    if (!problem.isEmpty())
        Load();
}
