/*
 * Dresses a customer from a packed number and drives its animator through walking, ordering,
 * reacting and carrying the order off. Requests set animator parameters and store a callback; the
 * event senders on the animator's states later call the On... methods, which run that callback
 * once. The look, the weak flag and the target setting are kept here as well. TakeOrderAndGo has
 * to come before GrabContainer, which uses the setting it stores to find the anchor.
 */
#include "Customers/CustomerController.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"
#include "Customers/HandedContainersAnchors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/Components/Vfx.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "MetaGame/NavMeshCharacterAgent.h"
#include "Utilities/Random.h"

#include <algorithm>

REGISTER_COMPONENT(CustomerController, Component);

namespace {

namespace Parameters = CustomerAnimatorParameters;

constexpr float GrabBounceMinScale = 0.001f;
constexpr float GrabBounceMaxScale = 1.1f;
constexpr float GrabBounceSeconds = 0.6f;
constexpr float GrabBounceInPart = 0.5f;
constexpr float GrabFxRise = 0.5f; ///< world units above the container

/// The index held by the look field at position, clamped to a list of count entries.
int FieldIndex(int64_t data, int position, size_t count) {
    // A field holding 6 with a count of 4 gives 3. A count of 0 would give -1, so callers check
    // for an empty list first.
    int64_t index = (data >> position) & CustomerController::LookVariantsMask;
    return int(std::min<int64_t>(index, int64_t(count) - 1));
}

// Null entries are skipped but still take up an index, so choosing one hides all the other parts.
void ShowOnly(const std::vector<Ref<SceneObject>>& parts, int shown) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (SceneObject* part = parts[i].Get())
            part->SetActive(int(i) == shown);
}

// Gives all parts one material: the first part that has one gets the texture, and the parts after
// it share that material. Null parts are skipped, and a part without a material leaves the search
// open for the next.
void Dress(const std::vector<Ref<Drawable>>& parts, const Ref<Texture>& texture) {
    Material* material = nullptr;
    for (const Ref<Drawable>& part : parts) {
        Drawable* drawable = part.Get();
        if (!drawable)
            continue;
        if (!material) {
            material = drawable->GetMaterial(0);
            if (material)
                material->SetMainTexture(texture);
        } else {
            drawable->SetSharedMaterial(material);
        }
    }
}

} // namespace

void CustomerController::Describe(Fields<CustomerController>& fields) {
    fields.Add("_customerType", &CustomerController::_customerType);
    fields.Add("_animator", &CustomerController::_animator);
    fields.Add("_grabContainerFx", &CustomerController::_grabContainerFx);
    fields.Add("_transformationFx", &CustomerController::_transformationFx);
    fields.Add("_idleVariations", &CustomerController::_idleVariations);
    fields.Add("_orderVariations", &CustomerController::_orderVariations);
    fields.Add("_reactionVariations", &CustomerController::_reactionVariations);
    fields.Add("_negativeReactionVariations", &CustomerController::_negativeReactionVariations);
    fields.Add("_leftHandBone", &CustomerController::_leftHandBone);
    fields.Add("_containerAnchors", &CustomerController::_containerAnchors);
    fields.Add("_eyeBrows", &CustomerController::_eyeBrows);
    fields.Add("_noses", &CustomerController::_noses);
    fields.Add("_hairs", &CustomerController::_hairs);
    fields.Add("_beards", &CustomerController::_beards);
    fields.Add("_eyeGlasses", &CustomerController::_eyeGlasses);
    fields.Add("_skinParts", &CustomerController::_skinParts);
    fields.Add("_skins", &CustomerController::_skins);
    fields.Add("_bottomClothesParts", &CustomerController::_bottomClothesParts);
    fields.Add("_bottomClothes", &CustomerController::_bottomClothes);
    fields.Add("_topClothesParts", &CustomerController::_topClothesParts);
    fields.Add("_topClothes", &CustomerController::_topClothes);
    fields.Add("_characterAgent", &CustomerController::_characterAgent);
    fields.Add("_agentSpeed", &CustomerController::_agentSpeed);
    fields.Add("_agentRadius", &CustomerController::_agentRadius);
    fields.Add("_agentHeight", &CustomerController::_agentHeight);
    fields.Hidden("_lookData", &CustomerController::_lookData);
    fields.Hidden("_isWeak", &CustomerController::_isWeak);
    fields.Hidden("_isRenderingEnabled", &CustomerController::_isRenderingEnabled);
    fields.Hidden("_targetSetting", &CustomerController::_targetSetting);
}

