/*
 * Shows the disc's settings and writes edits back to the document. Load fills the controls when
 * the panel is built and on each Changed signal, with Loading set so that their signals are not
 * taken for edits. A touched control runs Apply, which copies the settings, lets WithValueOf write
 * the one value into the copy and hands it to ChangeSettings; the frame count has a call of its
 * own. Either way ShowProblem gets the answer, and an empty one clears the marks of an earlier
 * refusal.
 */
#include "designer/settings/SettingsPanel.h"
#include "designer/DesignDocument.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RingSettings.h"
#include "designer/settings/RingsList.h"
#include "designer/settings/ToySection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Wide enough that any length a person types arrives to be checked.
constexpr double LongestTyped = 99999;
constexpr int MostTyped = 99999;

// A length from 0 up. Given a text for automatic, the box shows it at its minimum, so 0 then reads
// as that word and not as a number.
NumberBox* LengthBox(const QString& automatic = QString())
{
    auto* box = new NumberBox(0, LongestTyped, 3);
    box->setSuffix(QObject::tr(" mm"));
    if (!automatic.isEmpty())
        box->setSpecialValueText(automatic);
    return box;
}

// Starts at 0 so that a typed 0 arrives and can be refused with a reason, as WithValueOf does for
// the slits.
QSpinBox* CountBox()
{
    auto* box = new QSpinBox;
    box->setRange(0, MostTyped);
    box->setKeyboardTracking(false);
    return box;
}

// In the order of SlitMotion's entries, because Load and WithValueOf use an entry's index as a
// Motion; a change in one needs the same in the other.
enum Motion { InPlace, Forward, Backward, Other };

} // namespace

