#pragma once
// Which part of a long animation the disc is made from: its first and last
// frame, counted from 1. Each change is one undoable step of the document;
// a range the disc cannot take is refused with the reason beside it.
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

private:
    void Load();
    void Apply();
    DesignDocument* Document;
    bool Loading = false;
};
