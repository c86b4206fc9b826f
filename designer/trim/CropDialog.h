#pragma once
// Asks for a crop rectangle on a frame of the clip: drawn with the mouse on
// the frame, or typed as width, height and left and top edges in the clip's
// upright pixels; the two follow each other.
#include "designer/VideoCut.h"

#include <QDialog>
#include <optional>

class CropPicture;
class QSpinBox;

class CropDialog : public QDialog {
    Q_OBJECT
public:
    // `picture`: the clip's upright size; `frame` may be smaller. `current` is shown first.
    CropDialog(const QImage& frame, QSize picture, const QRect& current, QWidget* parent = nullptr);

    QRect Rectangle() const;

    CropPicture* Picture;
    QSpinBox* Width;
    QSpinBox* Height;
    QSpinBox* Left;
    QSpinBox* Top;

private:
    void Show(const QRect& rectangle); // into the boxes, without their signals
};

// A frame of `clip` (its `frame`, counted from 0) decoded off the window's
// thread, then the dialog over it; nullopt when cancelled or the frame cannot
// be read (which is said).
std::optional<QRect> AskCropRectangle(QWidget* parent, const VideoClip& clip, int frame, const QRect& current);
