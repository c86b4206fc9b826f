/*
 * Builds the form for a disc's settings and keeps it in step with the document. A control's signal
 * runs Apply, which gathers the controls into a DiscSettings and hands it to the document; the
 * document's Changed signal runs Load, which writes the values back. Loading is set while Load
 * works, so that its own writes do not come back as edits. A non-empty answer from the document is
 * a refusal, which ShowProblem displays.
 */
#include "designer/SettingsPanel.h"
#include "designer/DesignDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// The special text replaces the number at the box's minimum, so with low at 0 a length of 0 reads
// as automatic.
QDoubleSpinBox* LengthBox(double low, double high, const QString& automatic = QString())
{
    auto* box = new QDoubleSpinBox;
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSuffix(QObject::tr(" mm"));
    box->setKeyboardTracking(false); // typed values apply when complete
    if (!automatic.isEmpty())
        box->setSpecialValueText(automatic);
    return box;
}

// In the order of the items in SlitMotion, as the values serve as its indexes.
enum Motion { InPlace, Forward, Backward, Other };

} // namespace

SettingsPanel::SettingsPanel(DesignDocument* document, QWidget* parent) : QWidget(parent), Document(document)
{
    Diameter = LengthBox(MinDiscDiameterMm, MaxDiscDiameterMm);
    Frames = new QSpinBox;
    Frames->setRange(MinDiscFrames, MaxDiscFrames);
    Frames->setKeyboardTracking(false);
    Slits = new QSpinBox;
    Slits->setRange(1, MaxDiscFrames);
    Slits->setKeyboardTracking(false);
    SlitMotion = new QComboBox;
    SlitMotion->addItems({tr("in place"), tr("walks forward"), tr("walks backward"), tr("other")});
    SlitWidth = LengthBox(0, MaxDiscDiameterMm, tr("automatic"));
    SlitLength = LengthBox(0, MaxDiscDiameterMm, tr("automatic"));
    Hole = LengthBox(0, MaxDiscDiameterMm);
    TurnsPerSecond = new QDoubleSpinBox;
    TurnsPerSecond->setRange(0.01, MaxTurnsPerSecond);
    TurnsPerSecond->setDecimals(2);
    TurnsPerSecond->setSingleStep(0.1);
    TurnsPerSecond->setKeyboardTracking(false);
    Mirror = new QCheckBox(tr("&Mirror pictures"));
    FrameNumbers = new QCheckBox(tr("Frame &numbers"));
    GuideWeb = new QCheckBox(tr("&Guide web"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* slitRow = new QHBoxLayout;
    slitRow->addWidget(Slits);
    slitRow->addWidget(SlitMotion, 1);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Diameter:"), Diameter);
    form->addRow(tr("&Frames:"), Frames);
    auto* slitLabel = new QLabel(tr("&Slits:"));
    slitLabel->setBuddy(Slits);
    form->addRow(slitLabel, slitRow);
    form->addRow(tr("Slit &width:"), SlitWidth);
    form->addRow(tr("Slit &length:"), SlitLength);
    form->addRow(tr("&Hole:"), Hole);
    form->addRow(tr("&Turns a second:"), TurnsPerSecond);
    form->addRow(Mirror);
    form->addRow(FrameNumbers);
    form->addRow(GuideWeb);
    form->addRow(Problem);

    // Makes a slot that takes no argument and so drops the signal's new value; Apply reads the
    // controls itself. The inner lambda copies the pointer and the text, since it outlives this
    // constructor.
    const auto onChange = [this](QWidget* control, const QString& what) {
        return [this, control, what] { Apply(control, what); };
    };
    connect(Diameter, &QDoubleSpinBox::valueChanged, this, onChange(Diameter, tr("Diameter")));
    connect(Frames, &QSpinBox::valueChanged, this, onChange(Frames, tr("Frame count")));
    connect(Slits, &QSpinBox::valueChanged, this, onChange(Slits, tr("Slits")));
    // activated fires only for a user's choice, not for the setCurrentIndex in Load.
    connect(SlitMotion, &QComboBox::activated, this, onChange(SlitMotion, tr("Slits")));
    connect(SlitWidth, &QDoubleSpinBox::valueChanged, this, onChange(SlitWidth, tr("Slit width")));
    connect(SlitLength, &QDoubleSpinBox::valueChanged, this, onChange(SlitLength, tr("Slit length")));
    connect(Hole, &QDoubleSpinBox::valueChanged, this, onChange(Hole, tr("Hole")));
    connect(TurnsPerSecond, &QDoubleSpinBox::valueChanged, this, onChange(TurnsPerSecond, tr("Turns a second")));
    connect(Mirror, &QCheckBox::toggled, this, onChange(Mirror, tr("Mirror pictures")));
    connect(FrameNumbers, &QCheckBox::toggled, this, onChange(FrameNumbers, tr("Frame numbers")));
    connect(GuideWeb, &QCheckBox::toggled, this, onChange(GuideWeb, tr("Guide web")));
    connect(Document, &DesignDocument::Changed, this, &SettingsPanel::Load);
    Load();
}

void SettingsPanel::Load()
{
    Loading = true;
    const DiscDesign& design = Document->Design();
    const DiscSettings& s = design.settings;
    const int frames = design.FrameCount();
    Diameter->setValue(s.diameterMm);
    Frames->setValue(std::max(frames, 1));
    Slits->setValue(SlitCount(s, std::max(frames, 1)));
    const int slits = Slits->value();
    // With 12 frames, 12 slits show as in place, 13 as walks forward, 11 as walks backward and 14
    // as other.
    SlitMotion->setCurrentIndex(slits == frames ? InPlace : slits == frames + 1 ? Forward
                                                : slits == frames - 1 ? Backward : Other);
    SlitWidth->setValue(s.slitWidthMm);
    SlitLength->setValue(s.slitLengthMm);
    Hole->setValue(s.holeMm);
    TurnsPerSecond->setValue(s.turnsPerSecond);
    Mirror->setChecked(s.mirror);
    FrameNumbers->setChecked(s.frameNumbers);
    GuideWeb->setChecked(s.guideWeb);
    setEnabled(!Document->IsEmpty());
    ShowProblem(nullptr, QString());
    Loading = false;
}

void SettingsPanel::Apply(QWidget* control, const QString& what)
{
    if (Loading || Document->IsEmpty())
        return;
    const int frames = Document->Design().FrameCount();
    // The frame count belongs to the design rather than to its settings, so it has its own call.
    if (control == Frames) {
        const QString problem = Document->ChangeFrameCount(Frames->value());
        ShowProblem(Frames, problem);
        return;
    }
    // Starts from the document's settings, so that the slit count passes through as stored unless
    // one of the two slit count controls was changed.
    DiscSettings s = Document->Design().settings;
    s.diameterMm = Diameter->value();
    if (control == SlitMotion) {
        const int motion = SlitMotion->currentIndex();
        // In place is stored as 0, not as a number of slits; Load gets the number to show from
        // SlitCount. With 12 frames, walks forward stores 13 and walks backward 11, while other
        // keeps the number in Slits.
        s.slitCount = motion == InPlace ? 0 : motion == Forward ? frames + 1 : motion == Backward ? frames - 1
                                                                                               : Slits->value();
    } else if (control == Slits) {
        // The same rule for a typed count: 12 slits for 12 frames are stored as 0.
        s.slitCount = Slits->value() == frames ? 0 : Slits->value();
    }
    s.slitWidthMm = SlitWidth->value();
    s.slitLengthMm = SlitLength->value();
    s.holeMm = Hole->value();
    s.turnsPerSecond = TurnsPerSecond->value();
    s.mirror = Mirror->isChecked();
    s.frameNumbers = FrameNumbers->isChecked();
    s.guideWeb = GuideWeb->isChecked();
    // A refusal does not call Load here, so the refused value stays in its box, marked, for the
    // user to correct.
    ShowProblem(control, Document->ChangeSettings(s, what));
}

void SettingsPanel::ShowProblem(QWidget* control, const QString& problem)
{
    Problem->setText(problem);
    // Old marks are cleared first, so at most one control is marked at a time. Problem is passed
    // over, as it would lose its red text.
    for (QWidget* box : findChildren<QWidget*>())
        if (box != Problem) {
            box->setStyleSheet(QString());
            box->setToolTip(QString());
        }
    if (control && !problem.isEmpty()) {
        control->setStyleSheet(QStringLiteral("background: #fde7ea;"));
        control->setToolTip(problem);
    }
}
