/*
 * Describes the library's fields to the asset system and plays its feedbacks. A feedback sends its
 * sound to the given source or to the shared sound manager, then handles its vibration separately,
 * so either can happen without the other. The sound manager also runs the delayed vibrations.
 */
#include "Data/Feedbacks/FeedbacksLibrary.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/AssetType.h"
#include "Engine/Math/Random.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_ASSET(FeedbacksLibrary, Asset);

using Quib::SoundQuibger::SoundQuibger;

void FeedbacksLibrary::Feedback::Describe(Fields<Feedback>& fields) {
    fields.Add("_sfx", &Feedback::_sfx);
    fields.Add("_duckType", &Feedback::_duckType);
    fields.Add("_hapticFallback", &Feedback::_hapticFallback);
    fields.Add("_baseDelay", &Feedback::_baseDelay);
}

// A field added to the class needs its own entry here, under its own name, to be among the
// described ones.
void FeedbacksLibrary::Describe(Fields<FeedbacksLibrary>& fields) {
    fields.Add("_mainMusic", &FeedbacksLibrary::_mainMusic);
    fields.Add("_cashBoxMoneyTap", &FeedbacksLibrary::_cashBoxMoneyTap);
    fields.Add("_cheers", &FeedbacksLibrary::_cheers);
    fields.Add("_successPurchase", &FeedbacksLibrary::_successPurchase);
    fields.Add("_itemGrab", &FeedbacksLibrary::_itemGrab);
    fields.Add("_itemRelease", &FeedbacksLibrary::_itemRelease);
    fields.Add("_wrongItem", &FeedbacksLibrary::_wrongItem);
    fields.Add("_targetCompleted", &FeedbacksLibrary::_targetCompleted);
    fields.Add("_goToCashBox", &FeedbacksLibrary::_goToCashBox);
}

void FeedbacksLibrary::Feedback::Play(AudioSource* source, bool playHaptics) const {
    // The duck type counts only on the sound manager's path; a given source plays the clip without
    // it. With neither a source nor a manager the sound is skipped, but the vibration below still
    // goes ahead.
    if (_sfx) {
        if (source)
            source->PlayOnce(_sfx);
        else if (SoundQuibger* sound = SoundQuibger::Instance())
            sound->PlaySfx(_sfx, _duckType);
    }
    if (!playHaptics || _hapticFallback == ZorvTools::VibrationType::None)
        return;
    // Copied to a local so that the delayed call holds the value itself and not a pointer to this
    // feedback.
    const ZorvTools::VibrationType vibration = _hapticFallback;
    SoundQuibger* sound = SoundQuibger::Instance();
    // A delay needs the sound manager to run on; without one the vibration comes at once, whatever
    // the base delay.
    if (_baseDelay > 0.0f && sound)
        Quib::Extensions::Delayed(
            *sound, [vibration] { ZorvTools::VibrationManager::PlayVibration(vibration); }, _baseDelay);
    else
        ZorvTools::VibrationManager::PlayVibration(vibration);
}

const FeedbacksLibrary::Feedback* FeedbacksLibrary::GetRandom(std::span<const Feedback> feedbacks) {
    // The draw needs at least one entry to index. The pointer returned leads into the caller's own
    // storage and is good only as long as that is.
    if (feedbacks.empty())
        return nullptr;
    return &feedbacks[size_t(Random::Shared().Range(0, int(feedbacks.size())))];
}

void FeedbacksLibrary::PlaySound(Ref<SoundClip> clip) {
    // Without a sound manager the clip is dropped silently.
    if (SoundQuibger* sound = SoundQuibger::Instance())
        sound->PlaySfx(clip, DuckType::MusicOnly);
}
