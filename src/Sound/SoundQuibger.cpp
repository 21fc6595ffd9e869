/*
 * Plays music, effects and voice through one mixer, from clips or from paths. A path goes through
 * GetClip, whose LoadClip routine ends a task; a small routine waits for that task and then calls
 * the version that takes a clip. Music alternates between two sources that CrossFade blends with
 * mixer snapshots. For playlists, ChangeTrack plays a track, PrepareNextTrack steps the pointer
 * and preloads, and OnUpdate raises the next change when the music has gone quiet.
 * _playlistGeneration lets a finished load tell whether its list is still the current one.
 */
#include "Sound/SoundQuibger.h"

#include <algorithm>
#include <exception>

#include "Engine/Audio/AudioMixerAsset.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Sound/ResourcesMusicLoader.h"

namespace Quib::SoundQuibger {

REGISTER_COMPONENT(MonoSingleton<SoundQuibger>, Component);
REGISTER_COMPONENT(SoundQuibger, MonoSingleton<SoundQuibger>);
REGISTER_ENUM(SoundQuibger::DuckType, {"None", 0}, {"MusicOnly", 1}, {"AllSources", 2});
REGISTER_ENUM(SoundQuibger::PlayingOrder, {"Default", 0}, {"Random", 1}, {"Shuffle", 2});
// NeedMusicSwitch is 3, the sum of PlayingMusic (1) and PlaylistActive (2): the mode reaches it
// when both are set, and AdvancePlaylist acts only then.
REGISTER_ENUM(SoundQuibger::PlayMode, {"Silence", 0}, {"PlayingMusic", 1}, {"PlaylistActive", 2},
              {"NeedMusicSwitch", 3});

namespace {

constexpr char MixerResource[] = "AudioMixer";
constexpr char MasterParameter[] = "MasterVolume";
constexpr char BgmParameter[] = "BgmVolume";
constexpr char SfxParameter[] = "SfxVolume";
constexpr char Music1Snapshot[] = "Music1";
constexpr char Music2Snapshot[] = "Music2";
constexpr char Music1LowpassSnapshot[] = "Music1Lowpass";
constexpr char Music2LowpassSnapshot[] = "Music2Lowpass";

// Maps 0..1 in a straight line onto -80..20 dB: 0 gives -80, 0.5 gives -30, 0.8 gives 0 and 1
// gives 20. Values outside are clamped first.
float VolumeToDb(float volume) {
    return std::clamp(volume, 0.0f, 1.0f) * 100.0f - 80.0f;
}

// The inverse of VolumeToDb: -30 dB gives (-30 + 80) / 100 = 0.5. It does not clamp.
float DbToVolume(float db) {
    return (db + 80.0f) / 100.0f;
}

std::string Message(const std::exception_ptr& error) {
    // An exception_ptr can be read only by throwing it again and catching it by type; it must not
    // be null here.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "an unknown error";
    }
}

void Shuffle(std::vector<std::string>& list) {
    // Fisher-Yates from the back: with three entries, slot 2 swaps with one of 0..2, then slot 1
    // with one of 0..1. Range must leave out its upper bound, as i is one past the slot being
    // filled.
    for (size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[size_t(Random::Shared().Range(0, int(i)))]);
}

/// Holds one music-load slot for as long as it lives.
class SlotHold {
public:
    // Takes nothing yet: a load that gives up waiting must not hand back a slot it never had, so
    // the destructor adds one only after Take.
    explicit SlotHold(int& slots) : _slots(slots) {}
    ~SlotHold() {
        if (_held)
            ++_slots;
    }
    SlotHold(const SlotHold&) = delete;
    SlotHold& operator=(const SlotHold&) = delete;
    void Take() {
        --_slots;
        _held = true;
    }

private:
    int& _slots;
    bool _held = false;
};

/// Counts a track change while it runs, so that the end of a track starts no second change meanwhile.
class ChangeCount {
public:
    explicit ChangeCount(int& count) : _count(count) { ++_count; }
    ~ChangeCount() { --_count; }
    ChangeCount(const ChangeCount&) = delete;
    ChangeCount& operator=(const ChangeCount&) = delete;

private:
    int& _count;
};

/// Counts a music load as in progress for as long as it lives.
class LoadCount {
public:
    // counts is false for effects, so that their loads do not hold up a playlist's track change.
    explicit LoadCount(int& count, bool counts) : _count(count), _counts(counts) {
        if (_counts)
            ++_count;
    }
    ~LoadCount() {
        if (_counts)
            --_count;
    }
    LoadCount(const LoadCount&) = delete;
    LoadCount& operator=(const LoadCount&) = delete;

private:
    int& _count;
    bool _counts;
};

} // namespace

