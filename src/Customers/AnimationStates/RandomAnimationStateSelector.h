#pragma once

#include "Engine/Animation/StateBehaviour.h"

#include <string>

/// A variant from minValue to maxValue, both included, drawn again up to three more times while it equals
/// lastValue; when every draw equals it, lastValue itself.
int DrawAnimationVariant(int minValue, int maxValue, int lastValue);

/// Writes a random variant into an int parameter each time its state is entered, from MinValue to the count held by
/// another int parameter, never the same variant twice running unless there is no other.
class RandomAnimationStateSelector : public StateBehaviour {
public:
    static void Describe(Fields<RandomAnimationStateSelector>& fields);

    void OnCreate(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    std::string ValueParameterName;
    std::string MaxValueParameterName;
    int MinValue = 1;

private:
    int _valueParamHash = 0;
    int _maxValueParamHash = 0;
    int _lastValue = -1;
};
