/*
 * Holds an undo step as two whole states and bounds the memory of the history's decoded pictures.
 * QUndoStack calls redo() as a step is pushed, so the push itself makes the change. Both undo()
 * and redo() decode a state's pictures again if they were released, then hand the state to the
 * document's Apply.
 */
#include "designer/DesignChange.h"
#include "disc/design/FrameImportError.h"
#include "disc/frames/FrameDecoding.h"

#include <QSet>
#include <QUndoStack>

DesignChange::DesignChange(DesignDocument* document, State before, State after, const QString& text)
    : QUndoCommand(text), Document(document), Before{std::move(before), false, {}}, After{std::move(after), false, {}}
{
}

void DesignChange::undo()
{
    // The pictures come first: Apply copies the design into the document, which would otherwise be
    // left without frames.
    Restore(Before);
    Document->Apply(Before.state.design, Before.state.range, Before.state.source);
}

void DesignChange::redo()
{
    Restore(After);
    Document->Apply(After.state.design, After.state.range, After.state.source);
}

namespace {

// Copies of a QImage share its cacheKey, so a picture used by several steps, or twice on one disc,
// is counted once.
qint64 AddImages(const QList<QImage>& images, QSet<qint64>& held)
{
    qint64 bytes = 0;
    for (const QImage& image : images)
        if (!image.isNull() && !held.contains(image.cacheKey())) {
            held.insert(image.cacheKey());
            bytes += image.sizeInBytes();
        }
    return bytes;
}

} // namespace

qint64 DesignChange::AddPictures(QSet<qint64>& held) const
{
    qint64 bytes = 0;
    for (const Kept* kept : {&Before, &After}) {
        const DiscDesign& design = kept->state.design;
        bytes += AddImages(design.frames, held);
        for (const InnerRing& ring : design.innerRings)
            bytes += AddImages(ring.frames, held);
    }
    return bytes;
}

void DesignChange::ReleasePictures()
{
    Release(Before);
    Release(After);
}

void DesignChange::Release(Kept& kept)
{
    DiscDesign& design = kept.state.design;
    if (kept.released || design.sequence.IsEmpty())
        return;
    for (const InnerRing& ring : design.innerRings)
        if (ring.sequence.IsEmpty())
            return; // a ring that is its own sequence could not be decoded again
    // Noted before the clearing, for Restore: 12 pictures with one inner ring of 8 leave {12, 8},
    // so inner ring i reads counts[i + 1].
    kept.counts = {design.FrameCount()};
    design.frames.clear();
    for (InnerRing& ring : design.innerRings) {
        kept.counts << ring.FrameCount();
        ring.frames.clear();
    }
    kept.released = true;
}

// The pictures decoded again from the sequences, as DesignDocument made them from them.
void DesignChange::Restore(Kept& kept)
{
    if (!kept.released)
        return;
    DiscDesign& design = kept.state.design;
    try {
        design.frames = DiscFrames(design.sequence, kept.counts[0], text());
        for (qsizetype i = 0; i < design.innerRings.size(); ++i)
            design.innerRings[i].frames = DiscFrames(design.innerRings[i].sequence, kept.counts[i + 1], text());
        // Reached once every ring has decoded; after a failure the state stays released and the
        // next undo or redo tries again.
        kept.released = false;
    } catch (const FrameImportError&) {
        // PNGs this program wrote decode again; should memory fail, the step shows what it can.
    } catch (const std::bad_alloc&) {
    }
}

namespace {

// A macro holds its changes as children, hence the recursion. QUndoStack hands out const commands,
// and ReleasePictures has to alter them.
void ChangesOf(const QUndoCommand* command, QList<DesignChange*>& changes)
{
    if (auto* change = dynamic_cast<DesignChange*>(const_cast<QUndoCommand*>(command)))
        changes << change;
    for (int i = 0; i < command->childCount(); ++i)
        ChangesOf(command->child(i), changes);
}

} // namespace

qint64 BoundHistory(const QUndoStack& undo, qint64 boundBytes)
{
    QList<DesignChange*> changes;
    for (int i = undo.count() - 1; i >= 0; --i) // newest first
        ChangesOf(undo.command(i), changes);
    QSet<qint64> held;
    qint64 bytes = 0;
    for (DesignChange* change : changes) {
        // Tried on a copy, so that a refused step's pictures don't count as held. With a bound of
        // 256, steps adding 100, 100, 100 and 10 keep the first two, release the third (300) and
        // keep the fourth (210).
        QSet<qint64> with = held;
        if (bytes + change->AddPictures(with) > boundBytes) {
            change->ReleasePictures();
            continue;
        }
        bytes += change->AddPictures(held);
    }
    // What is held now, counted again: a step that could not let go counts too.
    held.clear();
    bytes = 0;
    for (const DesignChange* change : changes)
        bytes += change->AddPictures(held);
    return bytes;
}