void SoundQuibger::Describe(Fields<SoundQuibger>& fields) {
    fields.Add("_mixer", &SoundQuibger::_mixer);
    fields.Add("_listener", &SoundQuibger::_listener);
    fields.Add("_musicSource1", &SoundQuibger::_musicSource1);
    fields.Add("_musicSource2", &SoundQuibger::_musicSource2);
    fields.Add("_sfxSource", &SoundQuibger::_sfxSource);
    fields.Add("_duckBgmSource", &SoundQuibger::_duckBgmSource);
    fields.Add("_duckAllSource", &SoundQuibger::_duckAllSource);
    fields.Add("_transitionTime", &SoundQuibger::_transitionTime);
    fields.Add("_lowpassTime", &SoundQuibger::_lowpassTime);
    fields.Add("_playlistPlayingOrder", &SoundQuibger::_playlistPlayingOrder);
    fields.Add("_maxSameSoundsCount", &SoundQuibger::_maxSameSoundsCount);
    fields.Add("_continueAudioOnPause", &SoundQuibger::_continueAudioOnPause);
    fields.Add("_sfxTimingsCleanupThreshold", &SoundQuibger::_sfxTimingsCleanupThreshold);
    fields.Add("_maxConcurrentSfx", &SoundQuibger::_maxConcurrentSfx);
    fields.Add("_loadingTimeout", &SoundQuibger::_loadingTimeout);
    fields.Add("_musicRetryDelay", &SoundQuibger::_musicRetryDelay);
}

// Start-up ----------------------------------------------------------------------------------------------------------

void SoundQuibger::OnCreate() {
    MonoSingleton::OnCreate();
    if (Instance() != this)
        return;
    _musicLoader = std::make_shared<ResourcesMusicLoader>();
    _lastCleanup = Time::RealNow();

    if (!_mixer && Resources::Exists(MixerResource)) {
        try {
            _mixer = Resources::Load<AudioMixerAsset>(MixerResource);
        } catch (const ContentError& error) {
            Log::Exception(error, "[SoundQuibger] loading the mixer");
        }
    }
    // From here on an empty _mixer is the sign that audio is off, and the volume, music and effect
    // methods return early on it. That is why a mixer that cannot be configured or lacks a music
    // snapshot is dropped.
    if (_mixer) {
        try {
            AudioSystem::Current().Configure(*_mixer);
        } catch (const std::exception& error) {
            Log::Exception(error, "[SoundQuibger] configuring the mixer");
            _mixer = nullptr;
        }
    }
    if (!_mixer) {
        Log::Error("[SoundQuibger] Can't find AudioMixer in the project! Audio features will be disabled.");
    } else if (!_mixer->FindSnapshot(Music1Snapshot) || !_mixer->FindSnapshot(Music2Snapshot)) {
        Log::Error("[SoundQuibger] Missing required snapshots Music1/Music2! Music features will be disabled.");
        _mixer = nullptr;
    } else if (!_mixer->FindSnapshot(Music1LowpassSnapshot) || !_mixer->FindSnapshot(Music2LowpassSnapshot)) {
        Log::Warning("[SoundQuibger] Missing lowpass snapshots! Lowpass feature will be disabled.");
        _lowpass = false;
    } else {
        _hasLowpassSnapshots = true;
    }

    bool critical = true;
    if (!HasMusicSources()) {
        Log::Error("[SoundQuibger] Missing music sources! Music features will be disabled.");
        critical = false;
    } else if (!_sfxSource) {
        Log::Error("[SoundQuibger] Missing SFX source! SFX features will be disabled.");
        critical = false;
    }
    if (!critical) {
        Log::Error("[SoundQuibger] Critical components are missing! Check the template setup.");
        SetEnabled(false);
        return;
    }
    if (!_duckBgmSource)
        Log::Warning("[SoundQuibger] Missing duck BGM source! Duck BGM feature will be disabled.");
    if (!_duckAllSource)
        Log::Warning("[SoundQuibger] Missing duck all source! Duck all feature will be disabled.");

    for (AudioSource* source : Sources())
        source->SetIgnorePause(_continueAudioOnPause);
}

std::vector<AudioSource*> SoundQuibger::Sources() const {
    std::vector<AudioSource*> sources;
    for (const Ref<AudioSource>& source : {_musicSource1, _musicSource2, _sfxSource, _duckBgmSource, _duckAllSource})
        if (AudioSource* present = source.Get())
            sources.push_back(present);
    return sources;
}

// Volumes -----------------------------------------------------------------------------------------------------------

AudioMixer& SoundQuibger::LiveMixer() const {
    return AudioSystem::Current().Mixer();
}

float SoundQuibger::ReadVolume(const char* parameter) const {
    if (!_mixer)
        return 0.0f;
    // Asks the live mixer, not the stored volumes, so a muted channel reads as 0: muting writes
    // -80 dB, which converts back to 0.
    const std::optional<float> db = LiveMixer().Parameter(parameter);
    return db ? DbToVolume(*db) : 0.0f;
}

