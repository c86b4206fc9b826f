#pragma once
// A canvas that writes a one-page PDF of vector drawing calls, its page exactly
// the surface's physical size (Qt's PDF writer rounds pages to whole points).
#include "platform/Graphics.h"

#include <QByteArray>

class TPdfCanvas : public TCanvas {
public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const String& text) override;

    // The whole file for a surface of w x h units shown at `dpi` units per inch.
    QByteArray Document(int w, int h, int dpi, const QString& title) const;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    void SetColours(bool filled);
    QByteArray Content;
};

// A PDF page side is 3 to 14,400 points (1/24 to 200 inches).
constexpr double MinPdfPagePoints = 3;
constexpr double MaxPdfPagePoints = 14400;
