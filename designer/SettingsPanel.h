#pragma once
// The disc's settings, lengths in millimetres. Every change goes to the
// document as one undoable step; a value the disc cannot take is refused at
// its control, with the reason shown under the panel, and nothing is applied.
#include <QWidget>

class DesignDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(DesignDocument* document, QWidget* parent = nullptr);

    // The controls, for tests and for focus order.
    QDoubleSpinBox* Diameter;
    QSpinBox* Frames;
    QSpinBox* Slits;
    QComboBox* SlitMotion;
    QDoubleSpinBox* SlitWidth;
    QDoubleSpinBox* SlitLength;
    QDoubleSpinBox* Hole;
    QDoubleSpinBox* TurnsPerSecond;
    QCheckBox* Mirror;
    QCheckBox* FrameNumbers;
    QCheckBox* GuideWeb;
    QLabel* Problem;

private:
    void Load();                          // the document's values into the controls
    void Apply(QWidget* control, const QString& what);
    void ShowProblem(QWidget* control, const QString& problem);
    DesignDocument* Document;
    bool Loading = false;
};
