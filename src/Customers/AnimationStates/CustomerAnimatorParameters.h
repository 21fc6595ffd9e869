/*
 * Gives the customer's controller and state selectors one shared set of hashes, so that both sides
 * address the same animator parameter. Each string must match the name in the animator exactly,
 * since only its hash is passed on.
 */
#pragma once

#include "Engine/Animation/Animator.h"

/// The hashes of the customer animator's parameters and states, computed once.
namespace CustomerAnimatorParameters {

// A state, not a parameter: the controller passes it to Play.
inline const int Idle1State = Animator::StringToHash("Idle 1");
// The selectors write the chosen variant here and read its upper limit from the matching
// Variations parameter.
inline const int Idle = Animator::StringToHash("Idle");
inline const int IdleVariations = Animator::StringToHash("IdleVariations");
inline const int Reaction = Animator::StringToHash("Reaction");
inline const int ReactionVariations = Animator::StringToHash("ReactionVariations");
// Holds a CustomerReactionType as an int.
inline const int ReactionType = Animator::StringToHash("ReactionType");
inline const int NegativeReaction = Animator::StringToHash("NegativeReaction");
inline const int NegativeReactionVariations = Animator::StringToHash("NegativeReactionVariations");
inline const int Order = Animator::StringToHash("Order");
inline const int OrderVariations = Animator::StringToHash("OrderVariations");
inline const int Weak = Animator::StringToHash("Weak");
inline const int Walk = Animator::StringToHash("Walk");
inline const int OrderTrigger = Animator::StringToHash("OrderTrigger");
inline const int IdleTrigger = Animator::StringToHash("IdleTrigger");
inline const int CompleteTrigger = Animator::StringToHash("CompleteTrigger");
inline const int ReactionTrigger = Animator::StringToHash("ReactionTrigger");
inline const int NegativeReactionTrigger = Animator::StringToHash("NegativeReactionTrigger");

} // namespace CustomerAnimatorParameters
