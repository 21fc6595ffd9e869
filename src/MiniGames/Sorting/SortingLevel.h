#pragma once

#include "Data/ItemCategory.h"
#include "Engine/Core/Fields.h"
#include "MiniGames/FoodLevel.h"

#include <cstdint>

class Announcer;

/// The sorting level: goods of two to four kinds pour over one table, and the player carries bunches of one kind
/// with the magnet to the box that wants it. The spoiled variant sorts a good from its spoiled twin, and insects
/// crawl into the spoiled box once it is full.
class SortingLevel : public FoodLevel {
public:
    /// Height of the drag plane, in world units.
    static constexpr float DragPlaneDistance = 9;
    /// Text key of the first-time instruction.
    static constexpr const char* TutorialAnnounceText = "hold_to_grab";
    /// Seconds after the start before the first-time instruction shows.
    static constexpr float TutorialAnnounceDelay = 0.6f;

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

    /// Whether this is the player's first sorting level.
    static bool IsTutorialSession();

    /// "sorting_spoiled" or "sorting_basic"; the variant is known once the level has started.
    std::string TrackingName() const override;
    /// The finger carries the magnet on a plane above the goods.
    void PrepareInput() override;
    /// Shows the first-time instruction until the first drag.
    void StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// Counts the sorting level in the saved progress.
    void PrepareLevelToEnd() override;
    /// Leaves out the samples that the catalogue does not hold.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;

    bool IsSpoiledSorting() const { return _isSpoiledSorting; }

private:
    void HideAnnouncer();

    Ref<Announcer> _announcer;
    bool _isSpoiledSorting = false;
};
