#pragma once
// From two of turns per second, pictures per second and slits, the third:
// pictures a second = slits x turns a second. Presets for record players
// (33 1/3, 45, 78 rpm) and camera frame rates (24, 25, 30, 60 fps), for
// people who film their disc.
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

class TimingHelper : public QWidget {
    Q_OBJECT
public:
    explicit TimingHelper(QWidget* parent = nullptr);

    QComboBox* Solve;           // which of the three is worked out
    QDoubleSpinBox* Turns;      // turns a second
    QDoubleSpinBox* Pictures;   // pictures a second
    QDoubleSpinBox* Slits;
    QComboBox* Speeds;          // record-player presets
    QComboBox* Cameras;         // camera presets
    QPushButton* UseSlits;      // hands the slit count to the design

    void SetSlits(int slits);

signals:
    void SlitsChosen(int slits);
    void TurnsChosen(double turnsPerSecond);

private:
    void Recalculate();
    bool Busy = false;
};
