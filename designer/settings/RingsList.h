#pragma once
// The disc's rings of pictures, outermost first: ring 1 is the design's own
// frames, each ring inside it an animation of its own, added from a file,
// removed, moved outward or inward, with its own frame count and picture
// height (0: an even share of the room left). Each row says how its figure
// moves against the disc's one set of slits (RingMotionText). Every change
// is one undo step, refused with the reason when the rings cannot lie on the
// disc. The window has no Alt letter left for these: Tab reaches them. A
// choice and a line a ring rather than a list: the dock may be only a few
// rows tall on a laptop, and a field reached by Tab must fit it.
#include <QGroupBox>

class DesignDocument;
class NumberBox;
class QLabel;
class QComboBox;
class QPushButton;
class QSpinBox;

class RingsList : public QGroupBox {
    Q_OBJECT
public:
    explicit RingsList(DesignDocument* document, QWidget* parent = nullptr);

    // A ring inside the others from an animation, pictures or a design file;
    // false after showing why it could not be read or placed.
    bool AddRingFrom(const QStringList& paths);

    QComboBox* Rings;  // the ring the fields and buttons below act on
    QLabel* Motions;   // every ring, a line each: its count and how its figure moves
    QPushButton* Add;
    QPushButton* Remove;
    QPushButton* Outward;
    QPushButton* Inward;
    QSpinBox* Frames;         // the chosen ring's
    NumberBox* PictureHeight; // the chosen ring's; 0: automatic
    QLabel* Problem;

private:
    void Load();
    void ChooseAndAdd();
    void Tell(const QString& problem);
    int Chosen() const; // 0: the design's own frames
    DesignDocument* Document;
    bool Loading = false;
};