void SoundQuibger::WriteVolume(const char* parameter, float volume) {
    LiveMixer().SetParameter(parameter, VolumeToDb(volume));
}

float SoundQuibger::MasterVolume() const {
    return ReadVolume(MasterParameter);
}

void SoundQuibger::SetMasterVolume(float volume) {
    if (_mixer)
        WriteVolume(MasterParameter, volume);
}

float SoundQuibger::BgmVolume() const {
    return ReadVolume(BgmParameter);
}

void SoundQuibger::SetBgmVolume(float volume) {
    if (!_mixer)
        return;
    // Remembered even while muted; SetMuteMusic(false) writes this value back to the mixer.
    _bgmVolume = volume;
    if (!_muteMusic)
        WriteVolume(BgmParameter, volume);
}

float SoundQuibger::SfxVolume() const {
    return ReadVolume(SfxParameter);
}

void SoundQuibger::SetSfxVolume(float volume) {
    if (!_mixer)
        return;
    _sfxVolume = volume;
    if (!_muteSfx)
        WriteVolume(SfxParameter, volume);
}

void SoundQuibger::SetMuteMusic(bool mute) {
    if (!_mixer)
        return;
    _muteMusic = mute;
    if (mute) {
        // Without PlayingMusic the mode cannot be NeedMusicSwitch, so a playlist does not move on
        // until that flag returns.
        RemoveMode(PlayMode::PlayingMusic);
        WriteVolume(BgmParameter, 0.0f);
    } else {
        AddMode(PlayMode::PlayingMusic);
        WriteVolume(BgmParameter, _bgmVolume);
    }
}

void SoundQuibger::SetMuteSfx(bool mute) {
    if (!_mixer)
        return;
    _muteSfx = mute;
    WriteVolume(SfxParameter, mute ? 0.0f : _sfxVolume);
}

// Music -------------------------------------------------------------------------------------------------------------

const char* SoundQuibger::MusicSnapshot(bool firstSource) const {
    if (_lowpass && _hasLowpassSnapshots)
        return firstSource ? Music1LowpassSnapshot : Music2LowpassSnapshot;
    return firstSource ? Music1Snapshot : Music2Snapshot;
}

void SoundQuibger::PlayMusic(Ref<SoundClip> clip) {
    if (!HasMusicSources())
        return;
    _musicSource1->SetLoop(true);
    _musicSource2->SetLoop(true);
    // The mode has to go before CrossFade, which loops the new clip only when no playlist is
    // active. An empty clip still ends the playlist, and the current track plays on, now looped.
    RemoveMode(PlayMode::PlaylistActive);
    PlaylistTrackChange.Remove(this, &SoundQuibger::PlaylistTrackChanged);
    ClearPlaylist();
    CrossFade(clip);
}

void SoundQuibger::CrossFade(Ref<SoundClip> clip) {
    if (!_mixer || !clip || !HasMusicSources())
        return;
    AudioSource& active = _activeFirstMusicSource ? *_musicSource1 : *_musicSource2;
    if (active.Clip() == clip.Get() && active.IsPlaying())
        return;
    // The new clip goes to the idle source, and the mixer snapshot for that source blends the two
    // over _transitionTime.
    const bool toFirst = !_activeFirstMusicSource;
    AudioSource& next = toFirst ? *_musicSource1 : *_musicSource2;
    try {
        next.SetClip(clip);
        next.SetLoop(!HasMode(PlayMode::PlaylistActive));
        next.Play();
        LiveMixer().MoveToSnapshot(MusicSnapshot(toFirst), _transitionTime);
    } catch (const std::exception& error) {
        Log::Error("[SoundQuibger] Failed to play music clip {}: {}", clip->Name(), error.what());
        return;
    }
    // Flipped only once the new source plays and the mixer moves; after an error above, the old
    // source stays the active one.
    _activeFirstMusicSource = toFirst;
    // A stop left from the previous change is aimed at the source that has just started again:
    // going from 1 to 2 and back to 1 within _transitionTime, it would silence source 1.
    StopRoutine(_stopIdleMusic);
    _stopIdleMusic = StartRoutine(StopIdleMusicSource(&active, _transitionTime));
    AddMode(PlayMode::PlayingMusic);
}

Routine SoundQuibger::StopIdleMusicSource(Ref<AudioSource> idle, float seconds) {
    co_await RealSeconds(seconds);
    if (AudioSource* source = idle.Get())
        source->Stop();
}

void SoundQuibger::StopMusic() {
    RemoveMode(PlayMode::PlayingMusic);
    PlaylistTrackChange.Remove(this, &SoundQuibger::PlaylistTrackChanged);
    if (HasMusicSources()) {
        _musicSource1->Stop();
        _musicSource2->Stop();
    }
    // Raises the generation, so a preload or track change still loading finds its list outdated
    // and drops its result.
    ClearPlaylist();
    if (_musicCancellation) {
        // Wakes a music load waiting in LoadClip, which then ends with no clip; the next load
        // makes a new source.
        _musicCancellation->Cancel();
        _musicCancellation.reset();
    }
    if (HasMusicSources()) {
        _musicSource1->SetClip(nullptr);
        _musicSource2->SetClip(nullptr);
    }
}

