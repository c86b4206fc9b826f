#pragma once
// The timing helper's turntable part: a record player's speed, the camera's
// (or strobe's) rate and the shutter give the picture count N = 60 F / rpm;
// "Make a turntable disc" puts them on the design with no slits and a
// spindle hole, the frames resampled to N, as one undoable step.
#include <QGroupBox>

class DesignDocument;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class TurntableSection : public QGroupBox {
    Q_OBJECT
public:
    explicit TurntableSection(DesignDocument* document, QWidget* parent = nullptr);

    QComboBox* Speed;
    QDoubleSpinBox* Rate;  // camera frames or strobe flashes a second
    QComboBox* Shutter;
    QLabel* Outcome;       // "54 pictures: the figure animates in place"
    QPushButton* Apply;
    QLabel* Problem;

    int PictureCount() const;

private:
    void ShowOutcome();
    void MakeTurntableDisc();
    DesignDocument* Document;
};
