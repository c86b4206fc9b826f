/*
 * Ties the strip, the crop box and the loop commands to the document's cut. Load brings the
 * document's clip and cut into the widgets whenever the document says it changed; the commands go
 * the other way, through TakeFramesFromClip. Two trims can differ meanwhile: the one applied, in
 * the document, and the one the handles stand at, in the strip. `Loaded` remembers the cut last
 * brought in, so that a change of something else does not throw away handles moved but not
 * applied. A new frame count goes through a timer rather than being taken at once.
 */
#include "designer/trim/TrimBar.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/trim/ClipThumbnails.h"
#include "designer/trim/CropDialog.h"
#include "designer/trim/CropPicture.h"
#include "designer/trim/FramesFromClip.h"
#include "designer/trim/TrimHandle.h"
#include "designer/trim/TrimStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {
constexpr int ThumbnailSide = 96;
} // namespace

TrimBar::TrimBar(DesignDocument* document, QWidget* parent)
    : QWidget(parent), Strip(new TrimStrip), Times(new QLabel), Apply(new QPushButton(tr("Apply Trim"))),
      FindLoop(new QPushButton(tr("Find Loop"))), OtherLoops(new QToolButton), Crop(new QComboBox), CropShown(new CropPicture),
      Thumbnails(new ClipThumbnails(this)), Document(document)
{
    // The rows must stay in CropKinds' order: Load and ChooseCrop turn a row into a kind, and
    // back, by its index alone.
    Crop->addItems({tr("No crop"), tr("Centre square"), tr("Round what moves"), tr("Rectangle…")});
    Crop->setAccessibleName(tr("Crop"));
    Crop->setToolTip(tr("The part of the clip's picture the disc's frames keep"));
    // The shape of a 16:9 picture as wide as ThumbnailSide: 96 * 9 / 16 = 54.
    CropShown->setFixedSize(96, 54);
    Apply->setToolTip(tr("Takes the disc's frames from the clip between the handles (Enter on a handle)"));
    FindLoop->setToolTip(tr("Keeps the cycle between the handles whose motion carries on over its join most "
                            "smoothly"));
    OtherLoops->setText(tr("Others"));
    OtherLoops->setAccessibleName(tr("Other loops found"));
    OtherLoops->setToolTip(tr("The next best loops Find Loop found: take one of them instead"));
    OtherLoops->setPopupMode(QToolButton::InstantPopup);
    OtherLoops->setMenu(new QMenu(OtherLoops));
    Times->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->addWidget(Strip, 0, 0, 2, 1);
    layout->addWidget(CropShown, 0, 1, 2, 1);
    layout->addWidget(Times, 0, 2, 1, 3);
    layout->addWidget(Apply, 1, 2);
    auto* loops = new QHBoxLayout;
    loops->setSpacing(2);
    loops->addWidget(FindLoop);
    loops->addWidget(OtherLoops);
    layout->addLayout(loops, 1, 3);
    layout->addWidget(Crop, 1, 4);
    layout->setColumnStretch(0, 1);
    connect(Strip, &TrimStrip::TrimMoved, this, &TrimBar::ShowTimes);
    // Enter on a handle does what the button would, so it does nothing while the handles stand at
    // the trim applied.
    connect(Strip, &TrimStrip::ApplyAsked, this, [this] {
        if (Apply->isEnabled())
            Take(false);
    });
    connect(Apply, &QPushButton::clicked, this, [this] { Take(false); });
    connect(FindLoop, &QPushButton::clicked, this, [this] { Take(true); });
    // `activated` comes from the user's choice and not from setCurrentIndex, so Load can set the
    // row without taking frames. It also comes when the same row is chosen again, which lets a
    // rectangle be drawn anew.
    connect(Crop, &QComboBox::activated, this, &TrimBar::ChooseCrop);
    connect(Thumbnails, &ClipThumbnails::Arrived, this, [this] {
        Strip->SetThumbnails(Thumbnails->Pictures());
        ShowCrop();
    });
    connect(Document, &DesignDocument::Changed, this, &TrimBar::Load);
    // The timer repeats, so a count that cannot be taken yet is tried again 30 ms later, until
    // TakeCount stops it.
    CountWait = new QTimer(this);
    CountWait->setInterval(30);
    connect(CountWait, &QTimer::timeout, this, &TrimBar::TakeCount);
    // Only notes the count and returns; of several asked for before the timer fires, the last is
    // the one taken.
    Document->SetClipFrames([this](int frames) {
        WantedFrames = frames;
        CountWait->start();
        return QString();
    });
    Load();
}

