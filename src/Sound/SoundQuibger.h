#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Sound/EngineCancellationTokenSource.h"
#include "Sound/IMusicLoader.h"
#include "Utilities/MonoSingleton.h"

class AudioMixerAsset;

namespace Quib::SoundQuibger {

/// The game's one sound manager. Two music sources cross-fade through the mixer's snapshots "Music1" and "Music2"
/// (and their "Lowpass" twins); effects play on a plain source or on one of two sources whose groups duck the music
/// or everything else. Volumes are 0..1 and land in the mixer's dB parameters as volume x 100 - 80. Music and effects
/// mute on their own, remembering their volume, and no effect plays more than a few copies at once. Clips may also
/// be loaded by resource path, one music load at a time, and music may run as a playlist.
class SoundQuibger : public MonoSingleton<SoundQuibger> {
public:
    /// Which mixer group an effect plays through.
    enum class DuckType { None = 0, MusicOnly = 1, AllSources = 2 };
    /// How a playlist moves on: in list order, to any other track, or through a shuffled list reshuffled each round.
    enum class PlayingOrder { Default = 0, Random = 1, Shuffle = 2 };
    /// Bit flags of what the music is doing.
    enum class PlayMode : uint8_t { Silence = 0, PlayingMusic = 1, PlaylistActive = 2, NeedMusicSwitch = 3 };

    static void Describe(Fields<SoundQuibger>& fields);

    /// The "MasterVolume" parameter as a volume, 0..1 (0 without a mixer).
    float MasterVolume() const;
    /// Clamped to 0..1: 0 is -80 dB, 0.8 is 0 dB, 1 is +20 dB.
    void SetMasterVolume(float volume);
    float BgmVolume() const;
    /// Remembered; reaches the mixer only while music is not muted.
    void SetBgmVolume(float volume);
    float SfxVolume() const;
    /// Remembered; reaches the mixer only while effects are not muted.
    void SetSfxVolume(float volume);
    bool MuteMusic() const { return _muteMusic; }
    /// Muting also stops a playlist from moving on.
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);

