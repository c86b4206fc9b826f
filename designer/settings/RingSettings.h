#pragma once
// The settings panel's rings at the rim of a turntable disc: a strobe ring
// for 50 or 60 Hz mains light, and a sync ring of one mark per picture with
// its duty and phase. Each control writes only its own value, one undo step.
#include <QGroupBox>

class DesignDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

class RingSettings : public QGroupBox {
    Q_OBJECT
public:
    explicit RingSettings(DesignDocument* document, QWidget* parent = nullptr);

    QComboBox* Strobe;      // none, 50 Hz, 60 Hz
    QCheckBox* Sync;
    QDoubleSpinBox* Duty;   // % of a picture's angle
    QDoubleSpinBox* Phase;  // % of a picture's angle
    QLabel* Problem;

private:
    void Load();
    void Change(const QString& what);
    DesignDocument* Document;
    bool Loading = false;
};