SettingsPanel::SettingsPanel(DesignDocument* document, QWidget* parent) : QWidget(parent), Document(document)
{
    Diameter = LengthBox();
    Frames = CountBox();
    Slits = CountBox();
    SlitMotion = new QComboBox;
    SlitMotion->addItems({tr("in place"), tr("walks forward"), tr("walks backward"), tr("other")});
    SlitMotion->setAccessibleName(tr("Slits: the figure's motion"));
    SlitWidth = LengthBox(tr("automatic"));
    SlitLength = LengthBox(tr("automatic"));
    Hole = LengthBox();
    Mirror = new QCheckBox(tr("&Mirror pictures"));
    FrameNumbers = new QCheckBox(tr("Frame &numbers"));
    GuideWeb = new QCheckBox(tr("&Guide web"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    Invitation = new QLabel(tr("Open an animation, pictures or a design (File ▸ Open, Ctrl+O), or drop them on "
                               "the window; the disc's settings then show here."));
    Invitation->setWordWrap(true);
    ToyRows = new ToySection(Document);
    // Kept by the panel until the window places them (SettingsTabs), hidden meanwhile.
    RimRings = new RingSettings(Document, this);
    RimRings->hide();

    auto* slitRow = new QHBoxLayout;
    slitRow->addWidget(Slits);
    slitRow->addWidget(SlitMotion, 1);
    Controls = new QWidget;
    // An Alt letter works once in the whole window: the menus take F, E, H; these labels D, A, S, W, L, O, M,
    // N, G; the rings I, Y, Z, K; the timing helper V, T, P, U and its turntable part R, C, X, B. No label holds
    // another free letter, so the helper's Slits, Presets and Play go without (Tab reaches them). The toy
    // takes J; a drum's rows take the letters of the disc's rows hidden while it is chosen.
    // The disc's own rows stand apart, to be hidden whole for a drum's strips.
    DiscRows = new QWidget;
    auto* form = new QFormLayout(DiscRows);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("&Diameter:"), Diameter);
    auto* slitLabel = new QLabel(tr("&Slits:"));
    // addRow ties a label to a field that is a widget, but this row's field is a layout, so
    // without the buddy Alt+S would lead nowhere.
    slitLabel->setBuddy(Slits);
    form->addRow(slitLabel, slitRow);
    form->addRow(tr("Slit &width:"), SlitWidth);
    form->addRow(tr("Slit &length:"), SlitLength);
    form->addRow(tr("H&ole:"), Hole);
    form->addRow(Mirror);
    form->addRow(FrameNumbers);
    form->addRow(GuideWeb);
    PictureRings = new RingsList(Document, this);
    PictureRings->hide();
    auto* common = new QFormLayout;
    common->setContentsMargins(0, 0, 0, 0);
    common->addRow(tr("Fr&ames:"), Frames);
    auto* controls = new QVBoxLayout(Controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(ToyRows);
    controls->addLayout(common);
    controls->addWidget(DiscRows);
    controls->addWidget(Problem);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Invitation);
    column->addWidget(Controls);
    column->addStretch(1);

    // Makes a slot that drops the signal's own value and calls Apply, which reads the control
    // instead. The pointer is copied here, so a control has to be built before its connect.
    const auto onChange = [this](QWidget* control, const QString& what) {
        return [this, control, what] { Apply(control, what); };
    };
    connect(Diameter, &QDoubleSpinBox::valueChanged, this, onChange(Diameter, tr("Diameter")));
    connect(Frames, &QSpinBox::valueChanged, this, onChange(Frames, tr("Frame count")));
    connect(Slits, &QSpinBox::valueChanged, this, onChange(Slits, tr("Slits")));
    // activated comes only from the user's choice, so setCurrentIndex does not set it off, and
    // choosing the entry already shown still counts.
    connect(SlitMotion, &QComboBox::activated, this, onChange(SlitMotion, tr("Slits")));
    connect(SlitWidth, &QDoubleSpinBox::valueChanged, this, onChange(SlitWidth, tr("Slit width")));
    connect(SlitLength, &QDoubleSpinBox::valueChanged, this, onChange(SlitLength, tr("Slit length")));
    connect(Hole, &QDoubleSpinBox::valueChanged, this, onChange(Hole, tr("Hole")));
    connect(Mirror, &QCheckBox::toggled, this, onChange(Mirror, tr("Mirror pictures")));
    connect(FrameNumbers, &QCheckBox::toggled, this, onChange(FrameNumbers, tr("Frame numbers")));
    connect(GuideWeb, &QCheckBox::toggled, this, onChange(GuideWeb, tr("Guide web")));
    connect(ToyRows, &ToySection::Refused, this, &SettingsPanel::ShowProblem);
    connect(Document, &DesignDocument::Changed, this, &SettingsPanel::Load);
    Load();
}

void SettingsPanel::Load()
{
    Loading = true;
    const DiscDesign& design = Document->Design();
    const DiscSettings& s = design.settings;
    const int frames = design.FrameCount();
    const int slits = SlitCount(s, frames);
    Diameter->setValue(s.diameterMm);
    Frames->setValue(frames);
    // The count in effect, not the stored one: a stored 0 shows as the number of frames.
    Slits->setValue(slits);
    // With 12 frames, 12 slits read as in place, 13 as forward, 11 as backward and 10 as other.
    SlitMotion->setCurrentIndex(slits == frames ? InPlace : slits == frames + 1 ? Forward
                                                : slits == frames - 1 ? Backward : Other);
    SlitWidth->setValue(s.slitWidthMm);
    SlitLength->setValue(s.slitLengthMm);
    Hole->setValue(s.holeMm);
    Mirror->setChecked(s.mirror);
    FrameNumbers->setChecked(s.frameNumbers);
    GuideWeb->setChecked(s.guideWeb);
    DiscRows->setVisible(s.toy == ::Toy::Disc); // a drum's strips have none of them
    Controls->setVisible(!Document->IsEmpty());
    Invitation->setVisible(Document->IsEmpty());
    // A reload also wipes the marks of a refused value, since the controls now show the document
    // again.
    ShowProblem(nullptr, QString());
    Loading = false;
}

void SettingsPanel::Apply(QWidget* control, const QString& what)
{
    if (Loading || Document->IsEmpty())
        return;
    // The frame count belongs to the design and not to its settings, so it skips the copy below.
    if (control == Frames) {
        ShowProblem(Frames, Document->ChangeFrameCount(Frames->value()));
        return;
    }
    DiscSettings s = Document->Design().settings;
    QString problem = WithValueOf(control, s);
    if (problem.isEmpty())
        problem = Document->ChangeSettings(s, what);
    ShowProblem(control, problem);
}

// Only the given control's branch touches the settings, and an empty text means they may go on to
// ChangeSettings.
QString SettingsPanel::WithValueOf(QWidget* control, DiscSettings& s) const
{
    const int frames = Document->Design().FrameCount();
    if (control == SlitMotion) {
        const int motion = SlitMotion->currentIndex();
        // This entry names no single count, so the settings go on unchanged.
        if (motion == Other)
            return QString();
        // One slit fewer than one frame would be 0, which stands for as many slits as frames and
        // not for a backward walk.
        if (motion == Backward && frames == 1)
            return tr("A disc has 1 to %1 slits.").arg(MaxDiscFrames);
        // With 12 frames this stores 0, 13 or 11; 0 rather than 12 ties the slits to the frame
        // count instead of to a number.
        s.slitCount = motion == InPlace ? 0 : motion == Forward ? frames + 1 : frames - 1;
    } else if (control == Slits) {
        if (Slits->value() < 1) // 0 would mean "as many as frames" to the engine
            return tr("A disc has 1 to %1 slits.").arg(MaxDiscFrames);
        // A typed count equal to the frames is stored as 0 too, just as choosing in place does.
        s.slitCount = Slits->value() == frames ? 0 : Slits->value();
    } else if (control == Diameter) {
        s.diameterMm = Diameter->value();
    } else if (control == SlitWidth) {
        s.slitWidthMm = SlitWidth->value();
    } else if (control == SlitLength) {
        s.slitLengthMm = SlitLength->value();
    } else if (control == Hole) {
        s.holeMm = Hole->value();
    } else if (control == Mirror) {
        s.mirror = Mirror->isChecked();
    } else if (control == FrameNumbers) {
        s.frameNumbers = FrameNumbers->isChecked();
    } else if (control == GuideWeb) {
        s.guideWeb = GuideWeb->isChecked();
    }
    return QString();
}

// The widgets inside the panel are cleared first, since an earlier mark may sit on another
// control. Problem is left out, or it would lose its red text. A null control, as from Load, gets
// no mark.
void SettingsPanel::ShowProblem(QWidget* control, const QString& problem)
{
    Problem->setText(problem);
    Problem->setVisible(!problem.isEmpty());
    for (QWidget* box : findChildren<QWidget*>())
        if (box != Problem && box != Invitation) {
            box->setStyleSheet(QString());
            box->setToolTip(QString());
        }
    if (control && !problem.isEmpty()) {
        control->setStyleSheet(QStringLiteral("background: #fde7ea;"));
        control->setToolTip(problem);
    }
}
