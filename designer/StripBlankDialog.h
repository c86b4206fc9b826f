#pragma once
// New Blank Strip: which drum toy (zoetrope or praxinoscope), its drum and
// its picture count, for a strip blank to print, draw on and scan back; the
// pages it makes on the paper, or why it makes none, said as they change.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>

class StripBlankDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from `settings`' toy and drum (a zoetrope's when they are a disc's) and `frames`.
    StripBlankDialog(QWidget* parent, const DiscSettings& settings, int frames, Paper paper);

    DiscSettings Settings() const; // the toy and drum chosen, over the settings given
    int Frames() const;

    QComboBox* ToyBox;
    QSpinBox* DrumBox;   // the drum's inside diameter, whole mm
    QSpinBox* FramesBox;
    QLabel* Pages;       // what the choice makes on the paper
    QDialogButtonBox* Buttons;

private:
    void Update();

    DiscSettings Given;
    Paper OnPaper;
};

// The blank's pages as a PDF at `path`; false after showing why it could not be written.
bool ExportStripBlank(QWidget* parent, const QString& path, const DiscSettings& settings, int frames, Paper paper);
