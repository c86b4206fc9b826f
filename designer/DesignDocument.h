#pragma once
// The design being edited: the disc and the sequence it was made from, the file
// it lives in, the files it was imported from, and the undo history of every change.
#include "disc/design/DiscDesign.h"
#include "designer/VideoCut.h"
#include "designer/canvas/PicturePatch.h"
#include "disc/frames/FrameImport.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <functional>

// The frames as a sequence, each once (a disc with more pictures than frames
// shows some again, the same picture shared): PNG-encoded, so made off the window's thread.
FrameSequence SequenceOf(const QList<QImage>& frames);

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    const DiscDesign& Design() const { return Current; }
    bool IsEmpty() const { return Current.frames.isEmpty(); }
    QString FilePath() const { return Path; }
    // The animation, pictures or folder the design was imported from; empty for a design file.
    QStringList Sources() const { return SourcePaths; }
    QUndoStack* UndoStack() { return &Undo; }
    bool IsModified() const { return !Undo.isClean(); }
    // Whether closing it would lose anything: changes, or a design never saved
    // that is more than a fresh blank (which New Blank Disc makes again).
    bool HasUnsavedWork() const { return IsModified() || (Path.isEmpty() && !IsEmpty() && !FreshBlank); }
    // Why the design cannot be made, or empty.
    QString Problem() const;

    // A new design, imported or read from a file; the history starts afresh.
    // `sourceFrames`: the frames of the animation the sequence was evenly kept
    // from, when it had more than the sequence holds.
    // `delaysMs`: how long each of the animation's frames plays; empty without timing.
    // `clip`: the video the frames came from, whole.
    void Reset(const DiscDesign& design, const QString& path, const QStringList& sources = {}, int sourceFrames = 0,
               const QList<int>& delaysMs = {}, const std::optional<VideoClip>& clip = {});
    // A blank to draw on, straight from New Blank Disc: nothing of it is lost unsaved.
    void ResetToBlank(const DiscDesign& blank);
    void SetFilePath(const QString& path);
    void MarkSaved() { Undo.setClean(); }

    // Undoable changes. A change the disc cannot take (DiscProblem) is refused:
    // returns the problem, changes nothing.
    QString ChangeSettings(const DiscSettings& settings, const QString& what);
    QString ChangeFrameCount(int frames);

    // The rings of pictures inside the first (ring 0 is the design's own
    // frames, so these number from 1): each change one undo step, refused
    // when the rings cannot lie on the disc (RingsProblem).
    QString AddRing(const InnerRing& ring, const QString& name);
    QString RemoveRing(int ring);
    QString MoveRing(int ring, int by); // -1: outward, +1: inward
    QString ChangeRingFrames(int ring, int frames);
    QString ChangeRingHeight(int ring, double pictureHeightMm); // ring 0 too

    // The part of the animation the design shows, in the animation's own frame
    // numbers (1-based, inclusive, as --range counts them). A long animation's
    // sequence keeps only some of its frames; a range shows those kept within it.
    // The whole sequence stays with the document, so a range can widen again.
    int WholeCount() const { return Taken.frames; }
    FrameRange Range() const { return Shown; }
    QString ChangeRange(FrameRange range);
    // The animation's frame number of the sequence's frame `index` (0-based).
    int SourceFrameOf(int index) const;
    // The kept frames a range of the animation's frames shows: sequence
    // indices, 0-based and inclusive; at least one, the nearest, when the range
    // falls between kept frames.
    FrameRange KeptWithin(FrameRange range) const;
    // The sequence's frame `index` (0-based), decoded; null when there is none.
    QImage KeptFrame(int index) const;
    // How long the range plays at the animation's own speed; 0 without timing.
    double RangeSeconds() const;

    // The video the design came from, while it is open since its import; none for a design file.
    const std::optional<VideoClip>& Clip() const { return Video; }
    // The part of the clip the frames were taken from.
    VideoCut Cut() const { return Taken.cut; }
    // Frames taken again from the clip, as one undoable step: the design's
    // sequence and frames become `imported`'s, its settings stay.
    QString ReplaceFrames(const ImportedFrames& imported, const VideoCut& cut, const QString& what);
    // A clip's design keeps only the frames its disc shows, so that it is taken
    // as fast as the command line takes it: another count is taken from the clip
    // again by `take` (the trim bar's, with progress, once the mouse is up), which
    // returns the problem or empty.
    void SetClipFrames(std::function<QString(int frames)> take) { ClipFrames = std::move(take); }

    // Drawing on the design's own pictures (the first ring's), each one undo
    // step. Pictures that were an even choice of a longer sequence become the
    // sequence in the same step, so that what is drawn is what is saved.
    void DrawOnPicture(const PicturePatch& patch);
    QString AddPicture(int after, bool copy); // blank, or a copy of picture `after`
    QString DeletePicture(int index);
    QString MovePicture(int index, int by);   // -1: earlier, +1: later

    // The decoded pictures the undo history keeps (the design's own among them)
    // are bounded: older steps keep their sequences' PNGs only, and their
    // pictures are decoded again from them when undone or redone to.
    static constexpr qint64 DefaultHistoryBound = qint64(256) << 20;
    void SetHistoryBound(qint64 bytes);
    qint64 HistoryPictureBytes() const { return HistoryBytes; } // what the history keeps decoded now

signals:
    void Changed();          // the design (settings, frames or range) changed
    void PicturesDrawn();    // a stroke changed a picture, and nothing else
    void Replaced();         // another design, its history afresh (before Changed)
    void FilePathChanged();

private:
    friend class DesignChange;
    friend class StrokeStep;
    // Where the sequence came from: what a range is chosen within.
    struct Source {
        FrameSequence whole;
        int frames = 0;
        QList<int> delaysMs;
        VideoCut cut;
    };
    void Apply(const DiscDesign& design, FrameRange range, const Source& source);
    // Pushes `after` as one step, or returns why it cannot be made.
    QString Push(const DiscDesign& after, const QString& what);
    QString Name() const;
    // The design with its pictures as its sequence, one for one (DesignDrawing).
    DiscDesign Drawn() const;
    static QString ProblemOf(const DiscDesign& design); // with its rings
    QString PushPictures(const DiscDesign& drawn, const QString& what);

    DiscDesign Current;
    Source Taken;
    FrameRange Shown;
    std::optional<VideoClip> Video;
    QString Path;
    QStringList SourcePaths;
    bool FreshBlank = false;
    std::function<QString(int frames)> ClipFrames;
    qint64 HistoryBound = DefaultHistoryBound, HistoryBytes = 0;
    QUndoStack Undo;
};
