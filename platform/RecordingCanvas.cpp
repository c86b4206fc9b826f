/*
 * Appends one line of text to Calls for each drawing call, in call order; shapes and lines share
 * Record, which adds the colours.
 */
#include "platform/RecordingCanvas.h"

#include <cstdio>

void TRecordingCanvas::Record(const char* name, int a, int b, int c, int d)
{
    // Four ints of up to 11 characters and two eight-digit colours still fit.
    char line[128];
    std::snprintf(line, sizeof line, "%s(%d,%d,%d,%d) pen=%06X brush=%06X", name, a, b, c, d,
                  static_cast<unsigned>(Pen.Color), static_cast<unsigned>(Brush.Color));
    Calls.emplace_back(line);
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Record("Rectangle", x1, y1, x2, y2);
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Record("Ellipse", x1, y1, x2, y2);
}

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    Record("Line", x1, y1, x2, y2);
}

void TRecordingCanvas::TextOut(int x, int y, const String& text)
{
    // Text entries carry no colours: "TextOut(5,7) Hello".
    Calls.push_back("TextOut(" + std::to_string(x) + "," + std::to_string(y) + ") " +
                    text.toStdString());
}
