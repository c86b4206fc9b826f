#pragma once
// What the empty window offers in place of the disc: the ways to start (open
// an animation, pictures, a video or a design; a blank disc to draw on; a
// scan of one drawn), and the files opened lately, each a button.
#include <QWidget>

class FileCommands;
class QPushButton;
class QVBoxLayout;

class StartPage : public QWidget {
    Q_OBJECT
public:
    StartPage(FileCommands* files, QWidget* parent = nullptr);

    QPushButton* Open;
    QPushButton* BlankDisc;
    QPushButton* Scan;
    QList<QPushButton*> Recent() const; // one a recent file, newest first

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListRecent();
    FileCommands* Files;
    QWidget* RecentList;
    QVBoxLayout* RecentRows;
};
