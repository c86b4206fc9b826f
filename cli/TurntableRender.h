#pragma once
// What tessaline-render says and writes for a record-player disc: the
// summary's words on what the camera shows (in place, or drifting), the
// strobe and sync rings, and the camera's film.
#include "cli/DiscOptions.h"

#include <QByteArray>
#include <QStringList>

// "no slits", "1 slit", "12 slits".
QString SlitsText(const DiscSettings& settings, int frames);

// The summary's turntable part ("; at 33 1/3 rpm filmed at 30 fps ..."),
// empty for a disc that is neither on a turntable nor filmed.
QString TurntableSummary(const DiscOptions& options, const DiscDesign& design);

// What a camera filming on a turntable at `rpm` sees of a ring of `frames`
// pictures: "the figure animates in place", "the figure walks round ...".
QString CameraFigureText(const DiscSettings& settings, int frames, double rpm);

// Why the outputs cannot be made as asked (a view through slits the disc
// does not have); empty when they can.
QString TurntableOutputProblem(const DiscOptions& options, const DiscDesign& design);

// Why the camera's film would destroy an input or another output; empty when it would not.
QString CameraClash(const DiscOptions& options, const QStringList& inputFiles);

QByteArray CameraFilmBytes(const DiscOptions& options, const DiscDesign& design);
