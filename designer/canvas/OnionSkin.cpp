/*
 * Walks outwards from the current picture, collecting neighbours on both sides, then sorts them
 * faintest first.
 */
#include "designer/canvas/OnionSkin.h"

#include <algorithm>

namespace {

double Faintness(int distance)
{
    return 0.45 / distance; // the one next to it clear enough to trace, the third barely there
}

} // namespace

QList<OnionLayer> OnionLayers(int count, int current, const OnionSkin& skin)
{
    QList<OnionLayer> layers;
    if (!skin.on || count < 2 || current < 0 || current >= count)
        return layers;
    QList<int> shown{current};
    auto add = [&](int distance, bool ahead) {
        // C++ keeps the sign in a remainder, hence the added count: two back from picture 1 of 5
        // is -1, which becomes 4.
        const int picture = ((current + (ahead ? distance : -distance)) % count + count) % count;
        // In a short loop both directions can reach the same picture; the first and nearest find
        // keeps it.
        if (shown.contains(picture))
            return;
        shown << picture;
        layers << OnionLayer{picture, Faintness(distance), ahead};
    };
    const int before = std::clamp(skin.before, 0, MaxOnionPictures), after = std::clamp(skin.after, 0, MaxOnionPictures);
    for (int d = 1; d <= std::max(before, after); ++d) {
        if (d <= before)
            add(d, false);
        if (d <= after)
            add(d, true);
    }
    if (current == count - 1)
        add(1, true); // the first, after the last: the loop closes
    std::stable_sort(layers.begin(), layers.end(),
                     [](const OnionLayer& a, const OnionLayer& b) { return a.opacity < b.opacity; });
    return layers;
}
