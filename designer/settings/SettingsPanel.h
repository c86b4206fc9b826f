#pragma once
// The disc's settings, lengths in millimetres. A control writes only its own
// value into the design, as one undoable step, so the other values keep the
// precision they had. A value the disc cannot take is refused at its control,
// which keeps showing what was typed, with the reason under the panel; nothing
// is applied. With no design the panel says how to get one.
#include <QWidget>

class DesignDocument;
struct DiscSettings;
class NumberBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class RingSettings;
class RingsList;
class ToySection;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(DesignDocument* document, QWidget* parent = nullptr);

    // The controls, for tests and for focus order.
    ToySection* ToyRows;
    // A disc's rings, made here with the disc's rows and placed on tabs of their own (SettingsTabs).
    RingsList* PictureRings;
    RingSettings* RimRings;
    NumberBox* Diameter;
    QSpinBox* Frames;
    QSpinBox* Slits;
    QComboBox* SlitMotion;
    NumberBox* SlitWidth;
    NumberBox* SlitLength;
    NumberBox* Hole;
    QCheckBox* Mirror;
    QCheckBox* FrameNumbers;
    QCheckBox* GuideWeb;
    QLabel* Problem;
    QLabel* Invitation; // shown instead of the controls while there is no design

private:
    void Load(); // the document's values into the controls
    void Apply(QWidget* control, const QString& what);
    // The settings with this control's value written in, or the reason it cannot be.
    QString WithValueOf(QWidget* control, DiscSettings& settings) const;
    void ShowProblem(QWidget* control, const QString& problem);
    DesignDocument* Document;
    QWidget* Controls;
    QWidget* DiscRows; // the disc's own rows, hidden for a drum's strips
    bool Loading = false;
};
