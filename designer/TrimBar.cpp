/*
 * Shows which part of a video clip the design's frames come from and lets the user move its ends.
 * Load copies the document's clip and cut into Strip when the document changes. Moved handles
 * change only Strip, the text and the Apply button, until Take asks for the frames between them.
 * Loaded remembers the cut last given to Strip and is empty while no clip is set up.
 */
#include "designer/TrimBar.h"
#include "designer/ClipThumbnails.h"
#include "designer/DesignDocument.h"
#include "designer/FramesFromClip.h"
#include "designer/TrimHandle.h"
#include "designer/TrimStrip.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ThumbnailSide = 96;
} // namespace

TrimBar::TrimBar(DesignDocument* document, QWidget* parent)
    : QWidget(parent), Strip(new TrimStrip), Times(new QLabel), Apply(new QPushButton(tr("Apply Trim"))),
      FindLoop(new QPushButton(tr("Find Loop"))), Thumbnails(new ClipThumbnails(this)), Document(document)
{
    Apply->setToolTip(tr("Takes the disc's frames from the clip between the handles (Enter on a handle)"));
    FindLoop->setToolTip(tr("Keeps the stretch between the handles whose last frame leads back into its first most "
                            "smoothly"));
    Times->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->addWidget(Strip, 0, 0, 2, 1);
    layout->addWidget(Times, 0, 1, 1, 2);
    layout->addWidget(Apply, 1, 1);
    layout->addWidget(FindLoop, 1, 2);
    layout->setColumnStretch(0, 1);
    connect(Strip, &TrimStrip::TrimMoved, this, &TrimBar::ShowTimes);
    // Strip can ask while the button is disabled, which a click cannot, so the button's state is
    // checked here.
    connect(Strip, &TrimStrip::ApplyAsked, this, [this] {
        if (Apply->isEnabled())
            Take(false);
    });
    connect(Apply, &QPushButton::clicked, this, [this] { Take(false); });
    connect(FindLoop, &QPushButton::clicked, this, [this] { Take(true); });
    connect(Thumbnails, &ClipThumbnails::Arrived, this, [this] { Strip->SetThumbnails(Thumbnails->Pictures()); });
    connect(Document, &DesignDocument::Changed, this, &TrimBar::Load);
    Load();
}

void TrimBar::Load()
{
    const std::optional<VideoClip>& clip = Document->Clip();
    if (!clip) {
        Thumbnails->Stop();
        Strip->SetThumbnails({});
        // Forces a full set-up when a clip comes next, even one with the same path.
        Loaded.reset();
        return;
    }
    if (Thumbnails->Path() != clip->path || !Loaded) { // another clip (or the same opened again)
        Strip->SetThumbnails({});
        Thumbnails->Start(*clip, ThumbnailCount, ThumbnailSide);
        Strip->SetClip(clip->facts.frameCount, clip->facts.framesPerSecond);
        Loaded.reset();
    }
    const VideoCut cut = Document->Cut();
    // -1 stands for no loop and cannot be a real frame, as frames count from 0.
    const auto loopStart = [](const VideoCut& c) { return c.loop ? c.loop->firstFrame : -1; };
    // Strip is written only when the document's cut differs from the last one given, so a change
    // elsewhere in the design leaves handles that were moved but not applied where they are.
    if (!Loaded || !cut.SameTrim(*Loaded) || loopStart(cut) != loopStart(*Loaded)) {
        Strip->SetTrim(cut.first, cut.end);
        Strip->SetLoop(cut.loop);
        Loaded = cut;
    }
    ShowTimes();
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
    // With a loop kept, the frames come from a stretch found within the trim, so applying the same
    // handles can still change them.
    Apply->setEnabled(!applied || Document->Cut().loop.has_value());
}

void TrimBar::Take(bool findLoop)
{
    const TakenFrames taken = TakeFramesFromClip(window(), Document, Strip->Trim(),
                                                 findLoop ? ClipTake::FindLoop : ClipTake::Trim);
    if (taken.ok)
        emit Told(taken.notice);
    else
        ShowTimes(); // the design stays as it was; the handles stay where they were moved
}
