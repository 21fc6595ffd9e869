#pragma once

#include "Host/ApplicationHost/AppHostLayer.h"

#include <vector>

namespace Pallix::ApplicationHost {

/// The distinct layers that have actions, given from the highest number down.
class AppHostLayersCollection {
public:
    /// A layer already present is ignored.
    void Add(AppHostLayer layer);
    void Sort();
    /// Sorted first.
    const std::vector<AppHostLayer>& Layers();
    void Clear();

private:
    std::vector<AppHostLayer> _layers;
    bool _sorted = true;
};

} // namespace Pallix::ApplicationHost
