#pragma once
// The pictures shown faintly under the one being drawn, round the loop: the
// ones before it, fainter the further back, the ones after it if asked, and
// on the last picture the first as well, so that the loop closes. Only ever
// shown on the canvas: never part of a picture.
#include <QList>

struct OnionSkin {
    bool on = true;
    int before = 2; // pictures before the one drawn
    int after = 0;  // pictures after it
};

struct OnionLayer {
    int picture;     // index into the pictures
    double opacity;  // fainter the further from the one drawn
    bool ahead;      // after the one drawn (shown in another tint)
};

constexpr int MaxOnionPictures = 5;

// The layers to show under picture `current` of `count`, faintest first;
// none when off, and never the current picture itself.
QList<OnionLayer> OnionLayers(int count, int current, const OnionSkin& skin);
