/*
 * Holds the steps that levels share: making generated items collectable by tap, building the
 * filled box for the result screen and reporting stages to analytics. PrepareLevelToStart comes
 * first, since it stores the table and target boxes that OnItemGenerated and BindTapToCollect read
 * whenever an item appears. For the result, GetBoxForCustomer creates a closed box, gives it a
 * generator and fills it, and keeps that generator so that FreezeFinalOrderItems can later reach
 * the items.
 */
#include "MiniGames/BaseLevel.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Analytics/AnalyticsHelper.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Generators/ItemsGeneratorSquareDistribution.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Item.h"
#include "Items/Tables/Table.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr Vector3 FinalOrderDistributionExtents{0.25f, 0.6f, 0.35f};
constexpr Vector3 FinalOrderGeneratorPosition{0, 1, 0};
constexpr int ResultBoxLidLayer = 9;
constexpr const char* StageInterstitialPlacement = "ad_interstitial_stage";

// Throws rather than returning null, so callers can use the reference without a check.
ItemsLibrary& Library() {
    ItemsLibrary* library = ItemsLibrary::Instance();
    if (!library)
        throw std::logic_error("the item catalogue is not loaded");
    return *library;
}
} // namespace

BaseLevel::BaseLevel() = default;

void BaseLevel::PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {
    // The table and boxes are stored before subscribing because the handler depends on both. Refs
    // that no longer lead to a generator are skipped.
    _table = &table;
    _targetBoxes.assign(targetBoxes.begin(), targetBoxes.end());
    for (const Ref<ItemsGenerator>& generator : table.GetItemsGenerators())
        if (ItemsGenerator* live = generator.Get())
            live->ItemGenerated.Add(this, &BaseLevel::OnItemGenerated);
}

void BaseLevel::LevelStarted() {
    TrackStart();
}

void BaseLevel::PrepareLevelToEnd() {
    _isLevelFinished = true;
    TrackComplete();
}

TargetBox& BaseLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) {
    BaseBox& made = Library().GetBoxFor(int(order.Setting()), &boxesRoot);
    // The catalogue hands out the general box type, but the result screen needs the lid and scale
    // of a target box, so any other kind is an error in the data and throws.
    auto* box = dynamic_cast<TargetBox*>(&made);
    if (!box)
        throw std::logic_error("the box of an order's kind is not a target box");
    box->GetTransform().SetLocalPosition(OrderFakeBoxPosition);
    box->InstantClose(LidPosition(), LidRotation());
    return *box;
}

std::vector<Ref<Item>> BaseLevel::DrawFinalOrderItems(std::span<const Ref<Item>> targetSamples, int count) {
    return Quib::Extensions::GetRandom(targetSamples, count, true);
}

Ref<ItemsGenerator> BaseLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                 std::span<const Ref<Item>> targetSamples,
                                                                 const PhysicsMaterial& samplesMaterial) {
    box.SetLidLayer(ResultBoxLidLayer);
    Ref<ItemsGenerator> generator = CreateFinalOrderGenerator(box, samplesMaterial);
    // The goods are chosen here, but nothing is generated until GetBoxForCustomer calls
    // GenerateItems.
    const std::vector<Ref<Item>> goods = DrawFinalOrderItems(targetSamples, FinalOrderItemsCount());
    generator->InitWith(goods, 0);
    return generator;
}

// Runs nothing and answers false twice, whatever the arguments.
std::pair<bool, bool> BaseLevel::RunNextStage(Table&, std::span<const Ref<TargetBox>>, const CustomersOrder&) {
    return {false, false};
}

// Swaps dragging for tapping: the drag module, if there is one, is destroyed, and the tap's
// condition accepts every item.
void BaseLevel::ReConfigureItemWithTap(Item& item) {
    if (DragWithinRoomModule* drag = item.TryGetModule<DragWithinRoomModule>())
        Destroy(*drag);
    SimpleTapModule& tap = item.GetRequiredModule<SimpleTapModule>();
    tap.SetAcceptDragAttempt(true);
    tap.Statement = [](Item&) { return true; };
    BindTapToCollect(item, tap);
}

