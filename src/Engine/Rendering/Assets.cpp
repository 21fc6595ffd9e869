/*
 * Owns run-time assets in one list for the run and finds them by address.
 */
#include "Engine/Rendering/Assets.h"

#include "Engine/Core/RunState.h"

#include <vector>

namespace {

RunStatic<std::vector<std::unique_ptr<Object>>> kept;

} // namespace

void Assets::Keep(std::unique_ptr<Object> asset) {
    if (asset)
        kept->push_back(std::move(asset));
}

void Assets::Release(const Object& asset) {
    auto& list = *kept;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &asset; });
    if (found == list.end())
        return;
    // Moved out first, so the asset is destroyed on return, after the list is whole again.
    std::unique_ptr<Object> doomed = std::move(*found);
    list.erase(found);
}

size_t Assets::Count() {
    return kept->size();
}