void SoundQuibger::Lowpass(bool enable) {
    if (!_mixer || !_hasLowpassSnapshots || enable == _lowpass)
        return;
    _lowpass = enable;
    // The same source stays active; only the filtered or plain version of its snapshot changes,
    // over a time of its own.
    LiveMixer().MoveToSnapshot(MusicSnapshot(_activeFirstMusicSource), _lowpassTime);
}

bool SoundQuibger::IsMusicPlaying() const {
    return (_musicSource1 && _musicSource1->IsPlaying()) || (_musicSource2 && _musicSource2->IsPlaying());
}

// Effects -----------------------------------------------------------------------------------------------------------

bool SoundQuibger::TryStartSfx(const SoundClip& clip) {
    const double now = Time::RealNow();
    const double length = clip.Length();
    std::deque<double>& starts = _sfxStartTimes[clip.Name()];
    // Starts whose clip has run out no longer count. With a limit of 2 and a 1 s clip started at
    // 0.0 and 0.4, a start at 0.9 is refused, while at 1.0 the first has ended and it passes. The
    // count goes by clip name.
    std::erase_if(starts, [&](double start) { return start + length <= now; });
    if (int(starts.size()) >= _maxSameSoundsCount)
        return false;
    starts.push_back(now);
    return true;
}

void SoundQuibger::PlaySfx(Ref<SoundClip> clip, DuckType duckType) {
    // TryStartSfx comes last because it records a start: placed earlier, it would count a clip
    // that a later check then keeps from playing.
    if (!_mixer || !clip || !_sfxSource || !TryStartSfx(*clip))
        return;
    HoldSfx(clip);
    // Falls back to the plain effect source when the wanted ducking source is missing, so the
    // sound is still heard.
    AudioSource* source = _sfxSource.Get();
    if (duckType == DuckType::AllSources && _duckAllSource)
        source = _duckAllSource.Get();
    else if (duckType == DuckType::MusicOnly && _duckBgmSource)
        source = _duckBgmSource.Get();
    source->PlayOnce(clip);
}

void SoundQuibger::HoldSfx(Ref<SoundClip> clip) {
    // _heldSfx gains one entry for each play, while _sfxHolds keeps one per clip: playing it again
    // stops the old release routine and starts a new one, so the wait runs from the latest play.
    _heldSfx.push_back(clip);
    const uint64_t id = clip->InstanceId();
    SfxHold& hold = _sfxHolds[id];
    StopRoutine(hold.routine);
    hold.clip = clip;
    hold.routine = StartRoutine(ReleaseSfx(clip, id, clip->Length()));
}

Routine SoundQuibger::ReleaseSfx(Ref<SoundClip> clip, uint64_t id, double seconds) {
    co_await RealSeconds(seconds);
    if (auto held = std::find(_heldSfx.begin(), _heldSfx.end(), clip); held != _heldSfx.end())
        _heldSfx.erase(held);
    _sfxHolds.erase(id);
}

void SoundQuibger::CleanUpSfx(double now) {
    const double threshold = _sfxTimingsCleanupThreshold;
    for (auto entry = _sfxStartTimes.begin(); entry != _sfxStartTimes.end();) {
        std::erase_if(entry->second, [&](double start) { return now - start > threshold; });
        entry = entry->second.empty() ? _sfxStartTimes.erase(entry) : std::next(entry);
    }
    for (auto hold = _sfxHolds.begin(); hold != _sfxHolds.end();) {
        if (hold->second.clip) {
            ++hold;
            continue;
        }
        StopRoutine(hold->second.routine);
        hold = _sfxHolds.erase(hold);
    }
    // New holds are added at the back, so the oldest go first: with 5 held and a limit of 3, the
    // first 2 are erased. A negative limit counts as 0, since as size_t it would become huge.
    const size_t most = size_t(std::max(_maxConcurrentSfx, 0));
    if (_heldSfx.size() > most)
        _heldSfx.erase(_heldSfx.begin(), _heldSfx.end() - ptrdiff_t(most));
    _lastCleanup = now;
}

void SoundQuibger::StopSfx() {
    // The voice shares _duckBgmSource, so this stops it too, just as StopVoice stops effects that
    // play there.
    for (const Ref<AudioSource>& source : {_sfxSource, _duckBgmSource, _duckAllSource})
        if (AudioSource* present = source.Get())
            present->Stop();
}

void SoundQuibger::PlayVoice(Ref<SoundClip> clip, float delay) {
    if (!_duckBgmSource)
        return;
    _duckBgmSource->SetClip(clip);
    _duckBgmSource->Play(delay > 0.0f ? delay : 0.0);
}

