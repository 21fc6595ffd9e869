/*
 * Draws variants that avoid an immediate repeat, both for its own state behaviour and for the
 * customer selectors that call the shared draw function.
 */
#include "Customers/AnimationStates/RandomAnimationStateSelector.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"

REGISTER_STATE_BEHAVIOUR(RandomAnimationStateSelector, StateBehaviour);

namespace {
// The limit lets the draw end even when minValue equals maxValue and each draw gives the same
// number.
constexpr int MostDraws = 4;
}

int DrawAnimationVariant(int minValue, int maxValue, int lastValue) {
    for (int draw = 0; draw < MostDraws; ++draw) {
        // Range leaves out its upper bound, so the added 1 keeps maxValue among the results.
        int value = Random::Shared().Range(minValue, maxValue + 1);
        if (value != lastValue)
            return value;
    }
    return lastValue;
}

void RandomAnimationStateSelector::Describe(Fields<RandomAnimationStateSelector>& fields) {
    fields.Add("ValueParameterName", &RandomAnimationStateSelector::ValueParameterName);
    fields.Add("MaxValueParameterName", &RandomAnimationStateSelector::MaxValueParameterName);
    fields.Add("MinValue", &RandomAnimationStateSelector::MinValue);
}

void RandomAnimationStateSelector::OnCreate(Animator&) {
    // The names are hashed once, so later changes to them have no effect.
    _valueParamHash = Animator::StringToHash(ValueParameterName);
    _maxValueParamHash = Animator::StringToHash(MaxValueParameterName);
}

void RandomAnimationStateSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    _lastValue = DrawAnimationVariant(MinValue, animator.GetInteger(_maxValueParamHash), _lastValue);
    animator.SetInteger(_valueParamHash, _lastValue);
}
