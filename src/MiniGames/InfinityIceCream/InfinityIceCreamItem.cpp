/*
 * Chooses the look of an endless ice cream ball. RandomizeState draws a pair of owned flavours and
 * hands it to SetState, which shuffles their order, looks up the matching set textures and picks
 * one of four layer patterns.
 */
#include "MiniGames/InfinityIceCream/InfinityIceCreamItem.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/System/Log.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamAssets.h"
#include "Utilities/Extensions/ArrayExtensions.h"
#include "Utilities/Random.h"

#include <array>

REGISTER_COMPONENT(InfinityIceCreamItem, Component);

namespace {

// Ascending end bounds of the layers and the sample picture that shows them: {0.35, 0.75, 1} means
// layers over 0 to 0.35, 0.35 to 0.75 and 0.75 to 1.
struct LayerPattern {
    std::vector<float> bounds;
    int sample;
};

/// By layer count (2 or 3) and choice (0 or 1).
const std::array<std::array<LayerPattern, 2>, 2> Patterns{{
    {{{{0.5f, 1.0f}, 0}, {{0.6f, 1.0f}, 1}}},
    {{{{0.35f, 0.75f, 1.0f}, 2}, {{0.35f, 0.65f, 1.0f}, 3}}},
}};

} // namespace

void InfinityIceCreamItem::Describe(Fields<InfinityIceCreamItem>& fields) {
    fields.Add("IsItem", &InfinityIceCreamItem::_isItem);
}

void InfinityIceCreamItem::SetState(const InfinityIceCreamColors& colors) {
    _colors = colors;
    // Only the layer order is shuffled; _colors keeps the pair as given, so comparing pairs still
    // works.
    bool inOrder = Quib::Random::Range01() < 0.5f;
    _first = inOrder ? colors.Scoop1() : colors.Scoop2();
    _second = inOrder ? colors.Scoop2() : colors.Scoop1();
    // Looked up after the shuffle so that each set texture belongs to the flavour of the same
    // layer; a flavour without a record gives an empty one.
    const InfinityIceCreamAssets& assets = IItemsCatalogue::Current().GetInfinityIceCreamAssets();
    _firstSet = assets.GetTextureForSet(_first);
    _secondSet = assets.GetTextureForSet(_second);

    _lenght = Random::Shared().Range(2, 4);
    // The upper bound of Range is exclusive. A layer count of 3 with choice 1 reads
    // Patterns[1][1], the bounds 0.35, 0.65, 1 and sample 3.
    const LayerPattern& pattern = Patterns[size_t(_lenght - 2)][size_t(Random::Shared().Range(0, 2))];
    _currentSample = pattern.sample;
    _array = pattern.bounds;
    // Padded to a fixed size, so {0.6, 1} is followed by 13 zeros; _lenght tells how many entries
    // count.
    _array.resize(PatternSize, 0.0f);
}

void InfinityIceCreamItem::RandomizeState() {
    std::vector<InfinityIceCreamColors> available =
        IItemsCatalogue::Current().GetInfinityIceCreamAssets().GetAvailableColors();
    // Leaving here keeps the random pick from being made on an empty list.
    if (available.empty()) {
        Log::Warning("[InfinityIceCreamItem] No pair of owned flavours to choose from; the ball keeps its flavours.");
        return;
    }
    SetState(Quib::Extensions::GetRandom(available));
}
