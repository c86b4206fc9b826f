// DesignDocument's drawing: strokes as undo steps that keep only the rectangle
// they changed, and the pictures added, deleted and moved.
#include "designer/DesignDocument.h"

#include <QUndoCommand>

#include <future>

// One stroke: the pixels it changed, before and after, packed; the picture's PNG
// in the sequence made again from it each way, so that saving writes what is shown.
class StrokeStep : public QUndoCommand {
public:
    // The text counts pictures from 1, so patch.picture 0 reads as picture 1. Nothing is drawn
    // here: QUndoStack::push calls redo(), which puts the after pixels in place.
    StrokeStep(DesignDocument* document, const PicturePatch& patch)
        : QUndoCommand(DesignDocument::tr("Draw on picture %1").arg(patch.picture + 1)), Document(document),
          Picture(patch.picture), At(patch.at), Before(Pack(patch.before)), After(Pack(patch.after))
    {
    }
    void undo() override { Place(Unpack(Before)); }
    void redo() override { Place(Unpack(After)); }

private:
    void Place(const QImage& pixels)
    {
        DiscDesign& design = Document->Current;
        QImage& picture = design.frames[Picture];
        if (picture.format() != QImage::Format_ARGB32_Premultiplied)
            picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        PlacePixels(picture, At, pixels);
        // The picture's PNG is made beside the window's thread while the panes show the stroke.
        std::future<FrameSequence> encoded = std::async(std::launch::async, [drawn = picture] {
            FrameSequence one;
            one.Append(drawn);
            return one;
        });
        // Sent before the wait below, so directly connected slots run while the PNG is being made.
        // The worker has its own QImage copy, which a later write to the picture leaves unchanged.
        // Until get() returns, design.sequence still holds the picture's earlier PNG.
        emit Document->PicturesDrawn();
        const FrameSequence png = encoded.get();
        FrameSequence sequence;
        // The other PNGs are reused, so one stroke costs one encoding. With three pictures and
        // Picture 1, the new sequence is old 0, new PNG, old 2. This needs one PNG per frame in
        // design.sequence, which DrawOnPicture sees to before it pushes the step.
        for (int i = 0; i < design.frames.size(); ++i)
            sequence.Append(i == Picture ? png.Png(0) : design.sequence.Png(i));
        design.sequence = sequence;
        // Kept equal to Current.sequence, or DrawOnPicture would no longer take the document as
        // drawn and would wrap the next stroke in a macro.
        Document->Taken.whole = sequence;
    }

    DesignDocument* Document;
    // Zero-based index into Current.frames, looked up again on each undo and redo, so that the
    // step keeps no reference into the list.
    int Picture;
    QPoint At;
    PackedPixels Before, After;
};

DiscDesign DesignDocument::Drawn() const
{
    DiscDesign drawn = Current;
    // The counts differ when the sequence holds more than the disc shows: 30 source frames with 12
    // on the disc give 12 new PNGs here. With equal counts the PNGs stay as they are.
    if (drawn.sequence.Count() != drawn.FrameCount()) {
        drawn.sequence = FrameSequence();
        for (const QImage& picture : drawn.frames)
            drawn.sequence.Append(picture);
    }
    return drawn;
}

// The pictures as drawn, with the whole sequence and its range theirs: a range
// chosen again later starts from what was drawn, not from the frames before it.
QString DesignDocument::PushPictures(const DiscDesign& drawn, const QString& what)
{
    if (drawn.frames.isEmpty())
        return tr("A disc has at least one picture.");
    if (QString problem = ProblemOf(drawn); !problem.isEmpty())
        return problem;
    Source source;
    source.whole = drawn.sequence;
    source.frames = drawn.sequence.Count();
    // The range is one-based and includes both ends, so 12 pictures give 1 to 12. The step takes
    // design, range and source together, both as they were and as they become; an empty return
    // means it was pushed.
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {drawn, FrameRange{1, source.frames}, source}, what));
    return QString();
}

