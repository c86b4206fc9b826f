#pragma once
// A canvas that draws through a QPainter onto any Qt paint device: an image,
// a printer page, an SVG or PDF generator.
#include "platform/Graphics.h"

#include <QPainter>
#include <functional>

class QPaintDevice;

class TPaintCanvas : public TCanvas {
public:
    TPaintCanvas() = default;
    ~TPaintCanvas() override;
    TPaintCanvas(const TPaintCanvas&) = delete;
    TPaintCanvas& operator=(const TPaintCanvas&) = delete;

    // Starts painting on `device`; for a printer this starts the job.
    // Returns false when the device refuses.
    bool Attach(QPaintDevice* device);
    // Ends painting; for a printer this sends the job. Returns false on failure.
    bool Detach();
    bool Attached() const { return Painter.isActive(); }

    // Called after every drawing operation, so a window can repaint.
    std::function<void()> OnChange;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const String& text) override;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPainter& Prepare(bool filled);
    void Changed();

    QPainter Painter;
    qreal DevicePixel = 1; // in the painter's units
};
