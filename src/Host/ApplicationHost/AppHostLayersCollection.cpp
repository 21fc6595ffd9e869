/*
 * Keeps distinct layers and sorts them when they are read after a change.
 */
#include "Host/ApplicationHost/AppHostLayersCollection.h"

#include <algorithm>

namespace Pallix::ApplicationHost {

void AppHostLayersCollection::Add(AppHostLayer layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) != _layers.end())
        return;
    _layers.push_back(layer);
    _sorted = false;
}

// Adding 10, 1000, 50 gives 1000, 50, 10: 1000 moves ahead of 10, then 50 passes 10 and stops
// behind 1000.
void AppHostLayersCollection::Sort() {
    if (_sorted)
        return;
    // Few layers, mostly added in order: insertion sort.
    for (size_t i = 1; i < _layers.size(); ++i)
        for (size_t j = i; j > 0 && _layers[j - 1] < _layers[j]; --j)
            std::swap(_layers[j - 1], _layers[j]);
    _sorted = true;
}

const std::vector<AppHostLayer>& AppHostLayersCollection::Layers() {
    Sort();
    // The reference follows later changes, so the host's run copies the list.
    return _layers;
}

void AppHostLayersCollection::Clear() {
    _layers.clear();
    _sorted = true;
}

} // namespace Pallix::ApplicationHost