void SoundQuibger::StopVoice() {
    if (_duckBgmSource)
        _duckBgmSource->Stop();
}

// Other -------------------------------------------------------------------------------------------------------------

void SoundQuibger::SetContinueAudioOnPause(bool value) {
    if (value == _continueAudioOnPause)
        return;
    _continueAudioOnPause = value;
    for (AudioSource* source : Sources())
        source->SetIgnorePause(value);
}

bool SoundQuibger::AudioPaused() const {
    return AudioSystem::Current().ListenerPaused();
}

void SoundQuibger::SetAudioPaused(bool paused) {
    AudioSystem::Current().SetListenerPaused(paused);
}

std::optional<MixerGroupId> SoundQuibger::FindGroup(const char* path) const {
    if (!_mixer)
        return std::nullopt;
    return LiveMixer().FindGroup(path);
}

std::optional<MixerGroupId> SoundQuibger::MusicGroup() const {
    return FindGroup("Master/BGM/MusicAdd");
}

std::optional<MixerGroupId> SoundQuibger::SfxGroup() const {
    return FindGroup("Master/SFX/Effects");
}

std::optional<MixerGroupId> SoundQuibger::SfxDuckMusicGroup() const {
    return FindGroup("Master/SFX/FadeBgm");
}

std::optional<MixerGroupId> SoundQuibger::SfxDuckAllGroup() const {
    return FindGroup("Master/SFX/FadeAll");
}

void SoundQuibger::OnUpdate() {
    const double now = Time::RealNow();
    // The threshold is both the pause between clean-ups and the age at which a start time is
    // forgotten.
    if (now - _lastCleanup >= _sfxTimingsCleanupThreshold)
        CleanUpSfx(now);
    AdvancePlaylist();
}

void SoundQuibger::Dispose() {
    if (_disposed)
        return;
    // Set first: from now on GetClip refuses loads, and a load waiting to retry ends after its
    // wait.
    _disposed = true;
    for (auto& [id, hold] : _sfxHolds)
        StopRoutine(hold.routine);
    _heldSfx.clear();
    _sfxHolds.clear();
    _sfxStartTimes.clear();
    _musicCancellation.reset();
    _sfxCancellation.reset();
    ClearPlaylist();
}

void SoundQuibger::OnDestroy() {
    Dispose();
}

// Loading -----------------------------------------------------------------------------------------------------------

void SoundQuibger::SetMusicLoader(std::shared_ptr<IMusicLoader> loader) {
    // An empty loader is ignored, because LoadClip uses _musicLoader without a check.
    if (loader)
        _musicLoader = std::move(loader);
}

CancellationToken SoundQuibger::GetCancellationToken(bool isMusic) {
    std::optional<EngineCancellationTokenSource>& source = isMusic ? _musicCancellation : _sfxCancellation;
    // A cancelled source stays cancelled, so it is replaced; the reference makes emplace work on
    // the member itself.
    if (!source || source->IsCancellationRequested())
        source.emplace();
    return source->Token();
}

Task<SoundClip*> SoundQuibger::GetClip(Component* owner, std::string path, bool isMusic) {
    if (path.empty()) {
        Log::Error("[SoundQuibger] Attempted to load clip with null or empty path!");
        return Task<SoundClip*>::FromResult(nullptr);
    }
    if (_disposed) {
        Log::Warning("[SoundQuibger] Attempted to load clip after disposal!");
        return Task<SoundClip*>::FromResult(nullptr);
    }
    TaskSource<SoundClip*> result;
    // When no routine starts, LoadClip's guard does not exist, so the task is ended here. Callers
    // get a task in either case and can simply wait for it.
    if (!StartRoutine(LoadClip(owner ? owner : this, std::move(path), isMusic, result)))
        result.TrySetResult(nullptr);
    return result.GetTask();
}

