#pragma once

#include "Engine/Audio/SoundClip.h"
#include "Framework/Singletons/ScriptableSingleton.h"
#include "Framework/Vibrations/VibrationType.h"
#include "Sound/SoundQuibger.h"

#include <span>

class AudioSource;

/// The sound and vibration of each moment of play, and the shop's music. Game code plays a feedback by name; the
/// library says which sound goes out, how it ducks the music and which vibration follows it, and when.
class FeedbacksLibrary : public ZorvTools::ScriptableSingleton<FeedbacksLibrary> {
public:
    using DuckType = Quib::SoundQuibger::SoundQuibger::DuckType;

    /// One named response: a sound, a vibration, or both.
    class Feedback {
    public:
        static void Describe(Fields<Feedback>& fields);

        /// Sounds on source once, or through the sound manager with its limit of copies and its ducking when source
        /// is nullptr; then, with playHaptics, vibrates after the base delay. The delayed vibration runs on the sound
        /// manager, so it comes even when the caller is gone by then.
        void Play(AudioSource* source = nullptr, bool playHaptics = true) const;

        Ref<SoundClip> Sfx() const { return _sfx; }
        DuckType GetDuckType() const { return _duckType; }
        ZorvTools::VibrationType HapticFallback() const { return _hapticFallback; }
        /// Seconds from the sound to the vibration.
        float BaseDelay() const { return _baseDelay; }

    private:
        Ref<SoundClip> _sfx;
        DuckType _duckType = DuckType::None;
        ZorvTools::VibrationType _hapticFallback = ZorvTools::VibrationType::None;
        float _baseDelay = 0.0f;
    };

    static void Describe(Fields<FeedbacksLibrary>& fields);

    /// A random one of feedbacks; nullptr when there are none.
    static const Feedback* GetRandom(std::span<const Feedback> feedbacks);
    /// Plays clip through the sound manager, ducking the music.
    static void PlaySound(Ref<SoundClip> clip);

    /// The music that starts with the game.
    Ref<SoundClip> MainMusic() const { return _mainMusic; }
    const Feedback& CashBoxMoneyTap() const { return _cashBoxMoneyTap; }
    const Feedback& Cheers() const { return _cheers; }
    const Feedback& SuccessPurchase() const { return _successPurchase; }
    const Feedback& ItemGrab() const { return _itemGrab; }
    const Feedback& ItemRelease() const { return _itemRelease; }
    const Feedback& WrongItem() const { return _wrongItem; }
    const Feedback& TargetCompleted() const { return _targetCompleted; }
    const Feedback& GOToCashBox() const { return _goToCashBox; }

private:
    Ref<SoundClip> _mainMusic;
    Feedback _cashBoxMoneyTap;
    Feedback _cheers;
    Feedback _successPurchase;
    Feedback _itemGrab;
    Feedback _itemRelease;
    Feedback _wrongItem;
    Feedback _targetCompleted;
    Feedback _goToCashBox;
};
