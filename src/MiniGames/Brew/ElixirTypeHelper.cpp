/*
 * Picks elixirs at random while avoiding those in the saved history. GetNextRandomElixir does not
 * record its pick, so MarkElixirShown has to be called for the history to advance.
 */
#include "MiniGames/Brew/ElixirTypeHelper.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Core/Fields.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>
#include <vector>

REGISTER_ENUM(ElixirType, {"Beauty", 0}, {"Love", 1}, {"Strength", 2}, {"Resurrection", 3}, {"Invisibility", 4},
              {"Growth", 5});

const std::array<ElixirType, 6>& ElixirTypeHelper::ElixirTypes() {
    static const std::array<ElixirType, 6> types{ElixirType::Beauty,       ElixirType::Love,
                                                 ElixirType::Strength,     ElixirType::Resurrection,
                                                 ElixirType::Invisibility, ElixirType::Growth};
    return types;
}

bool ElixirTypeHelper::IsElixirShown(ElixirType type) {
    const std::vector<ElixirType>& shown = GameSaveData::Instance().ShownElixirs();
    return std::ranges::find(shown, type) != shown.end();
}

ElixirType ElixirTypeHelper::GetNextRandomElixir() {
    std::vector<ElixirType> candidates;
    for (ElixirType type : ElixirTypes())
        if (!IsElixirShown(type))
            candidates.push_back(type);
    // MarkElixirShown leaves at most five entries, so this handles a saved list that already
    // covers all the elixirs: the history restarts and every elixir is open again.
    if (candidates.empty()) {
        GameSaveData::Instance().ShownElixirs().clear();
        candidates.assign(ElixirTypes().begin(), ElixirTypes().end());
    }
    return Quib::Extensions::GetRandom(candidates);
}

void ElixirTypeHelper::MarkElixirShown(ElixirType type) {
    std::vector<ElixirType>& shown = GameSaveData::Instance().ShownElixirs();
    shown.push_back(type);
    const size_t kept = ElixirTypes().size() / 2;
    // At six entries the oldest go and the last three stay, so the latest elixirs remain excluded
    // while at least three others can be drawn.
    if (shown.size() >= ElixirTypes().size())
        shown.erase(shown.begin(), shown.end() - std::ptrdiff_t(kept));
}