void CustomerController::OnCreate() {
    // The limits go in before Play, because the state selectors read them when a state is entered
    // and would otherwise draw from whatever the parameters held.
    _animator->SetInteger(Parameters::IdleVariations, _idleVariations);
    _animator->SetInteger(Parameters::OrderVariations, _orderVariations);
    _animator->SetInteger(Parameters::ReactionVariations, _reactionVariations);
    _animator->SetInteger(Parameters::NegativeReactionVariations, _negativeReactionVariations);
    _animator->Play(Parameters::Idle1State);
}

NavMeshCharacterAgent* CustomerController::CharacterAgent() const {
    return _characterAgent.Get();
}

void CustomerController::SetCharacterAgent(NavMeshCharacterAgent* agent) {
    _characterAgent = agent;
}

Transform& CustomerController::Model() const {
    return _animator->GetTransform();
}

void CustomerController::SetIsWeak(bool weak) {
    _isWeak = weak;
    // The idle and order selectors read this only on entry, so the variant they chose stays until
    // a state is entered again.
    _animator->SetBool(Parameters::Weak, weak);
}

void CustomerController::SetIsRenderingEnabled(bool enabled) {
    if (enabled == _isRenderingEnabled)
        return;
    _isRenderingEnabled = enabled;
    // Only the skin and clothes drawables are switched; the lists of brows, noses, hairs and
    // beards are left alone.
    for (const auto* parts : {&_skinParts, &_topClothesParts, &_bottomClothesParts})
        for (const Ref<Drawable>& part : *parts)
            if (Drawable* drawable = part.Get())
                drawable->SetEnabled(enabled);
}

// Look -------------------------------------------------------------------------------------------------------------

void CustomerController::RandomizeLook() {
    // The 0 is a placeholder, since a random look never reads the data.
    ApplyLook(0, true);
}

void CustomerController::SetLook(int64_t data) {
    // The value -1 is reserved to ask for a random look and is never unpacked as fields.
    if (data == -1) {
        RandomizeLook();
        return;
    }
    ApplyLook(data, false);
}

// Packs or unpacks the look. Bit 0 is the glasses; from bit 1 follow seven fields, each
// LookDataSegment bits apart: brows, nose, hair, beard, skin, top and bottom clothes. Skin
// therefore starts at bit 1 + 4 * LookDataSegment. Changing this order would change what stored
// numbers look like.
void CustomerController::ApplyLook(int64_t data, bool randomize) {
    int64_t chosen = 0;
    int position = 0;
    if (SceneObject* glasses = _eyeGlasses.Get()) {
        bool shown = randomize ? Quib::Random::FlipCoin() : (data & 1) != 0;
        glasses->SetActive(shown);
        chosen |= shown ? 1 : 0;
    }
    position = 1;
    for (const auto* parts : {&_eyeBrows, &_noses, &_hairs, &_beards}) {
        if (!parts->empty()) {
            int index =
                randomize ? Random::Shared().Range(0, int(parts->size())) : FieldIndex(data, position, parts->size());
            ShowOnly(*parts, index);
            // The index has to fit within its segment, or its high bits would run into the next
            // field.
            chosen |= int64_t(index) << position;
        }
        // Moves on even when the list is empty, so the later fields keep their places on customers
        // that lack a part.
        position += LookDataSegment;
    }
    const std::pair<const std::vector<Ref<Drawable>>*, const std::vector<Ref<Texture>>*> dressings[] = {
        {&_skinParts, &_skins}, {&_topClothesParts, &_topClothes}, {&_bottomClothesParts, &_bottomClothes}};
    for (const auto& [parts, textures] : dressings) {
        // Needs both something to dress and a texture to put on it; otherwise the field stays 0 in
        // a random look.
        if (!parts->empty() && !textures->empty()) {
            int index = randomize ? Random::Shared().Range(0, int(textures->size()))
                                  : FieldIndex(data, position, textures->size());
            Dress(*parts, (*textures)[index]);
            chosen |= int64_t(index) << position;
        }
        position += LookDataSegment;
    }
    // Given data is kept as it came, not as clamped: a field of 6 on a list of 4 shows entry 3 but
    // is still stored as 6.
    _lookData = randomize ? chosen : data;
}

// Animation --------------------------------------------------------------------------------------------------------

void CustomerController::ResetToIdle() {
    // Unlike Stay, this does not raise OnWalkEnded, so an order waiting for the walk to end goes
    // on waiting.
    _animator->SetBool(Parameters::Walk, false);
    _animator->SetTrigger(Parameters::IdleTrigger);
}

void CustomerController::Walk() {
    // Drops an idle request that has not been used yet, which could otherwise pull the customer
    // out of the walk.
    _animator->ResetTrigger(Parameters::IdleTrigger);
    _animator->SetBool(Parameters::Walk, true);
}

void CustomerController::Stay() {
    // Cleared before the event is raised, so a listener that calls MakeOrder finds the walk over
    // and starts the order at once.
    _animator->SetBool(Parameters::Walk, false);
    OnWalkEnded.Raise();
}

