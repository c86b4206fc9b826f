/*
 * Lets the user choose a drum toy, its diameter and its picture count, and shows at once whether a
 * strip blank of that fits the paper. Each change runs Update, which reads the controls through
 * Settings and Frames, so the check uses the same values the caller gets after the dialog is
 * accepted. ExportStripBlank stands apart from the dialog: it takes plain values, makes the PDF
 * and writes it.
 */
#include "designer/StripBlankDialog.h"
#include "designer/DesignChecks.h"
#include "disc/output/StripBlankOutputs.h"
#include "platform/SafeFile.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <new>

StripBlankDialog::StripBlankDialog(QWidget* parent, const DiscSettings& settings, int frames, Paper paper)
    : QDialog(parent), Given(settings), OnPaper(paper)
{
    setWindowTitle(tr("New Blank Strip"));
    ToyBox = new QComboBox(this);
    ToyBox->addItem(tr("Zoetrope"));
    ToyBox->addItem(tr("Praxinoscope"));
    ToyBox->setCurrentIndex(settings.toy == Toy::Praxinoscope ? 1 : 0);
    DrumBox = new QSpinBox(this);
    // The range goes in before the value: a spin box starts at 0 to 99 and would cut a 150 mm drum
    // to 99.
    DrumBox->setRange(int(MinDrumDiameterMm), int(MaxDrumDiameterMm));
    DrumBox->setSuffix(tr(" mm"));
    // A disc's settings start from a 150 mm drum; a drum's own diameter is rounded to whole
    // millimetres, 199.6 to 200.
    DrumBox->setValue(settings.toy == Toy::Disc ? 150 : int(std::lround(settings.drum.drumDiameterMm)));
    FramesBox = new QSpinBox(this);
    FramesBox->setRange(MinDiscFrames, MaxDiscFrames);
    FramesBox->setValue(frames);
    Pages = new QLabel(this);
    Pages->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("&Toy:"), ToyBox);
    form->addRow(tr("&Drum, inside:"), DrumBox);
    form->addRow(tr("&Pictures:"), FramesBox);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    Buttons->addButton(tr("&Export PDF…"), QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Pages);
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ToyBox, &QComboBox::currentIndexChanged, this, &StripBlankDialog::Update);
    connect(DrumBox, &QSpinBox::valueChanged, this, &StripBlankDialog::Update);
    connect(FramesBox, &QSpinBox::valueChanged, this, &StripBlankDialog::Update);
    // The start values were set before the signals were connected, so this call gives the page
    // line and the export button their first state.
    Update();
}

DiscSettings StripBlankDialog::Settings() const
{
    DiscSettings settings = Given;
    // The toy given is tested, not the one chosen: a disc's drum values are replaced by a
    // zoetrope's, while a drum's are kept for all that the dialog has no control for.
    if (Given.toy == Toy::Disc)
        settings.drum = ZoetropeSettings();
    settings.toy = ToyBox->currentIndex() == 1 ? Toy::Praxinoscope : Toy::Zoetrope;
    settings.drum.drumDiameterMm = DrumBox->value();
    // Cleared in the copy only. Given keeps its value, so switching back to a zoetrope brings the
    // widening back.
    if (settings.toy == Toy::Praxinoscope)
        settings.drum.widened = false; // a praxinoscope's mirrors show the pictures as drawn
    return settings;
}

int StripBlankDialog::Frames() const
{
    return FramesBox->value();
}

void StripBlankDialog::Update()
{
    const QString problem = StripBlankPaperProblem(Settings(), Frames(), OnPaper);
    // The pages are laid out only for a choice without a problem; otherwise the problem takes the
    // place of the count.
    const int pages = problem.isEmpty() ? int(StripBlankPages(Settings(), Frames(), OnPaper).size()) : 0;
    Pages->setText(problem.isEmpty() ? tr("%n page(s), one piece of the strip on each, with boxes to draw in.", nullptr,
                                          pages)
                                     : problem);
    // Only the export button is switched off by a problem; Cancel stays usable.
    for (QAbstractButton* button : Buttons->buttons())
        if (Buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(problem.isEmpty());
}

bool ExportStripBlank(QWidget* parent, const QString& path, const DiscSettings& settings, int frames, Paper paper)
{
    const QString title = QCoreApplication::translate("StripBlankDialog", "Cannot export the blank");
    try {
        // The whole PDF is made in memory before the write begins, so running out of memory while
        // making it leaves the path untouched. The name passed along drops just the last suffix:
        // my.strip.pdf gives my.strip.
        WriteFileSafely(path, StripBlankPdf(settings, frames, paper, QFileInfo(path).completeBaseName()));
        return true;
    } catch (const Exception& error) {
        ShowFileError(parent, title, error.Message);
    } catch (const std::bad_alloc&) {
        ShowFileError(parent, title, QCoreApplication::translate("StripBlankDialog", "Not enough memory for %1.").arg(path));
    }
    return false;
}
