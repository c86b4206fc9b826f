/*
 * Gathers a disc's settings, frame count and picture shape in one record, and takes one bit of
 * capacity for each cell of the code's grid.
 */
#include "disc/SettingsCode.h"
#include "disc/RegistrationMarks.h"

int SettingsCodeCapacity()
{
    return CodeColumns * CodeRows;
}

PrintedDisc PrintedDiscOf(const DiscDesign& design)
{
    PrintedDisc disc{design.settings, design.FrameCount(), 1};
    // The first frame with pixels sets the aspect; without one it stays 1.
    for (const QImage& frame : design.frames)
        if (!frame.isNull() && frame.height() > 0) {
            disc.pictureAspect = double(frame.width()) / frame.height();
            break;
        }
    return disc;
}

QList<bool> SettingsCodeBits(const PrintedDisc&)
{
    return QList<bool>(SettingsCodeCapacity(), false); // filled in shortly
}

std::optional<PrintedDisc> ReadSettingsCode(const QList<bool>&)
{
    return std::nullopt;
}
