#pragma once
// Where a design's pictures are drawn: the tools (pen, eraser, straight line,
// fill; the width; felt-tip colours and any colour; the onion skin), the
// canvas with the picture shown large, the strip of all of them, and the keys:
// B pen, E eraser, L line, F fill, "." the next picture and "," the previous.
#include "designer/canvas/PicturePatch.h"

#include <QImage>
#include <QList>
#include <QWidget>

class DrawingCanvas;
class PictureStrip;
class QActionGroup;
class QLabel;
class QSpinBox;
class QCheckBox;

class DrawingPane : public QWidget {
    Q_OBJECT
public:
    explicit DrawingPane(QWidget* parent = nullptr);

    // The design's pictures, after every change of the design.
    void SetPictures(const QList<QImage>& pictures);
    DrawingCanvas* Canvas() const { return Sheet; }
    PictureStrip* Strip() const { return Pictures; }
    QSpinBox* PenWidth() const { return Width; }
    QSpinBox* OnionBefore() const { return Before; }
    QSpinBox* OnionAfter() const { return After; }
    QCheckBox* OnionOn() const { return Onion; }

signals:
    void Drawn(const PicturePatch& patch);
    void Stroking(int picture, const QImage& soFar);
    void AddAsked(int after, bool copy);
    void DeleteAsked(int index);
    void MoveAsked(int index, int by);

private:
    QWidget* MakeTools();
    QWidget* MakePalette();
    void AddKey(const QKeySequence& key, const std::function<void()>& run);
    void UpdateOnion();
    void ShowWhere(int index);

    DrawingCanvas* Sheet;
    PictureStrip* Pictures;
    QActionGroup* Tools = nullptr;
    QSpinBox* Width = nullptr;
    QCheckBox* Onion = nullptr;
    QSpinBox* Before = nullptr;
    QSpinBox* After = nullptr;
    QLabel* Where;
    int PictureWidth = 0; // the width the pen's default was set for
};
