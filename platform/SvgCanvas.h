#pragma once
// A canvas that writes an SVG document: one element per drawing call, at
// exactly the coordinates given, so vector output keeps the integer geometry.
#include "platform/Graphics.h"

#include <QByteArray>

class TSvgCanvas : public TCanvas {
public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const String& text) override;

    // The whole document for a surface of w x h units shown at `dpi` units per inch.
    QByteArray Document(int w, int h, int dpi) const;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QString Paint(bool filled) const;
    QString Body;
};