void TrimBar::Load()
{
    const std::optional<VideoClip>& clip = Document->Clip();
    if (!clip || Thumbnails->Path() != clip->path)
        CountWait->stop(); // a count asked of another design is not taken for this one
    if (!clip) {
        Thumbnails->Stop();
        Strip->SetThumbnails({});
        // With nothing loaded, the next clip is brought in whole, even if it is the one shown
        // before.
        Loaded.reset();
        return;
    }
    // Another clip, or the first after a design without one, or the same file changed and opened again.
    if (!Loaded || Thumbnails->Path() != clip->path || Strip->FrameCount() != clip->facts.frameCount) {
        Strip->SetThumbnails({});
        Thumbnails->Start(*clip, ThumbnailCount, ThumbnailSide);
        Strip->SetClip(clip->facts.frameCount, clip->facts.framesPerSecond);
        // Forces the trim and loop to be set below: the strip has a new length, even if the new
        // cut equals the old.
        Loaded.reset();
    }
    const VideoCut cut = Document->Cut();
    // -1 stands for no loop. Frames count from 0, so a loop gained or lost always shows as a
    // difference.
    const auto loopStart = [](const VideoCut& c) { return c.loop ? c.loop->firstFrame : -1; };
    if (!Loaded || !cut.SameTrim(*Loaded) || loopStart(cut) != loopStart(*Loaded)) {
        Strip->SetTrim(cut.first, cut.end);
        Strip->SetLoop(cut.loop);
    }
    Loaded = cut;
    OfferLoops(cut);
    const auto kind = std::find(std::begin(CropKinds), std::end(CropKinds), cut.crop.kind);
    Crop->setCurrentIndex(int(kind - std::begin(CropKinds)));
    // Has to follow SetTrim, as it compares the strip's handles with the document's cut.
    ShowTimes();
    ShowCrop();
}

// Run by CountWait. An early return leaves the timer going, so the count waits rather than being
// dropped.
void TrimBar::TakeCount()
{
    // Nor within other work, or a dialog, that runs the window's events meanwhile.
    if (QApplication::mouseButtons() != Qt::NoButton || RunningInBackground() || QApplication::activeModalWidget())
        return;
    // Stopped before the frames are taken, not after: a count asked for during the work starts the
    // timer again and is not lost.
    CountWait->stop();
    // Uses the cut applied, so handles moved but not applied have no part in a new count.
    const TakenFrames taken = TakeFramesFromClip(window(), Document, Document->Cut(), ClipTake::Count, WantedFrames);
    if (taken.ok)
        emit Told(taken.notice);
    else
        emit Document->Changed(); // a failure was shown; after it or a Cancel the settings show the count kept
}

void TrimBar::ShowTimes()
{
    const std::optional<VideoClip>& clip = Document->Clip();
    if (!clip)
        return;
    const VideoCut shown = Strip->Trim();
    const bool applied = shown.SameTrim(Document->Cut());
    Times->setText(applied ? tr("Trim: %1").arg(TrimText(*clip, shown))
                           : tr("Trim: %1, not applied").arg(TrimText(*clip, shown)));
    Apply->setEnabled(!applied); // after Find Loop too: the handles unmoved, the loop within them stays
}

// Works from the handles rather than the document's cut, so Find Loop searches between them even
// if Apply Trim was not pressed first.
void TrimBar::Take(bool findLoop)
{
    const TakenFrames taken = TakeFramesFromClip(window(), Document, Strip->Trim(),
                                                 findLoop ? ClipTake::FindLoop : ClipTake::Trim);
    if (taken.ok)
        emit Told(taken.notice);
    else
        ShowTimes(); // the design stays as it was; the handles stay where they were moved
}

