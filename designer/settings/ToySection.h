#pragma once
// The toy a design makes from its frames, at the top of the settings: a
// disc, or a zoetrope's or praxinoscope's strips, with the drum's sizes. Each
// control writes only its own value, one undo step, through the one gate.
// The drum's rows show only for a drum (the disc's own rows are then hidden
// by the panel), and they take the letters of the disc's rows they stand in for.
#include <QWidget>

class DesignDocument;
class NumberBox;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;

class ToySection : public QWidget {
    Q_OBJECT
public:
    explicit ToySection(DesignDocument* document, QWidget* parent = nullptr);

    QComboBox* Choice;        // disc, zoetrope, praxinoscope
    NumberBox* Drum;        // inside diameter
    NumberBox* WallHeight;  // 0: automatic
    NumberBox* SlitHeight;  // 0: automatic; a zoetrope's only
    NumberBox* SlitWidth;   // 0: automatic; a zoetrope's only
    QCheckBox* Widen;       // a zoetrope's only
    QLabel* Facts;          // the strips' lengths and what is seen, in a line

signals:
    // A value refused, with why (empty when accepted), for the panel's problem line.
    void Refused(QWidget* control, const QString& problem);

private:
    void Load();
    void Change(QWidget* control, const QString& what);
    DesignDocument* Document;
    QWidget* DrumRows;        // shown for a drum
    QFormLayout* DrumForm;    // its rows, the slits' shown for a zoetrope only
    bool Loading = false;
};
