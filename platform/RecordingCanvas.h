#pragma once
// A canvas that draws nothing and writes down every drawing call with the pen
// and brush colours in force, so tests can compare exact call sequences.
#include "platform/Graphics.h"

#include <string>
#include <vector>

class TRecordingCanvas : public TCanvas {
public:
    // Each entry reads like "Ellipse(80,0,560,480) pen=000000 brush=FFFFFF".
    std::vector<std::string> Calls;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const String& text) override;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    void Record(const char* name, int a, int b, int c, int d);
};