// The thumbnail nearest the trim's start, with the crop the frames were taken with.
void TrimBar::ShowCrop()
{
    const std::optional<VideoClip>& clip = Document->Clip();
    const QList<QImage>& pictures = Thumbnails->Pictures();
    if (!clip || pictures.isEmpty())
        return;
    const VideoCut cut = Document->Cut();
    // The start's share of the clip, rounded down to a slot: frame 150 of 300 with 16 pictures
    // gives 150 * 16 / 300 = 8. The product is 64-bit so that a long clip does not overflow it,
    // and a frame count of 0 divides by 1.
    const int slot = std::clamp(int(qint64(cut.first) * pictures.size() / std::max(1, clip->facts.frameCount)), 0,
                                int(pictures.size()) - 1);
    // The clip's full size goes with the small picture because the crop rectangle is in the clip's
    // pixels. A picture not decoded yet is null here; Arrived calls this again when more come.
    CropShown->SetFrame(pictures[slot], clip->facts.size);
    CropShown->SetCrop(cut.cropMade ? cut.cropMade->rectangle : QRect());
    CropShown->setToolTip(cut.cropMade ? CropText(*cut.cropMade) : tr("Not cropped"));
}

void TrimBar::ChooseCrop(int index)
{
    const std::optional<VideoClip>& clip = Document->Clip();
    if (!clip || index < 0 || index >= int(std::size(CropKinds)))
        return;
    VideoCut cut = Document->Cut(); // the trim and loop applied, with another crop
    // Choosing the kind in force changes nothing, except for a rectangle, where it means drawing
    // another.
    if (CropKinds[index] == cut.crop.kind && cut.crop.kind != CropKind::Rectangle)
        return; // the frames were taken so
    cut.crop.kind = CropKinds[index];
    if (cut.crop.kind == CropKind::Rectangle) {
        // Opens on the trim's first frame with the crop in force, even one that was found rather
        // than drawn, as the starting rectangle.
        const std::optional<QRect> drawn =
            AskCropRectangle(window(), *clip, cut.first, cut.cropMade ? cut.cropMade->rectangle : QRect());
        if (!drawn) {
            Load(); // the crop in force again
            return;
        }
        cut.crop.rectangle = *drawn;
    }
    const TakenFrames taken = TakeFramesFromClip(window(), Document, cut, ClipTake::Crop);
    if (taken.ok)
        emit Told(taken.notice);
    else
        Load();
}

void TrimBar::OfferLoops(const VideoCut& cut)
{
    QMenu* menu = OtherLoops->menu();
    menu->clear();
    const std::vector<VideoLoop> none;
    // A reference to either list, without a copy; `none` is declared first so that it lives as
    // long as the reference.
    const std::vector<VideoLoop>& others = cut.loop ? cut.loop->others : none;
    for (int i = 0; i < int(others.size()); ++i) {
        const QString text = LoopText(others[size_t(i)]);
        // The cut is captured by value: the action outlives this call, and `i` is an index into
        // the loops of this very cut.
        connect(menu->addAction(text.left(1).toUpper() + text.mid(1)), &QAction::triggered, this,
                [this, cut, i] { TakeLoop(cut, i); });
    }
    OtherLoops->setEnabled(!others.empty());
}

// Another of the loops found, with the one it replaces among the others in its place.
void TrimBar::TakeLoop(const VideoCut& cut, int other)
{
    // With loop A in force and others B, C, D, taking index 1 gives C with the others A, B, D.
    // `cut.loop` must be set and `other` must be within its list, as they are for the menu's
    // entries.
    VideoCut chosen = cut;
    VideoLoop was = *cut.loop;
    VideoLoop loop = was.others[size_t(other)];
    was.others.erase(was.others.begin() + other);
    loop.others = was.others;
    // The replaced loop goes into the list without a list of its own; otherwise the lists would
    // nest deeper with each exchange.
    was.others.clear();
    loop.others.insert(loop.others.begin(), was);
    chosen.loop = loop;
    // A failure needs nothing put back, as choosing a menu entry changes no widget's state in the
    // bar.
    const TakenFrames taken = TakeFramesFromClip(window(), Document, chosen, ClipTake::Loop);
    if (taken.ok)
        emit Told(taken.notice);
}