Routine SoundQuibger::LoadClip(Ref<Component> owner, std::string path, bool isMusic, TaskSource<SoundClip*> result) {
    // These three objects clean up on each way out, also when the routine is stopped: the guard
    // ends the task, the count drops, and a taken slot returns.
    const ClipTaskGuard guard(result);
    const LoadCount loading(_musicLoads, isMusic);
    SlotHold slot(_musicLoadSlots);
    CancellationToken sfxToken;
    if (isMusic) {
        const double deadline = Time::RealNow() + _loadingTimeout;
        const auto freeOrLate = [this, deadline] { return _musicLoadSlots > 0 || Time::RealNow() >= deadline; };
        // Waits for a free slot or the deadline. A slot that comes free just at the deadline is
        // still used, as the test that follows looks at the slots and not at the clock.
        co_await Until(freeOrLate);
        if (_musicLoadSlots <= 0) {
            Log::Error("[SoundQuibger] Music loading semaphore timeout!");
            co_return;
        }
        slot.Take();
        // The newest music load wins: cancelling ends the wait of one still loading, and
        // GetCancellationToken below makes a new source. Effects share one token and do not cancel
        // one another.
        if (_musicCancellation) {
            _musicCancellation->Cancel();
            _musicCancellation.reset();
        }
    } else {
        const std::lock_guard lock(_sfxTokenLock);
        sfxToken = GetCancellationToken(false);
    }

    const bool retry = _musicLoader->ShouldRetry();
    // Holding the loader here keeps it alive across the waits, even if SetMusicLoader swaps it
    // meanwhile.
    const std::shared_ptr<IMusicLoader> loader = _musicLoader;
    Ref<SoundClip> clip;
    // There is no limit on attempts: the loop goes on until a clip comes, an error, a cancellation
    // or the disposal ends it, or the loader wants no retry.
    while (true) {
        const CancellationToken token = isMusic ? GetCancellationToken(true) : sfxToken;
        std::optional<Task<SoundClip*>> attempt;
        try {
            attempt = loader->GetMusicAsync(owner.Get() ? owner.Get() : this, path, token);
        } catch (const std::exception& error) {
            Log::Error("[SoundQuibger] Error loading clip at {}: {}", path, error.what());
            co_return;
        }
        // Also wakes on cancellation, so the routine need not wait for a loader that does not
        // react to the token.
        const auto ended = [task = *attempt, token] { return task.IsCompleted() || token.IsCancellationRequested(); };
        co_await Until(ended);
        if (token.IsCancellationRequested() || attempt->IsCancelled())
            co_return;
        if (attempt->IsFaulted()) {
            Log::Error("[SoundQuibger] Error loading clip at {}: {}", path, Message(attempt->Error()));
            co_return;
        }
        clip = attempt->Result();
        if (clip || !retry)
            break;
        if (isMusic)
            Log::Warning("[SoundQuibger] Failed to load music, retrying after {} seconds: {}", _musicRetryDelay, path);
        else
            Log::Warning("[SoundQuibger] Failed to load SFX, retrying after {} seconds: {}", _musicRetryDelay, path);
        const double retryAt = Time::RealNow() + _musicRetryDelay;
        const auto waited = [retryAt, token] { return Time::RealNow() >= retryAt || token.IsCancellationRequested(); };
        co_await Until(waited);
        if (token.IsCancellationRequested())
            co_return;
        if (_disposed)
            break;
    }
    if (!clip && isMusic)
        Log::Error("[SoundQuibger] Failed to load music clip at path: {}", path);
    else if (!clip)
        Log::Error("[SoundQuibger] Failed to load SFX clip at path: {}", path);
    result.TrySetResult(clip.Get());
}

void SoundQuibger::PlayMusic(Component* owner, std::string path) {
    StartRoutine(PlayLoadedMusic(GetClip(owner, std::move(path), true)));
}

Routine SoundQuibger::PlayLoadedMusic(Task<SoundClip*> clip) {
    const auto loaded = [clip] { return clip.IsCompleted(); };
    co_await Until(loaded);
    PlayMusic(clip.Result());
}

void SoundQuibger::PlayMusic(Component* owner, bool firstTrackIsIntro, std::vector<std::string> playlist) {
    if (playlist.empty())
        return;
    // A single track is plain looped music, even when marked as an intro.
    if (playlist.size() == 1) {
        PlayMusic(owner, playlist.front());
        return;
    }
    if (!firstTrackIsIntro) {
        StartPlaylist(owner, std::move(playlist), false);
        return;
    }
    std::string intro = playlist.front();
    playlist.erase(playlist.begin());
    StartRoutine(PlayIntroThenPlaylist(owner, GetClip(owner, std::move(intro), true), std::move(playlist)));
}

void SoundQuibger::PlayMusic(Component* owner, bool firstTrackIsIntro, std::string first,
                             std::vector<std::string> playlist) {
    if (first.empty())
        return;
    if (playlist.empty()) {
        PlayMusic(owner, std::move(first));
        return;
    }
    if (!firstTrackIsIntro) {
        // first becomes entry 0, so it opens the music in Default order; Random and Shuffle may
        // begin with another entry.
        playlist.insert(playlist.begin(), std::move(first));
        StartPlaylist(owner, std::move(playlist), false);
        return;
    }
    StartRoutine(PlayIntroThenPlaylist(owner, GetClip(owner, std::move(first), true), std::move(playlist)));
}

void SoundQuibger::PlayMusic(PlayingOrder order, Component* owner, bool firstTrackIsIntro, std::string first,
                             std::vector<std::string> playlist) {
    // StartPlaylist reads this later, so it is set first; it also stays in force for playlists
    // started without an order.
    _playlistPlayingOrder = order;
    PlayMusic(owner, firstTrackIsIntro, std::move(first), std::move(playlist));
}

