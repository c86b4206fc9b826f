/*
 * Resolves colours to Qt's, converts font sizes between points and pixels, and keeps the pen
 * position in step with drawn lines.
 */
#include "platform/Graphics.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

QColor ColorToQColor(TColor color)
{
    if (color & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (color) {
        case clBtnFace:
            return palette.color(QPalette::Button);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        default:
            return Qt::black;
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int TFont::Height() const
{
    return static_cast<int>(std::lround(Size * 96.0 / 72.0));
}

void TFont::SetHeight(int pixels)
{
    // Rounding to whole points can shift the height: 14 pixels give 10.5, stored as 11, which
    // reads back as 15.
    Size = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void TCanvas::LineTo(int x, int y)
{
    Line(PenX, PenY, x, y);
    PenX = x;
    PenY = y;
}
