#pragma once
// Which part of a long animation the disc is made from: its first and last
// frame in the animation's own numbers, counted from 1 as --range counts them,
// each with the frame it shows beside it. Each change is one undoable step of
// the document; a range the disc cannot take is refused with the reason beside it.
#include <QWidget>

class DesignDocument;
class QLabel;
class QSpinBox;

class RangeControl : public QWidget {
    Q_OBJECT
public:
    explicit RangeControl(DesignDocument* document, QWidget* parent = nullptr);

    QSpinBox* First;
    QSpinBox* Last;
    QLabel* Problem;
    QLabel* FirstPicture; // the frame each end shows, small
    QLabel* LastPicture;

private:
    void Load();
    void Apply();
    void ShowFrame(QLabel* picture, int index, int number);
    DesignDocument* Document;
    bool Loading = false;
};
