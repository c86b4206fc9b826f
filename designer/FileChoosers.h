#pragma once
// The window's save dialogs: each opens where the design or its animation is,
// with a suggested name, and adds the format's suffix to a name typed without
// one or with another kind's ("walk.gif" saved as a design) before it asks
// whether to replace an existing file, so the question is about the file that
// will really be written and no picture is replaced by a file of another kind.
#include <QString>

class QWidget;

// `filters` as QFileDialog takes them, each ending in "(*.ext)"; the suffix
// follows the chosen filter. Returns the file to write, or empty when cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters);

// A folder to open, starting in `start`; empty when cancelled.
QString ChooseFolder(QWidget* parent, const QString& title, const QString& start);

// Where the Open dialogs start: the folder the last design, picture or video
// was opened from, in this run or an earlier one, while it is still there;
// otherwise `fallback`.
QString OpenedFolder(const QString& fallback = QString());
void RememberOpenedFolder(const QString& openedPath);

// What the Open dialogs list: pictures and animations, and videos, as name patterns.
QString PicturePatterns();
QString VideoPatterns();
