#pragma once
// The settings in one place, a tab for each task: the object, its size, its
// slits and its timing together (so a disc's main settings, or a drum's, show
// at once); the turntable, the camera and the rings at the rim; the rings of
// pictures; the part of the animation. A tab that does not apply to the
// chosen object is not offered. Every setting's Alt letter reaches it from
// any tab (TabLetters). Each page scrolls only when the window is made
// smaller than its first size.
#include <QTabWidget>

class DesignDocument;
class RangeControl;
class SettingsPanel;
class TimingHelper;
class TurntableSection;

class SettingsTabs : public QTabWidget {
    Q_OBJECT
public:
    SettingsTabs(DesignDocument* document, QWidget* window, QWidget* parent = nullptr);

    enum Page { ObjectPage, TurntablePage, RingsPage, PartPage };

    SettingsPanel* Panel;
    TimingHelper* Timing;
    TurntableSection* Turntable;
    RangeControl* Range;

    // The width and height the tabs need to show every page whole.
    QSize WholeSize() const;

private:
    void Follow(); // offers the tabs that apply to the design's object
    DesignDocument* Document;
};