void DesignDocument::DrawOnPicture(const PicturePatch& patch)
{
    if (patch.picture < 0 || patch.picture >= Current.FrameCount() || patch.after.isNull())
        return;
    // True when sequence, source and range already describe just the pictures shown, the state
    // PushPictures leaves. Then the stroke can be a step of its own.
    const bool asDrawn = Current.sequence.Count() == Current.FrameCount() && Taken.whole == Current.sequence &&
                         Shown.first == 1 && Shown.last == Taken.frames;
    if (asDrawn) {
        Undo.push(new StrokeStep(this, patch));
        return;
    }
    Undo.beginMacro(tr("Draw on picture %1").arg(patch.picture + 1));
    // This first step gives the sequence one PNG per picture, which StrokeStep relies on. The
    // macro makes both steps one undo and carries the text, so the inner text is empty.
    PushPictures(Drawn(), QString());
    Undo.push(new StrokeStep(this, patch));
    Undo.endMacro();
}

QString DesignDocument::AddPicture(int after, bool copy)
{
    if (after < 0 || after >= Current.FrameCount())
        return QString();
    if (Current.FrameCount() >= MaxDiscFrames)
        return tr("A disc has at most %1 pictures.").arg(MaxDiscFrames);
    DiscDesign drawn = Drawn();
    QImage added = drawn.frames[after];
    if (!copy) {
        // A new QImage of a given size has undefined pixels until it is filled.
        added = QImage(added.size(), QImage::Format_ARGB32_Premultiplied);
        added.fill(Qt::transparent);
    }
    drawn.frames.insert(after + 1, added);
    FrameSequence sequence;
    // Pictures behind the new one take their PNG from one place earlier. Duplicating picture 1 of
    // 0 to 2 reads PNGs 0, 1, 1, 2; a blank is encoded at place 2 instead.
    for (int i = 0; i < drawn.frames.size(); ++i)
        i == after + 1 && !copy ? sequence.Append(added) : sequence.Append(drawn.sequence.Png(i <= after ? i : i - 1));
    drawn.sequence = sequence;
    return PushPictures(drawn, copy ? tr("Duplicate picture %1").arg(after + 1) : tr("Add a picture after %1").arg(after + 1));
}

QString DesignDocument::DeletePicture(int index)
{
    if (index < 0 || index >= Current.FrameCount())
        return QString();
    if (Current.FrameCount() == 1)
        return tr("A disc has at least one picture.");
    DiscDesign drawn = Drawn();
    drawn.frames.removeAt(index);
    FrameSequence sequence;
    // From the removed place on, PNGs come from one place later: deleting index 1 of four reads 0,
    // 2, 3.
    for (int i = 0; i < drawn.frames.size(); ++i)
        sequence.Append(drawn.sequence.Png(i < index ? i : i + 1));
    drawn.sequence = sequence;
    return PushPictures(drawn, tr("Delete picture %1").arg(index + 1));
}

QString DesignDocument::MovePicture(int index, int by)
{
    const int to = index + by;
    if (index < 0 || index >= Current.FrameCount() || to < 0 || to >= Current.FrameCount())
        return QString(); // nothing further to go
    DiscDesign drawn = Drawn();
    drawn.frames.move(index, to);
    // The same move is made on a list of indexes, so the PNGs follow the frames without new
    // encoding. Moving 0 to 2 among four gives 1, 2, 0, 3.
    QList<int> order;
    for (int i = 0; i < drawn.frames.size(); ++i)
        order << i;
    order.move(index, to);
    FrameSequence sequence;
    for (const int i : order)
        sequence.Append(drawn.sequence.Png(i));
    drawn.sequence = sequence;
    return PushPictures(drawn, by < 0 ? tr("Move picture %1 earlier").arg(index + 1) : tr("Move picture %1 later").arg(index + 1));
}
