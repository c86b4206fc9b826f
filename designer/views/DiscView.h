#pragma once
// The whole disc as it will print, scaled to fit and drawn at the screen's own
// pixels (a zoetrope's or praxinoscope's strips, row under row); with no
// design, a word on what to drop there.
#include "disc/design/DiscDesign.h"

#include <QImage>
#include <QWidget>

class DiscView : public QWidget {
    Q_OBJECT
public:
    explicit DiscView(QWidget* parent = nullptr);
    void SetDesign(const DiscDesign& design);
    // What is shown, at device pixels; empty with no design.
    QImage Picture() const { return Cache; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Redraw();
    DiscDesign Design;
    QImage Cache; // redrawn when the design or the size changes, not at every paint
};
