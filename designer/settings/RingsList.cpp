/*
 * Shows a disc's rings of pictures and passes edits of the chosen one to the document. Load
 * rebuilds the list, the motion lines, the fields and the buttons from the design, after each
 * Changed signal and each new choice. The buttons and fields call the document, and Tell shows its
 * answer, where an empty text means success. Rows count from 0, and row 0 is the design's own
 * ring. While Loading is set, the signals of the list and the fields are ignored.
 */
#include "designer/settings/RingsList.h"
#include "designer/DesignDocument.h"
#include "designer/DesignFiles.h"
#include "designer/FileChoosers.h"
#include "designer/settings/NumberBox.h"
#include "disc/design/RingGeometry.h"
#include "disc/frames/FrameImport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

RingsList::RingsList(DesignDocument* document, QWidget* parent)
    : QGroupBox(tr("Rings of pictures"), parent), Document(document)
{
    Rings = new QComboBox;
    Rings->setAccessibleName(tr("The ring to change"));
    Motions = new QLabel;
    Motions->setWordWrap(true); // a ring's motion in words is longer than the dock is wide
    Add = new QPushButton(tr("Add Ring…"));
    Add->setToolTip(tr("Another animation as a ring inside the others"));
    Remove = new QPushButton(tr("Remove"));
    Outward = new QPushButton(tr("Outward"));
    Inward = new QPushButton(tr("Inward"));
    Frames = new QSpinBox;
    Frames->setRange(0, 99999);
    Frames->setKeyboardTracking(false);
    PictureHeight = new NumberBox(0, 99999, 3);
    PictureHeight->setSuffix(tr(" mm"));
    // Shown in place of the number when the box is at its minimum, 0.
    PictureHeight->setSpecialValueText(tr("automatic"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto* buttons = new QGridLayout;
    buttons->addWidget(Add, 0, 0);
    buttons->addWidget(Remove, 0, 1);
    buttons->addWidget(Outward, 1, 0);
    buttons->addWidget(Inward, 1, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Ring:"), Rings);
    form->addRow(tr("Ring's frames:"), Frames);
    form->addRow(tr("Pictures' height:"), PictureHeight);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Motions);
    column->addLayout(form);
    column->addLayout(buttons);
    column->addWidget(Problem);

    connect(Add, &QPushButton::clicked, this, &RingsList::ChooseAndAdd);
    connect(Remove, &QPushButton::clicked, this, [this] { Tell(Document->RemoveRing(Chosen())); });
    connect(Outward, &QPushButton::clicked, this, [this] {
        const int ring = Chosen();
        Tell(Document->MoveRing(ring, -1));
        // Load keeps the chosen row, not the ring that was in it, so the choice is moved along
        // here: row 3 goes to row 2. Row 1 is the limit, as row 0 is the design's own.
        Rings->setCurrentIndex(std::max(1, ring - 1));
    });
    connect(Inward, &QPushButton::clicked, this, [this] {
        const int ring = Chosen();
        Tell(Document->MoveRing(ring, +1));
        Rings->setCurrentIndex(std::min(Rings->count() - 1, ring + 1));
    });
    connect(Rings, &QComboBox::currentIndexChanged, this, [this] {
        // Load clears and refills this list, which would otherwise call Load again from within.
        if (!Loading)
            Load();
    });
    connect(Frames, &QSpinBox::valueChanged, this, [this](int frames) {
        if (!Loading)
            Tell(Chosen() == 0 ? Document->ChangeFrameCount(frames) : Document->ChangeRingFrames(Chosen(), frames));
    });
    connect(PictureHeight, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (!Loading)
            Tell(Document->ChangeRingHeight(Chosen(), mm));
    });
    connect(Document, &DesignDocument::Changed, this, &RingsList::Load);
    Load();
}

// With an empty list currentIndex is -1, which counts here as row 0.
int RingsList::Chosen() const
{
    return std::max(0, Rings->currentIndex());
}

void RingsList::Load()
{
    Loading = true;
    const DiscDesign& design = Document->Design();
    // Read before Rings is cleared, since clearing loses the current row. The limit covers a ring
    // just removed: row 3 becomes row 2 when three rings are left.
    const int chosen = std::min(Chosen(), design.RingCount() - 1);
    const int slits = SlitCount(design.settings, design.FrameCount());
    Rings->clear();
    QStringList lines;
    for (int ring = 0; ring < design.RingCount() && !design.frames.isEmpty(); ++ring) {
        const int frames = int(RingFrames(design, ring).size());
        const QString motion = RingMotionText(slits, frames, design.settings.turnsPerSecond);
        const QString counted = Counted(frames, tr("frame"), tr("frames"));
        lines << tr("%1. %2%3").arg(ring + 1).arg(counted, motion.isEmpty() ? QString() : tr(": ") + motion);
        Rings->addItem(ring == 0 ? tr("1, the design's own (%1)").arg(counted) : tr("%1 (%2)").arg(ring + 1).arg(counted));
    }
    Motions->setText(lines.join(u'\n'));
    Rings->setCurrentIndex(std::max(0, chosen));
    // innerRings leaves out the design's own ring, so row 2 is its entry 1.
    const RingSize size = chosen == 0 ? design.size : design.innerRings.value(chosen - 1).size;
    Frames->setValue(int(RingFrames(design, std::max(0, chosen)).size()));
    PictureHeight->setValue(size.pictureHeightMm);
    Remove->setEnabled(chosen > 0);
    // The design's own ring stays outermost, so row 1 cannot go further out.
    Outward->setEnabled(chosen > 1);
    Inward->setEnabled(chosen > 0 && chosen + 1 < design.RingCount());
    Add->setEnabled(design.RingCount() < MaxPictureRings);
    setEnabled(!Document->IsEmpty());
    Loading = false;
}

void RingsList::Tell(const QString& problem)
{
    // The reason outlasts the reload below, because Load does not touch Problem.
    Problem->setText(problem);
    Problem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        Load(); // the fields go back to what the design is
}

void RingsList::ChooseAndAdd()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Add a Ring of Pictures"), OpenedFolder(QFileInfo(Document->FilePath()).absolutePath()),
        tr("Designs, pictures and videos (*.tessaline %1 %2)").arg(PicturePatterns(), VideoPatterns()));
    if (!paths.isEmpty())
        AddRingFrom(paths);
}

// Takes only the frames and the sequence from the loaded design; its other settings are not used.
// The list of paths must not be empty, as the first one's file name goes to AddRing.
bool RingsList::AddRingFrom(const QStringList& paths)
{
    const LoadedDesign loaded = LoadDesign(window(), paths);
    if (!loaded.ok)
        return false;
    InnerRing ring;
    ring.frames = loaded.design.frames;
    ring.sequence = loaded.design.sequence;
    const QString problem = Document->AddRing(ring, QFileInfo(paths[0]).fileName());
    Tell(problem);
    // The new ring is expected in the last row, which relies on Load having refilled the list on
    // Changed.
    if (problem.isEmpty())
        Rings->setCurrentIndex(Rings->count() - 1);
    return problem.isEmpty();
}
