#pragma once
// From two of turns a second, pictures a second and slits, the third:
// pictures a second = slits x turns a second. Presets for record players
// (33 1/3, 45, 78 rpm) and camera frame rates (24, 25, 30, 60 fps), for
// people who film their disc.
//
// It holds the window's one turns-a-second value. It follows the design: every
// change of the design (an edit, undo, another file) shows the design's slits
// and turns again. Figures tried here change nothing until "Use" applies the
// slits and the turns a second together, as one undoable step.
#include "disc/design/DiscDesign.h"

#include <QWidget>

class DesignDocument;
class NumberBox;
class QComboBox;
class QFormLayout;
class QLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class TimingHelper : public QWidget {
    Q_OBJECT
public:
    explicit TimingHelper(DesignDocument* document, QWidget* parent = nullptr);

    QComboBox* Solve;        // which of the three is worked out
    NumberBox* Turns;        // turns a second
    NumberBox* Pictures;     // pictures a second
    QSpinBox* Slits;         // whole slits, as a disc has them
    QLabel* SlitsExactly;    // the worked-out figure in words: "exactly 18.46"
    QComboBox* Speeds;       // record-player presets
    QComboBox* Cameras;      // camera presets
    QPushButton* UseSlits;   // the slits and turns a second onto the design
    QPushButton* UseSpeed;   // a drum's: its turns a second onto the design
    QPushButton* OwnSpeed;   // the turns a second that play the animation at its own speed
    QLabel* SpeedAgainst;    // "plays at 1.4 x the animation's own speed"; empty without timing
    QLabel* TurntableFigures; // a disc without slits: its pictures a turn, the camera's rate, the drift
    QLabel* Problem;         // why the design could not take them

private:
    void Load();
    void Edited(double& figure, double value);
    void Recalculate();
    void ShowFigures();
    void Use();
    void TakeOwnSpeed();
    void UseDrumSpeed();
    void ShowRowsFor(bool drum); // a drum has no slits to choose, nor a record player
    void ShowTurntableFigures();
    // What the figures tried here would make of the design's settings.
    DiscSettings TriedSettings() const;
    DesignDocument* Document;
    QFormLayout* Form;
    QLayout* SlitRow;
    // The exact figures; the boxes show them rounded.
    double TurnsValue = 1.5, PicturesValue = 18, SlitsValue = 12;
    bool Busy = false;
};
