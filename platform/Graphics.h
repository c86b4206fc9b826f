#pragma once
// Colours, pen, brush, font and the drawing surface `TCanvas`.
//
// A canvas keeps its pen, brush and font as plain state that the drawing
// operations read when they run; subclasses decide where the drawing goes
// (a QPainter target, or a recording of the calls for tests).
#include "platform/SysUtils.h"

#include <QColor>
#include <cstdint>

// 0x00BBGGRR for plain RGB colours; system colours carry the high bit and are
// resolved through the application palette.
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindowText = 0x80000008;

QColor ColorToQColor(TColor color);

struct TPen {
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TFont {
    String Name = QStringLiteral("Arial");
    int Size = 12; // points, at the layout resolution of 96 pixels per inch
    TColor Color = clWindowText;

    // Character height in pixels, the other way of giving the size.
    int Height() const;
    void SetHeight(int pixels);
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Right and bottom bounds are exclusive, as for every shape here.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    void MoveTo(int x, int y) { PenX = x; PenY = y; }
    // Draws from the current position to (x, y), the end point itself not drawn.
    void LineTo(int x, int y);
    virtual void TextOut(int x, int y, const String& text) = 0;

    int PenPosX() const { return PenX; }
    int PenPosY() const { return PenY; }

protected:
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

private:
    int PenX = 0;
    int PenY = 0;
};