// Starts the order now, or puts it off until Stay raises OnWalkEnded if the customer is still
// walking.
void CustomerController::MakeOrder() {
    if (_animator->GetBool(Parameters::Walk))
        OnWalkEnded.Add(this, &CustomerController::StartOrderAfterWalk);
    else
        StartOrder();
}

void CustomerController::StartOrderAfterWalk() {
    // Unsubscribes first, so that the end of a later walk does not start this order again.
    OnWalkEnded.Remove(this, &CustomerController::StartOrderAfterWalk);
    StartOrder();
}

void CustomerController::StartOrder() {
    _animator->ResetTrigger(Parameters::IdleTrigger);
    _animator->SetTrigger(Parameters::OrderTrigger);
}

// The callback waits for OnReactionCallback. Happy and negative reactions share one slot, so a
// second request made before then replaces the first callback, which is never run.
void CustomerController::HappyReaction(Callback<> callback) {
    _animator->SetTrigger(Parameters::ReactionTrigger);
    _reactionCallback = std::move(callback);
}

void CustomerController::NegativeReaction(Callback<> callback) {
    _animator->SetTrigger(Parameters::NegativeReactionTrigger);
    _reactionCallback = std::move(callback);
}

void CustomerController::ElixirReaction(CustomerReactionType type, Callback<> callback) {
    // The type is set before the trigger because the reaction selector reads it on entering the
    // state. It stays set until OnElixirCallback puts it back to Common.
    _animator->SetInteger(Parameters::ReactionType, int(type));
    _animator->SetTrigger(Parameters::ReactionTrigger);
    _elixirCallback = std::move(callback);
}

// The callback runs at OnCarryFinish, not when the container is grabbed; the setting is kept for
// GrabContainer.
void CustomerController::TakeOrderAndGo(CustomersOrder::TargetSetting setting, Callback<> callback) {
    _animator->SetTrigger(Parameters::CompleteTrigger);
    _completeOrderCallback = std::move(callback);
    _targetSetting = setting;
}

void CustomerController::GrabContainer(Transform& container) {
    // The container takes its place relative to the anchor, and the zero local position below then
    // puts it exactly on it.
    container.SetParent(&_containerAnchors->GetAnchor(_targetSetting), false);
    container.SetLocalPosition(Vector3(0.0f));
    ZorvTools::Extensions::DOBounce(container, GrabBounceMinScale, GrabBounceMaxScale, GrabBounceSeconds,
                                    GrabBounceInPart);
    if (ZorvTools::Vfx* fx = _grabContainerFx.Get()) {
        // Uses the world position after the move to the anchor: a container at height 1.2 puts the
        // effect at 1.7.
        fx->GetTransform().SetPosition(container.Position() + Vector3(0.0f, GrabFxRise, 0.0f));
        fx->Play();
    }
}

void CustomerController::PlayTransformationFx() {
    _transformationFx->Play();
}

void CustomerController::PlayTransformationFx(Vector3 offset) {
    Transform& fx = _transformationFx->GetTransform();
    // The offset counts from where the effect is now, so the offsets of successive calls add up.
    fx.SetPosition(fx.Position() + offset);
    _transformationFx->Play();
}

// Makes a separate copy at the original's world pose. Nothing here plays it; that is left to the
// caller.
ZorvTools::Vfx* CustomerController::CloneTransformationFx() {
    ClonePlacement placement;
    placement.keepWorldPose = true;
    return &World::Current().Clone(*_transformationFx, placement);
}

// Callbacks of the animation -----------------------------------------------------------------------------------------

namespace {

/// Runs a stored callback once: it is emptied before it runs, so that a callback that stores a new one keeps it.
void RunOnce(Callback<>& stored) {
    Callback<> callback = std::move(stored);
    // Moving from the slot need not leave it empty, so it is cleared explicitly; clearing it after
    // the call would wipe out a callback stored meanwhile.
    stored = nullptr;
    callback();
}

} // namespace

void CustomerController::OnReactionCallback() {
    RunOnce(_reactionCallback);
}

void CustomerController::OnElixirCallback() {
    // Reset before the callback runs, so a callback that starts another elixir reaction keeps the
    // type it sets.
    _animator->SetInteger(Parameters::ReactionType, int(CustomerReactionType::Common));
    RunOnce(_elixirCallback);
}

void CustomerController::OnCarryFinish() {
    RunOnce(_completeOrderCallback);
}

void CustomerController::OnContainerAnimationComplete() {
    // Hangs the whole anchor set on the left hand with its world pose kept, so whatever is
    // attached beneath it follows the hand without a jump.
    _containerAnchors->GetTransform().SetParent(_leftHandBone.Get(), true);
}