void SoundQuibger::PlayMusic(PlayingOrder order, Component* owner, bool firstTrackIsIntro,
                             std::vector<std::string> playlist) {
    _playlistPlayingOrder = order;
    PlayMusic(owner, firstTrackIsIntro, std::move(playlist));
}

Routine SoundQuibger::PlayIntroThenPlaylist(Ref<Component> owner, Task<SoundClip*> intro,
                                            std::vector<std::string> playlist) {
    const auto loaded = [intro] { return intro.IsCompleted(); };
    co_await Until(loaded);
    // This order matters: PlayMusic empties the playlist and loops the sources, and StartPlaylist
    // then fills the list and turns looping off, so that the intro ends and the first track can
    // follow.
    PlayMusic(intro.Result());
    StartPlaylist(owner.Get(), std::move(playlist), true);
}

void SoundQuibger::PlaySfx(Component* owner, std::string path, DuckType duckType) {
    StartRoutine(PlayLoadedSfx(GetClip(owner, std::move(path), false), duckType));
}

Routine SoundQuibger::PlayLoadedSfx(Task<SoundClip*> clip, DuckType duckType) {
    const auto loaded = [clip] { return clip.IsCompleted(); };
    co_await Until(loaded);
    PlaySfx(clip.Result(), duckType);
}

void SoundQuibger::PlayVoice(Component* owner, std::string path) {
    StartRoutine(PlayLoadedVoice(GetClip(owner, std::move(path), false)));
}

Routine SoundQuibger::PlayLoadedVoice(Task<SoundClip*> clip) {
    const auto loaded = [clip] { return clip.IsCompleted(); };
    co_await Until(loaded);
    PlayVoice(clip.Result(), 0.0f);
}

// Playlist ----------------------------------------------------------------------------------------------------------

void SoundQuibger::StartPlaylist(Component* owner, std::vector<std::string> playlist, bool startAfterCurrentTrack) {
    {
        const std::lock_guard lock(_playlistLock);
        _playlist = std::move(playlist);
        _playlistOwner = owner ? owner : this;
        // What was preloaded for the old list must not play in the new one; the new generation
        // also rejects loads still on their way.
        _preloadedTrack = nullptr;
        _failedPreload.reset();
        ++_playlistGeneration;
        if (HasMusicSources()) {
            // A looping source would never fall silent, and AdvancePlaylist waits for silence.
            _musicSource1->SetLoop(false);
            _musicSource2->SetLoop(false);
        }
        AddMode(PlayMode::PlaylistActive);
        // Removing first keeps the handler registered once when one playlist replaces another.
        PlaylistTrackChange.Remove(this, &SoundQuibger::PlaylistTrackChanged);
        PlaylistTrackChange.Add(this, &SoundQuibger::PlaylistTrackChanged);
        switch (_playlistPlayingOrder) {
        case PlayingOrder::Random:
            _playlistPointer = size_t(Random::Shared().Range(0, int(_playlist.size())));
            break;
        case PlayingOrder::Shuffle:
            Shuffle(_playlist);
            _playlistPointer = 0;
            break;
        default:
            _playlistPointer = 0;
            break;
        }
    }
    // Outside the block above, because both calls take the lock themselves. The preload leaves the
    // running track alone, and its end brings the change.
    if (startAfterCurrentTrack)
        PreloadTrack();
    else
        PlaylistTrackChanged();
}

void SoundQuibger::PlaylistTrackChanged() {
    StartRoutine(ChangeTrack());
}

Routine SoundQuibger::ChangeTrack() {
    // A track that cannot be had is passed over, with one error for it; when no track of the list can be had, the
    // last good one plays on as plain music rather than being asked for again every frame.
    const ChangeCount changing(_trackChanges);
    size_t failures = 0;
    while (true) {
        Ref<SoundClip> preloaded;
        std::string path;
        Ref<Component> owner;
        uint64_t generation = 0;
        size_t count = 0;
        bool knownToFail = false;
        {
            const std::lock_guard lock(_playlistLock);
            // What the round needs is copied under the lock, and the waits happen without it. The
            // preloaded clip is taken out so that it is played once.
            preloaded = std::exchange(_preloadedTrack, nullptr);
            if (_playlistPointer < _playlist.size())
                path = _playlist[_playlistPointer];
            owner = _playlistOwner;
            generation = _playlistGeneration;
            count = _playlist.size();
            // True only when the failed preload was for this very index; the mark is cleared at
            // the same time. A failed preload of track 2 thus makes track 2 pass without a second
            // request or error.
            knownToFail = std::exchange(_failedPreload, std::nullopt) == _playlistPointer;
        }
        if (preloaded) {
            CrossFade(preloaded);
            PrepareNextTrack();
            co_return;
        }
        if (count == 0)
            co_return;
        Ref<SoundClip> clip;
        if (!path.empty() && !knownToFail) {
            const Task<SoundClip*> loading = GetClip(owner.Get(), path, true);
            const auto loaded = [loading] { return loading.IsCompleted(); };
            co_await Until(loaded);
            // The list was replaced or cleared during the wait, so this clip is not played.
            if (generation != _playlistGeneration)
                co_return;
            clip = loading.Result();
        }
        if (clip) {
            CrossFade(clip);
            PrepareNextTrack();
            co_return;
        }
        // With three tracks and none loading, the first two failures skip on and the third gives
        // up.
        if (++failures >= count) {
            StayOnLastGoodTrack();
            co_return;
        }
        SkipTrack();
    }
}

