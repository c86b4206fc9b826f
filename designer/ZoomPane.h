#pragma once
// The disc's pane, zoomed: at "fit" the picture fills the pane; zoomed in it
// is drawn larger and the pane scrolls over it.
#include <QScrollArea>

class ZoomPane : public QScrollArea {
    Q_OBJECT
public:
    explicit ZoomPane(QWidget* picture, QWidget* parent = nullptr);

    double Zoom() const { return Factor; } // 1: fits the pane
    void ZoomIn();
    void ZoomOut();
    void Fit();

signals:
    void Zoomed(double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetZoom(double factor);
    double Factor = 1;
};