// The first box that wants the item gets it: if box A wants apples and box B apples and pears,
// every apple goes to A and pears go to B. An item that no box wants is still given the collect
// action, but with an empty container.
void BaseLevel::BindTapToCollect(Item& item, SimpleTapModule& tap) {
    Ref<TargetBox> container;
    for (const Ref<TargetBox>& box : _targetBoxes)
        if (box && std::ranges::any_of(box->TargetItems(),
                                       [&](const Ref<Item>& sample) { return Item::Comparer(sample, &item); })) {
            container = box;
            break;
        }
    ExtendedCollectAction& collect = item.GetRequiredModule<ExtendedCollectAction>();
    tap.SetAction(&collect);
    collect.BindContainer(container);
}

void BaseLevel::TrackStart() {
    AnalyticsHelper::TrackLevelStageStarted(TrackingName());
}

TargetBox& BaseLevel::GetBoxForCustomer(const CustomersOrder& order, Transform& boxesRoot,
                                        const PhysicsMaterial& samplesMaterial) {
    TargetBox& box = CreateBoxForResultScreen(boxesRoot, order);
    std::vector<Ref<Item>> samples;
    // An order without target items leaves the samples empty; the box and its generator are made
    // all the same.
    if (order.TargetItems())
        for (const CatalogueGood& good : *order.TargetItems())
            samples.push_back(good.As<Item>());
    _generator = PrepareFinalOrderContentGenerator(box, samples, samplesMaterial);
    if (ItemsGenerator* generator = _generator.Get())
        generator->GenerateItems();
    return box;
}

// Does nothing until GetBoxForCustomer has made a generator. Items destroyed since, or without a
// body, are passed over.
void BaseLevel::FreezeFinalOrderItems() {
    ItemsGenerator* generator = _generator.Get();
    if (!generator)
        return;
    for (const Ref<Item>& item : generator->Items())
        if (Item* live = item.Get())
            if (Rigidbody* body = live->GetRigidbody()) {
                // A kinematic body is no longer moved by gravity or impacts, and without
                // collisions the items cannot push one another or the box.
                body->SetKinematic(true);
                body->SetDetectCollisions(false);
            }
}

Ref<ItemsGenerator> BaseLevel::CreateFinalOrderGenerator(TargetBox& box, const PhysicsMaterial& samplesMaterial) {
    SceneObject& object = SceneObject::Create("Generator");
    Ref<ItemsGenerator> generator;
    if (DistributeFakeOrderItems()) {
        // The distribution is added first because the generator is given a pointer to it; both sit
        // on the same object.
        auto& distribution = object.AddComponent<ItemsGeneratorSquareDistribution>();
        distribution.SetDistributionExtents(FinalOrderDistributionExtents);
        generator = &object.AddComponent<ItemsGenerator>();
        generator->SetDistributionModule(&distribution);
    } else {
        generator = &object.AddComponent<ItemsGenerator>();
    }
    generator->SetInputColliderRad(0);
    object.GetTransform().SetParent(&box.GetTransform(), false);
    // Set after parenting, so the position counts from the box: one unit up along its own y axis.
    object.GetTransform().SetLocalPosition(FinalOrderGeneratorPosition);
    generator->SetParameters(0, 0, &object.GetTransform(), 0, box.CollectiblesScale(), samplesMaterial);
    return generator;
}

// Items stay as generated when the input type is Drag, when the table is gone or when the table
// does not allow taps.
void BaseLevel::OnItemGenerated(Item& item) {
    const Table* table = _table.Get();
    if (GameSettings::RequireInstance().GetInputModuleType() != InputModuleType::Drag && table &&
        table->IsTapInputAvailable())
        ReConfigureItemWithTap(item);
}

// The finished stage is reported before the advert and the new one only after it, so the advert's
// time falls in neither. The level's own callback runs before the new stage is reported.
void BaseLevel::RunNextStageInternal(const std::string& stageName, Callback<> interstitialCallback) {
    AnalyticsHelper::TrackLevelStageCompleted(false);
    // Built now and captured by value, since stageName is a reference that may be gone when the
    // advert ends. A tracking name "Sort" with stage "Pack" gives "Sort_Pack".
    const std::string stage = TrackingName() + "_" + stageName;
    ZorvTools::AdsHelper::ShowInterstitial(
        StageInterstitialPlacement, Callback<>(this, [interstitialCallback = std::move(interstitialCallback), stage] {
            interstitialCallback();
            AnalyticsHelper::TrackLevelStageStarted(stage);
        }));
}

// True marks the end of the level, where RunNextStageInternal passes false between stages.
void BaseLevel::TrackComplete() {
    AnalyticsHelper::TrackLevelStageCompleted(true);
}

void BaseLevel::TrackFail() {
    AnalyticsHelper::TrackLevelStageFailed();
}