    /// Cross-fades to clip as looping music, ending any playlist; a clip already playing goes on as it is.
    void PlayMusic(Ref<SoundClip> clip);
    /// Stops both music sources, the playlist and any music load.
    void StopMusic();
    /// Moves the music to its low-pass snapshot, or back, over the low-pass time.
    void Lowpass(bool enable);
    bool IsMusicPlaying() const;
    /// Seconds of a music cross-fade.
    float TransitionTime() const { return _transitionTime; }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }

    /// Plays clip once over whatever else plays, unless that clip already plays its most copies.
    void PlaySfx(Ref<SoundClip> clip, DuckType duckType = DuckType::None);
    /// Stops the plain and both ducking effects sources.
    void StopSfx();
    /// Plays clip on the music-ducking source after delay seconds (at once when 0 or less).
    void PlayVoice(Ref<SoundClip> clip, float delay = 0.0f);
    void StopVoice();

    bool ContinueAudioOnPause() const { return _continueAudioOnPause; }
    /// Whether every source of the manager plays on while the listener is paused.
    void SetContinueAudioOnPause(bool value);
    /// The listener pause of the whole game's sound.
    bool AudioPaused() const;
    void SetAudioPaused(bool paused);
    /// nullptr when the manager found no usable mixer.
    AudioMixerAsset* Mixer() const { return _mixer.Get(); }
    /// Where the player hears from.
    Transform* Listener() const { return _listener.Get(); }
    /// Empty without a mixer or such a group.
    std::optional<MixerGroupId> MusicGroup() const;
    std::optional<MixerGroupId> SfxGroup() const;
    std::optional<MixerGroupId> SfxDuckMusicGroup() const;
    std::optional<MixerGroupId> SfxDuckAllGroup() const;

    PlayMode GetMode() const { return PlayMode(_mode.load()); }
    void SetMode(PlayMode mode) { _mode.exchange(int(mode)); }
    void AddMode(PlayMode flag) { _mode.fetch_or(int(flag)); }
    void RemoveMode(PlayMode flag) { _mode.fetch_and(~int(flag)); }

    /// Ends the effect bookkeeping, the cancellation sources and the playlist; runs once, also on destruction.
    void Dispose();

    /// Replaces the music loader; nullptr is ignored.
    void SetMusicLoader(std::shared_ptr<IMusicLoader> loader);
    /// Loads the clip at path for owner (nullptr: this manager). Music loads run one at a time, waiting at most the
    /// loading timeout for their turn; a loader that retries is asked again every retry delay until it gives a clip.
    Task<SoundClip*> GetClip(Component* owner, std::string path, bool isMusic);
    /// Loads the clip at path and plays it as looping music.
    void PlayMusic(Component* owner, std::string path);
    /// Plays first and then the playlist; with firstTrackIsIntro the first plays once before the list, otherwise it
    /// opens the list.
    void PlayMusic(Component* owner, bool firstTrackIsIntro, std::string first, std::vector<std::string> playlist);
    /// Plays the paths as a playlist; with firstTrackIsIntro the first plays once and the rest make the list.
    void PlayMusic(Component* owner, bool firstTrackIsIntro, std::vector<std::string> playlist);
    void PlayMusic(PlayingOrder order, Component* owner, bool firstTrackIsIntro, std::string first,
                   std::vector<std::string> playlist);
    void PlayMusic(PlayingOrder order, Component* owner, bool firstTrackIsIntro, std::vector<std::string> playlist);
    void PlaySfx(Component* owner, std::string path, DuckType duckType);
    void PlayVoice(Component* owner, std::string path);
    /// Makes playlist the music's list; with startAfterCurrentTrack the music playing now ends first.
    void StartPlaylist(Component* owner, std::vector<std::string> playlist, bool startAfterCurrentTrack);
    /// The token of the music or effects cancellation source, made anew when absent or cancelled.
    CancellationToken GetCancellationToken(bool isMusic);

    /// Raised when the music track has ended and a playlist should move on.
    Event<> PlaylistTrackChange;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct SfxHold {
        Ref<SoundClip> clip;
        RoutineHandle routine;
    };

    AudioMixer& LiveMixer() const;
    bool HasMusicSources() const { return _musicSource1 && _musicSource2; }
    bool HasMode(PlayMode flag) const { return (_mode.load() & int(flag)) != 0; }
    float ReadVolume(const char* parameter) const;
    void WriteVolume(const char* parameter, float volume);
    std::optional<MixerGroupId> FindGroup(const char* path) const;
    const char* MusicSnapshot(bool firstSource) const;
    std::vector<AudioSource*> Sources() const;

    void CrossFade(Ref<SoundClip> clip);
    Routine StopIdleMusicSource(Ref<AudioSource> idle, float seconds);
    bool TryStartSfx(const SoundClip& clip);
    void HoldSfx(Ref<SoundClip> clip);
    Routine ReleaseSfx(Ref<SoundClip> clip, uint64_t id, double seconds);
    void CleanUpSfx(double now);

    Routine LoadClip(Ref<Component> owner, std::string path, bool isMusic, TaskSource<SoundClip*> result);
    Routine PlayLoadedMusic(Task<SoundClip*> clip);
    Routine PlayIntroThenPlaylist(Ref<Component> owner, Task<SoundClip*> intro, std::vector<std::string> playlist);
    Routine PlayLoadedSfx(Task<SoundClip*> clip, DuckType duckType);
    Routine PlayLoadedVoice(Task<SoundClip*> clip);
    void PlaylistTrackChanged();
    Routine ChangeTrack();
    void PrepareNextTrack();
    /// Moves the pointer on as the order says; false when the list is empty or the next path is.
    bool SkipTrack();
    void StayOnLastGoodTrack();
    void PreloadTrack();
    Routine KeepPreloaded(Task<SoundClip*> clip, uint64_t playlist, size_t pointer);
    void ClearPlaylist();
    void AdvancePlaylist();

    Ref<AudioMixerAsset> _mixer;
    Ref<Transform> _listener;
    Ref<AudioSource> _musicSource1;
    Ref<AudioSource> _musicSource2;
    Ref<AudioSource> _sfxSource;
    Ref<AudioSource> _duckBgmSource;
    Ref<AudioSource> _duckAllSource;
    float _transitionTime = 1.5f; ///< seconds
    float _lowpassTime = 0.4f; ///< seconds
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    int _maxSameSoundsCount = 3;
    bool _continueAudioOnPause = true;
    float _sfxTimingsCleanupThreshold = 60.0f; ///< seconds; not shorter than the longest effect
    int _maxConcurrentSfx = 100;
    float _loadingTimeout = 30.0f; ///< seconds
    float _musicRetryDelay = 5.0f; ///< seconds

    bool _hasLowpassSnapshots = false;
    bool _activeFirstMusicSource = false;
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _bgmVolume = 0.8f;
    float _sfxVolume = 0.8f;
    std::atomic<int> _mode = 0;
    RoutineHandle _stopIdleMusic;

    std::map<std::string, std::deque<double>> _sfxStartTimes; ///< real start times by clip name
    std::vector<Ref<SoundClip>> _heldSfx;
    std::map<uint64_t, SfxHold> _sfxHolds; ///< by clip instance id
    double _lastCleanup = 0.0;
    bool _disposed = false;

    std::shared_ptr<IMusicLoader> _musicLoader;
    int _musicLoadSlots = 1; ///< the music-loading semaphore
    int _musicLoads = 0; ///< music loads begun and not yet ended, waiting ones included
    std::mutex _sfxTokenLock;
    std::optional<EngineCancellationTokenSource> _musicCancellation;
    std::optional<EngineCancellationTokenSource> _sfxCancellation;

    std::mutex _playlistLock;
    std::vector<std::string> _playlist;
    size_t _playlistPointer = 0;
    Ref<Component> _playlistOwner;
    Ref<SoundClip> _preloadedTrack;
    int _trackChanges = 0; ///< track changes running
    std::optional<size_t> _failedPreload; ///< the track whose preload gave no clip, so it is not asked for twice
    uint64_t _playlistGeneration = 0; ///< grows with every new or cleared list, so late loads of an old one are dropped
};

} // namespace Quib::SoundQuibger
