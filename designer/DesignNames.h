#pragma once
// What files made from a design are called, and where they go: beside the
// design file, or beside the animation, pictures or folder it was imported from.
#include <QString>
#include <QStringList>

// "ball" for ball.tessaline, ball.gif or a folder named ball; "frames" for
// pictures picked together in a folder named frames; empty with neither.
QString DesignName(const QString& designFile, const QStringList& sources);

// The suggested file: the name with `ending` appended ("ball" + ".pdf",
// "ball" + "-view.gif"), in the folder of the design file or of its sources.
QString SuggestedPath(const QString& designFile, const QStringList& sources, const QString& ending);

// The file a save dialog really writes: `path` as typed when it ends in one of
// `suffixes` (the dialog's formats, lower case, no dot), else `path` with
// `chosen` appended, so "walk.gif" saved as a design is "walk.gif.tessaline"
// and a picture is never replaced by a file of another kind.
QString WithFormatSuffix(const QString& path, const QStringList& suffixes, const QString& chosen);
