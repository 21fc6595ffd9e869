#pragma once

#include "Customers/CustomerReactionType.h"
#include "Data/CustomerType.h"
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MetaGame/INavMeshCharacter.h"

#include <cstdint>
#include <vector>

class Animator;
class Drawable;
class HandedContainersAnchors;
class Texture;
namespace ZorvTools {
class Vfx;
}

/// One customer character: at the counter, behind the shop window or on the map. It owns the character's look (which
/// face parts show and which textures the skin and clothes wear, packed into one saved value), drives the animator
/// through its parameters and triggers, puts the finished order into the hand, and calls the level flow back once
/// when an animation reaches a marked moment. Each stored callback runs at most once; a new one replaces one not
/// yet run.
///
/// The look value holds, from bit 0: whether the glasses show, then 4 bits each for the index of the brows, nose,
/// hair, beard, skin texture, top clothes texture and bottom clothes texture. -1 means no look has been chosen.
class CustomerController : public Component, public Quillory::MetaGame::INavMeshCharacter {
public:
    static constexpr int LookDataSegment = 4; ///< bits per look field
    static constexpr int64_t LookVariantsMask = 15;

    static void Describe(Fields<CustomerController>& fields);

    /// Raised by Stay.
    Event<> OnWalkEnded;

    CustomerType GetCustomerType() const { return _customerType; }
    int64_t LookData() const { return _lookData; }
    bool IsWeak() const { return _isWeak; }
    /// Also sets the animator's "Weak" flag.
    void SetIsWeak(bool weak);
    bool IsRenderingEnabled() const { return _isRenderingEnabled; }
    /// Switches every skin and clothes renderer.
    void SetIsRenderingEnabled(bool enabled);
    /// The animator's transform.
    Transform& Model() const;
    Animator* GetAnimator() const { return _animator.Get(); }

    SceneObject& CharacterObject() override { return Owner(); }
    Rigidbody* CharacterBody() const override { return nullptr; }
    NavMeshCharacterAgent* CharacterAgent() const override;
    void SetCharacterAgent(NavMeshCharacterAgent* agent) override;
    float AgentSpeed() const override { return _agentSpeed; }
    float AgentRadius() const override { return _agentRadius; }
    float AgentHeight() const override { return _agentHeight; }

    /// Chooses a new random look and shows it.
    void RandomizeLook();
    /// Shows a saved look; -1 chooses a random one instead. Indices beyond a list show its last entry, but the
    /// value is kept as given.
    void SetLook(int64_t data);

    void ResetToIdle();
    void Walk() override;
    /// Ends the walk and raises OnWalkEnded.
    void Stay() override;
    /// Starts the order animation, at once or, while walking, when the walk ends.
    void MakeOrder();
    void HappyReaction(Callback<> callback);
    void NegativeReaction(Callback<> callback);
    /// The reaction to a drunk elixir; the callback is kept apart from the reaction callback.
    void ElixirReaction(CustomerReactionType type, Callback<> callback);
    /// Takes the finished order and carries it away; the setting picks the hand anchor of GrabContainer.
    void TakeOrderAndGo(CustomersOrder::TargetSetting setting, Callback<> callback);
    /// Puts the container into the hand anchor of the current target setting, bounces it in and plays the grab
    /// effect above it.
    void GrabContainer(Transform& container);

    void PlayTransformationFx();
    /// Moves the effect by offset in world space, then plays it.
    void PlayTransformationFx(Vector3 offset);
    /// A copy of the transformation effect at its world position, with no parent; the caller destroys it.
    ZorvTools::Vfx* CloneTransformationFx();

    void OnReactionCallback();
    /// Sets the reaction type back to common first.
    void OnElixirCallback();
    void OnCarryFinish();
    /// From now on the carried order follows the hand.
    void OnContainerAnimationComplete();

protected:
    void OnCreate() override;

private:
    void StartOrder();
    void StartOrderAfterWalk();
    void ApplyLook(int64_t data, bool randomize);

    CustomerType _customerType = CustomerType::Boy;
    Ref<Animator> _animator;
    Ref<ZorvTools::Vfx> _grabContainerFx;
    Ref<ZorvTools::Vfx> _transformationFx;
    int32_t _idleVariations = 1;
    int32_t _orderVariations = 1;
    int32_t _reactionVariations = 1;
    int32_t _negativeReactionVariations = 1;
    Ref<Transform> _leftHandBone;
    Ref<HandedContainersAnchors> _containerAnchors;
    std::vector<Ref<SceneObject>> _eyeBrows;
    std::vector<Ref<SceneObject>> _noses;
    std::vector<Ref<SceneObject>> _hairs;
    std::vector<Ref<SceneObject>> _beards;
    Ref<SceneObject> _eyeGlasses;
    std::vector<Ref<Drawable>> _skinParts;
    std::vector<Ref<Texture>> _skins;
    std::vector<Ref<Drawable>> _bottomClothesParts;
    std::vector<Ref<Texture>> _bottomClothes;
    std::vector<Ref<Drawable>> _topClothesParts;
    std::vector<Ref<Texture>> _topClothes;
    Ref<NavMeshCharacterAgent> _characterAgent;
    float _agentSpeed = 0.7f; ///< world units a second
    float _agentRadius = 1.0f;
    float _agentHeight = 6.0f;

    CustomersOrder::TargetSetting _targetSetting = CustomersOrder::TargetSetting::BaseBoxes;
    Callback<> _reactionCallback;
    Callback<> _elixirCallback;
    Callback<> _completeOrderCallback;
    bool _isWeak = false;
    bool _isRenderingEnabled = true;
    int64_t _lookData = -1;
};
