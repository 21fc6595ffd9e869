#pragma once

#include "Data/ItemCategory.h"
#include "Engine/Core/Fields.h"

#include <cstdint>

/// The sorting mini-game: its table setups and the designer's rules for the first sorting levels.
class SortingLevel {
public:
    /// A setup of 2 to 4 is the number of kinds to sort.
    enum class SetupType : int32_t {
        Random = 0,
        Spoiled = 1, ///< a good and its spoiled version
        TwoBoxes = 2,
        ThreeBoxes = 3,
        FourBoxes = 4,
    };

    /// The setup of one early sorting level, and the goods' category when the setup is a plain sort.
    struct Rule {
        SetupType Setup = SetupType::Random;
        ItemCategory Category = ItemCategory::Fruits;

        bool IsBasicSortForced() const { return int32_t(Setup) > 1; }

        static void Describe(Fields<Rule>& fields) {
            fields.Remote("Setup", &Rule::Setup);
            fields.Remote("Category", &Rule::Category);
        }
    };
};