void SoundQuibger::StayOnLastGoodTrack() {
    Log::Warning("[SoundQuibger] No further track of the playlist could be loaded; the playlist stops.");
    // The active source holds the latest track that was started. PlayMusic leaves playlist mode by
    // itself and loops that clip; the branch without a clip has to do the same clean-up by hand.
    SoundClip* last = nullptr;
    if (HasMusicSources())
        last = (_activeFirstMusicSource ? *_musicSource1 : *_musicSource2).Clip();
    if (last)
        PlayMusic(Ref<SoundClip>(last));
    else {
        RemoveMode(PlayMode::PlaylistActive);
        PlaylistTrackChange.Remove(this, &SoundQuibger::PlaylistTrackChanged);
        ClearPlaylist();
    }
}

void SoundQuibger::PrepareNextTrack() {
    // From here on the pointer names the upcoming track, not the one playing, so a change can use
    // it as it is.
    if (SkipTrack())
        PreloadTrack();
}

bool SoundQuibger::SkipTrack() {
    const std::lock_guard lock(_playlistLock);
    const size_t count = _playlist.size();
    if (count == 0)
        return false;
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        size_t next = 0;
        // Draws until the result differs from the current entry; with one entry that would never
        // end, so it stays at 0.
        if (count > 1)
            do
                next = size_t(Random::Shared().Range(0, int(count)));
            while (next == _playlistPointer);
        _playlistPointer = next;
    } else if (++_playlistPointer >= count) {
        // Past the end the pointer wraps, for three tracks 0, 1, 2, 0. A shuffled list is mixed
        // again until its first entry is not the path at its old end: after c, an order of c, a, b
        // is thrown again.
        _playlistPointer = 0;
        const std::string last = _playlist.back();
        // A list of one path over and over has no other order: reshuffling it would never end.
        const bool canDiffer =
            std::any_of(_playlist.begin(), _playlist.end(), [&](const std::string& path) { return path != last; });
        if (_playlistPlayingOrder == PlayingOrder::Shuffle && count > 1 && canDiffer)
            do
                Shuffle(_playlist);
            while (_playlist.front() == last);
    }
    // False tells PrepareNextTrack not to preload an empty path; ChangeTrack meets that path
    // itself and counts it as a failure.
    return !_playlist[_playlistPointer].empty();
}

void SoundQuibger::PreloadTrack() {
    std::string path;
    Ref<Component> owner;
    uint64_t generation = 0;
    size_t pointer = 0;
    {
        const std::lock_guard lock(_playlistLock);
        if (_playlistPointer < _playlist.size())
            path = _playlist[_playlistPointer];
        owner = _playlistOwner;
        generation = _playlistGeneration;
        pointer = _playlistPointer;
    }
    if (path.empty() || !owner)
        return;
    StartRoutine(KeepPreloaded(GetClip(owner.Get(), path, true), generation, pointer));
}

Routine SoundQuibger::KeepPreloaded(Task<SoundClip*> clip, uint64_t playlist, size_t pointer) {
    const auto loaded = [clip] { return clip.IsCompleted(); };
    co_await Until(loaded);
    const std::lock_guard lock(_playlistLock);
    // A clip for an older list is dropped. For the current one an empty result is noted by index,
    // so ChangeTrack passes over it.
    if (playlist == _playlistGeneration) {
        _preloadedTrack = clip.Result();
        if (!clip.Result())
            _failedPreload = pointer;
    }
}

void SoundQuibger::ClearPlaylist() {
    const std::lock_guard lock(_playlistLock);
    _playlist.clear();
    _playlistOwner = nullptr;
    _preloadedTrack = nullptr;
    _failedPreload.reset();
    _playlistPointer = 0;
    ++_playlistGeneration;
}

void SoundQuibger::AdvancePlaylist() {
    // A preload counts in _musicLoads, so a track that ends early waits for it rather than loading
    // the same path twice. _trackChanges covers the change itself; otherwise each silent frame
    // could start another one.
    if (GetMode() == PlayMode::NeedMusicSwitch && !IsMusicPlaying() && _musicLoads == 0 && _trackChanges == 0)
        PlaylistTrackChange.Raise();
}

} // namespace Quib::SoundQuibger
