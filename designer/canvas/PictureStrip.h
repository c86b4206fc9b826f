#pragma once
// The drawing's pictures in a row of thumbnails, to pick the one drawn and to
// add, duplicate, delete and move pictures. It only asks: the document makes
// each change, as one undo step, and hands the pictures back.
#include <QImage>
#include <QList>
#include <QWidget>

class QListWidget;
class QToolButton;

class PictureStrip : public QWidget {
    Q_OBJECT
public:
    explicit PictureStrip(QWidget* parent = nullptr);

    void SetPictures(const QList<QImage>& pictures);
    void Select(int index);
    QListWidget* Thumbnails() const { return List; }

signals:
    void Picked(int index);
    void AddAsked(int after, bool copy); // a blank picture, or a copy of `after`
    void DeleteAsked(int index);
    void MoveAsked(int index, int by);   // -1: earlier, +1: later

private:
    int Selected() const;
    void UpdateButtons();

    QListWidget* List;
    QToolButton *Add, *Duplicate, *Delete, *Earlier, *Later;
    QList<qint64> Shown; // each thumbnail's picture, to make again only those that changed
};
