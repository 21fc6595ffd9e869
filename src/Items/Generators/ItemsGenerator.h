#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Component.h"
#include "Items/Item.h"

#include <optional>
#include <span>
#include <vector>

class ItemsGeneratorDistribution;
class Transform;

/// Puts a level's goods on its table: initialised with the goods an order wants and a number of wrong ones of the
/// same categories, it makes them from the catalogue's templates in timed waves and keeps what it made, so that the
/// table can destroy or forget the goods later. The table is set out within initial delay + (goods - 1) x
/// generation delay of the call, so designers keep both short on shipped tables.
class ItemsGenerator : public Component {
public:
    static void Describe(Fields<ItemsGenerator>& fields);

    /// The catalogue templates of the next wave; absent while not initialised.
    std::optional<std::vector<Ref<Item>>> ItemsToGenerate;
    /// The goods made so far, in creation order; absent until the first wave or AddGeneratedItem.
    std::optional<std::vector<Ref<Item>>> GeneratedItems;
    /// A new good has been made and set up.
    Event<Item&> ItemGenerated;

    bool IsInitialized() const { return _isInitialized; }
    bool ItemsViewVariantsEnabled() const { return _itemsViewVariantsEnabled; }
    void SetItemsViewVariantsEnabled(bool enabled) { _itemsViewVariantsEnabled = enabled; }
    /// World units; no touch sphere is added at 0 or less.
    float InputColliderRad() const { return _inputColliderRad; }
    void SetInputColliderRad(float radius) { _inputColliderRad = radius; }

    /// The wave's goods: every target in order, then trashCount goods drawn from the available goods of the
    /// targets' categories (the pool repeated whole while more are wanted than it holds). Hides the lid.
    virtual void InitWith(std::span<const Ref<Item>> targetItems, int trashCount);
    /// The good to offer for a candidate wrong good; empty drops the candidate.
    virtual Ref<Item> SelectAvailableTrashItem(Ref<Item> filteringItem) { return filteringItem; }
    /// Forgets the wave's goods and shows the lid; the goods already made stay listed.
    virtual void Deinit();
    /// Starts a wave of every good of ItemsToGenerate, in a new order when shuffling; callback runs after the last
    /// one. Does nothing, and never calls back, while not initialised.
    virtual void GenerateItems(Callback<> callback = {});
    /// Places, layers and scales a newly made good.
    virtual void SetupItemInstance(Item& item);

    /// Seconds for both delays; itemsScale at or below 0 keeps the template's scale.
    void SetParameters(float initialDelay, float generationDelay, Ref<Transform> generationRoot, int generationLayer,
                       float itemsScale, std::optional<PhysicsMaterial> itemsMaterial);
    void SetDistributionModule(Ref<ItemsGeneratorDistribution> module) { _generatorDistribution = module; }

    /// GeneratedItems, or nothing.
    std::span<const Ref<Item>> Items() const;
    bool IsItemsGenerated() const { return GeneratedItems && !GeneratedItems->empty(); }
    int GenerationLayer() const { return _generationLayer; }
    void SetGenerationLayer(int layer) { _generationLayer = layer; }
    Transform* GenerationRoot() const;

    /// Lists a good that a deriving generator made itself.
    void AddGeneratedItem(Item& item);
    /// Gives the good its touch sphere, then raises ItemGenerated.
    void CallItemGenerated(Item& item);
    void InvokeItemGenerated(Item& item) { ItemGenerated.Raise(item); }
    /// Stops the waves still running (their callbacks never run), destroys every listed good that still exists and
    /// empties the list, so nothing of this table reaches the next level.
    void DestroyAllItems();
    /// Destroys and unlists the collected goods.
    void DestroyCollectedItems();
    /// Unlists these goods (by object) without destroying them: they leave with the customer.
    void UnlinkItems(std::span<const Ref<Item>> items);
    void HideLid();
    void ShowLid();

protected:
    void OnCreate() override;

private:
    Routine Wave(Callback<> callback);
    void SetLidActive(bool active);

    Ref<Transform> _generationRoot;
    Ref<Transform> _lid;
    float _initialDelay = 1; ///< seconds
    float _generationDelay = 0.5f; ///< seconds between two goods
    int _generationLayer = 0;
    Vector3 _generateForce{0}; ///< impulse, newton seconds
    bool _isShuffleEnabled = true;
    bool _itemsViewVariantsEnabled = true;
    float _itemsScale = 1;
    float _inputColliderRad = 0.5f;
    std::optional<PhysicsMaterial> _itemsPhysicMaterial;
    /// How the goods find what they would pass through when knocked hard; Discrete leaves each good's own.
    CollisionMode _itemsCollisionMode = CollisionMode::Discrete;
    Ref<ItemsGeneratorDistribution> _generatorDistribution;
    bool _isInitialized = false;
    std::vector<RoutineHandle> _waves;
};
