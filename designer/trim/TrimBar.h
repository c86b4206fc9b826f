#pragma once
// Under the view while the design's frames came from a video: the clip's strip
// (TrimStrip) with the trim's handles, the trim's times as text, the crop
// drawn on the trim's first frame, and the commands that take the frames again
// from the clip (FramesFromClip): Apply trim, Find loop within the trim, and
// the crop (none, the centre square, round what moves, or a rectangle drawn on
// a frame, CropDialog). Each is one undoable step; what it took is told through Told.
#include "designer/VideoCut.h"

#include <QWidget>

class ClipThumbnails;
class QTimer;
class CropPicture;
class QComboBox;
class DesignDocument;
class QLabel;
class QPushButton;
class QToolButton;
class TrimStrip;

class TrimBar : public QWidget {
    Q_OBJECT
public:
    explicit TrimBar(DesignDocument* document, QWidget* parent = nullptr);

    TrimStrip* Strip;
    QLabel* Times;       // the trim the handles stand at, m:ss.ff
    QPushButton* Apply;  // takes the frames within the handles
    QPushButton* FindLoop;
    QToolButton* OtherLoops; // the next best loops found, to take one of them instead
    QComboBox* Crop;     // in CropKinds' order
    CropPicture* CropShown; // the crop made, over the thumbnail at the trim's start
    ClipThumbnails* Thumbnails;

    static constexpr int ThumbnailCount = 16;

signals:
    void Told(const QString& message);

private:
    void Load();        // the document's clip and cut into the bar
    void ShowTimes();   // the handles' trim, and whether it is the one applied
    void Take(bool findLoop);
    void ChooseCrop(int index);
    void OfferLoops(const VideoCut& cut); // the other loops found into OtherLoops' menu
    void TakeLoop(const VideoCut& cut, int other);
    void ShowCrop();
    void TakeCount(); // the count last asked for, once no mouse button is held
    DesignDocument* Document;
    // A count asked of a clip's design waits for the mouse: a spin box's arrow that
    // missed its release while the frames were taken would go on stepping.
    int WantedFrames = 0;
    QTimer* CountWait;
    // The cut last loaded: the handles stay where they were moved while it stands.
    std::optional<VideoCut> Loaded;
};
