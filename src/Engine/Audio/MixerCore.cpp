/*
 * Mixes the voices of all sources through a tree of groups into one stereo output, on a clock
 * counted in frames. Mix and Advance cut time into chunks for RunChunk, which updates ducking,
 * renders or skips the voices, runs the groups from children up to Master, applies the limiter,
 * moves _frame on and prunes what has ended. Control calls such as SetGain, MoveToBlend or Play
 * change ramps, sources and voices between chunks. Groups are known by their index in _groups,
 * where a parent stands before its children.
 */
#include "Engine/Audio/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {
/// Levels, cutoffs and ducking are worked out once per chunk of this many frames of the mixer clock, whatever the
/// size of the buffers asked for, so the result does not depend on the device.
constexpr int ControlFrames = 256;
/// The largest change of a gain from one frame to the next: a full-scale jump takes 5 ms, which does not click.
constexpr float SlewPerFrame = 1.0f / 240.0f;
// A rate above zero keeps a voice moving forward through its clip.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 16.0f;
constexpr float MinCutoffHz = 10.0f;
/// At and below this cutoff a group is heard through its filter alone; between it and OpenCutoffHz the filtered
/// sound fades in.
constexpr float FullFilterHz = 20000.0f;
constexpr char MasterName[] = "Master";

// Cutoffs are ramped and averaged as logarithms, so equal steps are equal pitch intervals: halfway
// between 200 Hz and 20000 Hz lies 2000 Hz. The lower clamp keeps the logarithm finite.
float LogCutoff(float hz) {
    return std::log(std::clamp(hz, MinCutoffHz, OpenCutoffHz));
}

const float OpenLogCutoff = LogCutoff(OpenCutoffHz);
const float FullLogCutoff = LogCutoff(FullFilterHz);

// Zero, negative and NaN durations all give 0 frames.
int64_t SecondsToFrames(double seconds) {
    return seconds > 0.0 ? std::llround(seconds * AudioSampleRate) : 0;
}

// The step grows with gains above 1, so a jump from 0 to 10 moves by 10/240 per frame and still
// takes 240 frames.
float Slew(float applied, float target) {
    const float step = SlewPerFrame * std::max({1.0f, target, applied});
    return applied + std::clamp(target - applied, -step, step);
}
} // namespace

// Testing the end first makes a ramp of no length return its target and keeps the division below
// from dividing by zero.
float MixerCore::Ramp::At(int64_t frame) const {
    if (frame >= end)
        return to;
    if (frame <= start)
        return from;
    const double share = static_cast<double>(frame - start) / static_cast<double>(end - start);
    return from + (to - from) * static_cast<float>(share);
}

// Master takes index 0, where RunChunk fetches the finished mix, and starts at full level with an
// open filter.
MixerCore::MixerCore() {
    Group master;
    master.path = MasterName;
    master.gain = {1.0f, 1.0f, 0, 0};
    master.logCutoff = {OpenLogCutoff, OpenLogCutoff, 0, 0};
    _groups.push_back(std::move(master));
}

// Appending after the parent has been found gives each child a higher index than its parent, which
// MixGroups relies on. A failed check throws before _groups changes.
MixerGroupId MixerCore::AddGroup(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        throw std::invalid_argument(fmt::format("mixer group '{}': a group goes under Master", path));
    const std::string_view parentPath = path.substr(0, slash);
    if (slash + 1 == path.size())
        throw std::invalid_argument(fmt::format("mixer group '{}': empty name", path));
    const std::optional<MixerGroupId> parent = FindGroup(parentPath);
    if (!parent)
        throw std::invalid_argument(fmt::format("mixer group '{}': no parent group '{}'", path, parentPath));
    if (FindGroup(path))
        throw std::invalid_argument(fmt::format("mixer group '{}' exists already", path));
    Group group;
    group.path = path;
    group.parent = parent->index;
    group.gain = {1.0f, 1.0f, 0, 0};
    group.logCutoff = {OpenLogCutoff, OpenLogCutoff, 0, 0};
    _groups.push_back(std::move(group));
    return {static_cast<int>(_groups.size()) - 1};
}

std::optional<MixerGroupId> MixerCore::FindGroup(std::string_view path) const {
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].path == path)
            return MixerGroupId{static_cast<int>(i)};
    return std::nullopt;
}

const std::string& MixerCore::GroupPath(MixerGroupId group) const {
    return GroupAt(group).path;
}

// The range check for callers' ids; the const overload goes through it too.
MixerCore::Group& MixerCore::GroupAt(MixerGroupId group) {
    if (group.index < 0 || group.index >= GroupCount())
        throw std::out_of_range(fmt::format("mixer group {} does not exist", group.index));
    return _groups[static_cast<size_t>(group.index)];
}

const MixerCore::Group& MixerCore::GroupAt(MixerGroupId group) const {
    return const_cast<MixerCore*>(this)->GroupAt(group);
}

int MixerCore::GroupIndex(std::string_view path, std::string_view what) const {
    const std::optional<MixerGroupId> group = FindGroup(path);
    if (!group)
        throw std::invalid_argument(fmt::format("{}: no mixer group '{}'", what, path));
    return group->index;
}

void MixerCore::SetGain(MixerGroupId id, float db) {
    // NaN would pass through std::clamp and reach the samples.
    if (std::isnan(db))
        return;
    Group& group = GroupAt(id);
    group.gainDb = std::clamp(db, SilenceDb, MaxGainDb);
    const float gain = DbToGain(group.gainDb);
    // A ramp with equal ends and end frame 0 is a constant, so this also cancels a snapshot move
    // in progress. MixGroups still slews the audible gain towards it.
    group.gain = {gain, gain, 0, 0};
}

float MixerCore::Gain(MixerGroupId id) const {
    const Group& group = GroupAt(id);
    // After the ramp the stored dB value is returned as set, without rounding from a trip through
    // the amplitude; during it the level is worked out from the current gain.
    return _frame >= group.gain.end ? group.gainDb : GainToDb(group.gain.At(_frame));
}

void MixerCore::SetCutoff(MixerGroupId id, float hz) {
    if (std::isnan(hz))
        return;
    Group& group = GroupAt(id);
    const float logCutoff = LogCutoff(hz);
    group.logCutoff = {logCutoff, logCutoff, 0, 0};
}

float MixerCore::Cutoff(MixerGroupId id) const {
    const Group& group = GroupAt(id);
    // The exponential of a logarithm can round to slightly above the limit.
    return std::min(std::exp(group.logCutoff.At(_frame)), OpenCutoffHz);
}

float MixerCore::DuckingDb(MixerGroupId id) const {
    return GainToDb(GroupAt(id).duckTo);
}

void MixerCore::BindParameter(std::string name, MixerGroupId group) {
    // Called for its range check, which throws before the map is touched.
    GroupAt(group);
    _parameters[std::move(name)] = group.index;
    // The flags are rebuilt from scratch because rebinding a name can leave its former group
    // without a parameter.
    for (Group& each : _groups)
        each.bound = false;
    for (const auto& [parameter, index] : _parameters)
        _groups[static_cast<size_t>(index)].bound = true;
}

bool MixerCore::SetParameter(std::string_view name, float db) {
    const auto found = _parameters.find(std::string(name));
    if (found == _parameters.end() || std::isnan(db))
        return false;
    SetGain({found->second}, db);
    return true;
}

std::optional<float> MixerCore::Parameter(std::string_view name) const {
    const auto found = _parameters.find(std::string(name));
    if (found == _parameters.end())
        return std::nullopt;
    return Gain({found->second});
}

// Resolves paths to group indices and precomputes amplitudes and log cutoffs, so a blend needs no
// conversion per entry. An unknown path throws before _snapshots changes.
void MixerCore::AddSnapshot(const MixerSnapshot& snapshot) {
    Snapshot resolved{snapshot.name, {}};
    const std::string what = fmt::format("snapshot '{}'", snapshot.name);
    for (const SnapshotGroup& group : snapshot.groups) {
        const float db = std::clamp(group.gainDb, SilenceDb, MaxGainDb);
        resolved.entries.push_back({GroupIndex(group.path, what), db, DbToGain(db), LogCutoff(group.cutoffHz)});
    }
    for (Snapshot& existing : _snapshots)
        if (existing.name == snapshot.name) {
            // A snapshot of the same name is replaced in place, which keeps names unique for
            // FindSnapshot.
            existing = std::move(resolved);
            return;
        }
    _snapshots.push_back(std::move(resolved));
}

const MixerCore::Snapshot* MixerCore::FindSnapshot(std::string_view name) const {
    for (const Snapshot& snapshot : _snapshots)
        if (snapshot.name == name)
            return &snapshot;
    return nullptr;
}

bool MixerCore::HasSnapshot(std::string_view name) const {
    return FindSnapshot(name) != nullptr;
}

// Moves each group to the weighted mean of the snapshots that list it; a group none of them lists
// keeps its course. Weights 1 and 3 with gains 1.0 and 0.5 give 2.5 / 4 = 0.625. The sums are
// collected first, so an unknown name or a total of zero returns false with no group changed.
bool MixerCore::MoveToBlend(std::span<const SnapshotWeight> weights, double seconds) {
    struct Sum {
        float weight = 0.0f;
        float gain = 0.0f;
        float logCutoff = 0.0f;
        int contributors = 0;
        float onlyDb = 0.0f;
    };
    std::vector<Sum> sums(_groups.size());
    float total = 0.0f;
    for (const SnapshotWeight& share : weights) {
        const Snapshot* snapshot = FindSnapshot(share.snapshot);
        if (!snapshot)
            return false;
        const float weight = std::isnan(share.weight) ? 0.0f : std::max(share.weight, 0.0f);
        if (weight == 0.0f)
            continue;
        total += weight;
        for (const SnapshotEntry& entry : snapshot->entries) {
            Sum& sum = sums[static_cast<size_t>(entry.group)];
            sum.weight += weight;
            sum.gain += weight * entry.gain;
            sum.logCutoff += weight * entry.logCutoff;
            sum.contributors += 1;
            // Of use just when one entry contributes: its dB value is then kept exactly instead of
            // being converted back from the amplitude.
            sum.onlyDb = entry.gainDb;
        }
    }
    if (total <= 0.0f)
        return false;

    // Zero seconds puts the end at the current frame, so the new values hold at once.
    const int64_t end = _frame + SecondsToFrames(seconds);
    for (size_t i = 0; i < _groups.size(); ++i) {
        const Sum& sum = sums[i];
        if (sum.weight <= 0.0f)
            continue;
        Group& group = _groups[i];
        // The level of a bound group belongs to its parameter, so a snapshot moves its cutoff
        // alone.
        if (!group.bound) {
            const float gain = sum.gain / sum.weight;
            // Starting from the present value lets a new move interrupt a running one without a
            // jump.
            group.gain = {group.gain.At(_frame), gain, _frame, end};
            group.gainDb = sum.contributors == 1 ? sum.onlyDb : GainToDb(gain);
        }
        const float logCutoff = sum.logCutoff / sum.weight;
        group.logCutoff = {group.logCutoff.At(_frame), logCutoff, _frame, end};
    }
    return true;
}

void MixerCore::AddDucking(const Ducking& ducking) {
    const std::string what = fmt::format("ducking of '{}' by '{}'", ducking.target, ducking.trigger);
    // Both paths are resolved before the push, so an unknown one throws with _ducks unchanged.
    Duck duck{GroupIndex(ducking.trigger, what), GroupIndex(ducking.target, what), ducking, 0.0f};
    // A depth above 0 dB becomes 0, so ducking cannot raise a group; the least times below keep
    // the division in UpdateDucking away from zero.
    duck.settings.depthDb = std::clamp(ducking.depthDb, SilenceDb, 0.0f);
    duck.settings.attackSeconds = std::max(ducking.attackSeconds, 0.001f);
    duck.settings.releaseSeconds = std::max(ducking.releaseSeconds, 0.001f);
    _ducks.push_back(std::move(duck));
}

float MixerCore::HeardPeak(int group) const {
    // What the groups above let through counts: a trigger under a silenced bus is not heard, so it ducks nothing.
    float peak = _groups[static_cast<size_t>(group)].peak;
    // The group's own gain is already in its peak, so the walk starts at its parent: a peak of 0.5
    // under a parent applied at 0.5 is heard as 0.25.
    for (int parent = _groups[static_cast<size_t>(group)].parent; parent >= 0 && peak > 0.0f;
         parent = _groups[static_cast<size_t>(parent)].parent)
        peak *= _groups[static_cast<size_t>(parent)].applied;
    return peak;
}

// Runs before the chunk is mixed, so it judges triggers by the peaks of the chunk before. The old
// target becomes duckFrom, which joins the gain ramps of neighbouring chunks.
void MixerCore::UpdateDucking(int frames) {
    for (Group& group : _groups) {
        group.duckFrom = group.duckTo;
        group.duckTo = 1.0f;
    }
    for (Duck& duck : _ducks) {
        const float peak = HeardPeak(duck.trigger);
        const bool loud = peak > 0.0f && GainToDb(peak) > duck.settings.thresholdDb;
        const float seconds = loud ? duck.settings.attackSeconds : duck.settings.releaseSeconds;
        // The share of the full way covered in this chunk: with an attack of 2560 frames, a chunk
        // of 256 moves the amount by 0.1.
        const float change = static_cast<float>(frames) / (seconds * AudioSampleRate);
        duck.amount = std::clamp(duck.amount + (loud ? change : -change), 0.0f, 1.0f);
        // The depth is scaled in dB, so -12 dB at an amount of 0.5 gives -6 dB. Several duckings
        // of one target multiply, which adds their dB.
        _groups[static_cast<size_t>(duck.target)].duckTo *= DbToGain(duck.settings.depthDb * duck.amount);
    }
}

void MixerCore::Mix(float* out, int frames) {
    for (int done = 0; done < frames;) {
        // Chunks end on multiples of ControlFrames of the clock, not of the buffer: from frame
        // 200, a request for 500 frames runs as 56, 256 and 188. RunChunk moves _frame on between
        // them.
        const int chunk = std::min(frames - done, ControlFrames - static_cast<int>(_frame % ControlFrames));
        RunChunk(out + 2 * static_cast<ptrdiff_t>(done), chunk);
        done += chunk;
    }
}

// Moves the clock without producing sound. The fraction of a frame left over is carried to the
// next call, so many short steps do not lose time.
void MixerCore::Advance(double seconds) {
    if (!(seconds > 0.0))
        return;
    constexpr double frameTolerance = 1e-6;
    _advanceRemainder += seconds * AudioSampleRate;
    const auto frames = static_cast<int64_t>(std::floor(_advanceRemainder + frameTolerance));
    _advanceRemainder -= static_cast<double>(frames);
    for (int64_t done = 0; done < frames;) {
        // Same boundaries as in Mix, so ducking is worked out on the same grid.
        const int64_t chunk = std::min<int64_t>(frames - done, ControlFrames - _frame % ControlFrames);
        RunChunk(nullptr, static_cast<int>(chunk));
        done += chunk;
    }
}

// Ducking comes first because the group gains use its result. _frame stays at the chunk's start
// until everything is done, since MixGroups reads it as such.
void MixerCore::RunChunk(float* out, int frames) {
    const int64_t chunkStart = _frame;
    UpdateDucking(frames);
    if (out == nullptr) {
        for (Voice& voice : _voices)
            SkipVoice(voice, _sources.at(voice.source), chunkStart, frames);
        // With nothing rendered, gains go straight to their value at the chunk's end. A peak of 0
        // makes every trigger count as quiet, so ducking releases meanwhile.
        for (Group& group : _groups) {
            group.applied = group.gain.At(chunkStart + frames) * group.duckTo;
            group.peak = 0.0f;
        }
    } else {
        for (Group& group : _groups)
            group.buffer.assign(2 * static_cast<size_t>(frames), 0.0f);
        for (Voice& voice : _voices)
            RenderVoice(voice, _sources.at(voice.source), chunkStart, frames);
        MixGroups(frames);
        // Complete once MixGroups returns, because by then the child groups have been added in.
        std::vector<float>& master = _groups.front().buffer;
        _limiter.Process(master.data(), frames);
        std::copy(master.begin(), master.end(), out);
    }
    _frame = chunkStart + frames;
    Prune();
}

// Tells whether the voice does not start in this chunk. While held, its start is pushed back by
// the chunk's length, which freezes the delay: a start at frame 1000 becomes 1256 after 256 held
// frames.
bool MixerCore::WaitsOutChunk(Voice& voice, bool held, int64_t chunkStart, int frames) {
    const bool waits = voice.startFrame >= chunkStart + frames || (held && voice.startFrame > chunkStart);
    if (waits && held)
        voice.startFrame += frames;
    return waits;
}

void MixerCore::RenderVoice(Voice& voice, const Source& source, int64_t chunkStart, int frames) {
    const SourceSettings& settings = source.settings;
    const bool held = _paused && !settings.ignorePause;
    if (WaitsOutChunk(voice, held, chunkStart, frames))
        return;
    // A held voice that has faded out keeps its position, so it goes on from there when released.
    if (held && voice.applied == 0.0f)
        return;
    const AudioClip& clip = *voice.clip;
    const int64_t length = clip.Frames();
    if (length == 0) {
        voice.finished = true;
        return;
    }

    const bool loop = voice.main && settings.loop;
    const bool stereo = clip.Channels() == 2;
    // A stopping or held voice aims at zero, and Slew fades it out over the following frames
    // instead of cutting it off.
    const float target = voice.stopping || held ? 0.0f : settings.volume * voice.volumeScale;
    const float* samples = clip.Samples().data();
    float* buffer = _groups[static_cast<size_t>(settings.group.index)].buffer.data();
    double position = voice.position;
    float applied = voice.applied;
    // A voice due within the chunk begins at its exact frame, not at the chunk's edge.
    for (int i = static_cast<int>(std::max<int64_t>(0, voice.startFrame - chunkStart)); i < frames; ++i) {
        if (position >= static_cast<double>(length)) {
            if (!loop) {
                voice.finished = true;
                break;
            }
            // The remainder keeps the overshoot, so a loop does not drift: with a length of 100,
            // position 100.5 goes to 0.5.
            position = std::fmod(position, static_cast<double>(length));
        }
        applied = Slew(applied, target);
        const auto index = static_cast<int64_t>(position);
        const auto share = static_cast<float>(position - static_cast<double>(index));
        // The neighbour to interpolate with. After the last frame a loop takes the first one, so
        // the seam is smooth; otherwise the last frame is repeated, which avoids reading past the
        // clip.
        const int64_t next = index + 1 < length ? index + 1 : (loop ? 0 : index);
        float left = 0.0f;
        float right = 0.0f;
        if (stereo) {
            left = samples[2 * index] + (samples[2 * next] - samples[2 * index]) * share;
            right = samples[2 * index + 1] + (samples[2 * next + 1] - samples[2 * index + 1]) * share;
        } else {
            left = samples[index] + (samples[next] - samples[index]) * share;
            right = left;
        }
        // Added rather than assigned, because several voices can share a group's buffer.
        buffer[2 * i] += left * applied;
        buffer[2 * i + 1] += right * applied;
        position += settings.pitch;
        if (applied == 0.0f && target == 0.0f) {
            voice.finished = voice.stopping;
            break;
        }
    }
    // Catches a clip that ends exactly with the chunk, so it is pruned now and not one chunk
    // later.
    if (!loop && position >= static_cast<double>(length))
        voice.finished = true;
    voice.position = position;
    voice.applied = applied;
}

// The silent counterpart of RenderVoice: it works out the chunk's effect on the voice in one step
// instead of frame by frame.
void MixerCore::SkipVoice(Voice& voice, const Source& source, int64_t chunkStart, int frames) {
    const SourceSettings& settings = source.settings;
    const bool held = _paused && !settings.ignorePause;
    if (WaitsOutChunk(voice, held, chunkStart, frames))
        return;
    // Nobody hears a fade here, so a stopping voice ends at once.
    if (voice.stopping) {
        voice.finished = true;
        return;
    }
    if (held) {
        voice.applied = 0.0f;
        return;
    }
    const auto length = static_cast<double>(voice.clip->Frames());
    // Leaves out the frames before the start: a voice due at 300 in a chunk from 256 to 512 has
    // played 212.
    const int64_t played = chunkStart + frames - std::max(voice.startFrame, chunkStart);
    voice.applied = settings.volume * voice.volumeScale;
    voice.position += settings.pitch * static_cast<double>(played);
    if (voice.position >= length) {
        // The length test keeps fmod from dividing by zero; an empty clip finishes even when it
        // loops.
        if (voice.main && settings.loop && length > 0.0)
            voice.position = std::fmod(voice.position, length);
        else
            voice.finished = true;
    }
}

// Filters each group, applies its gain and adds it to its parent's buffer, all in place.
void MixerCore::MixGroups(int frames) {
    const int64_t chunkStart = _frame;
    const int64_t chunkEnd = _frame + frames;
    // Going backwards handles children before their parents, so a buffer already holds its
    // children's sound when its own filter and gain are applied.
    for (size_t g = _groups.size(); g-- > 0;) {
        Group& group = _groups[g];
        float* buffer = group.buffer.data();
        // The filter runs all the time, so it never starts cold with a click; near the open cutoff its output fades
        // in over the dry signal rather than switching on.
        const float logCutoff = group.logCutoff.At(chunkStart + frames / 2);
        group.filter.Set(Biquad::Kind::LowPass, std::min(std::exp(logCutoff), FullFilterHz));
        const float wet = std::clamp((OpenLogCutoff - logCutoff) / (OpenLogCutoff - FullLogCutoff), 0.0f, 1.0f);
        for (int i = 0; i < 2 * frames; ++i) {
            // Samples are interleaved, so even indices feed the filter's left history and odd ones
            // the right.
            const float filtered = group.filter.Process(buffer[i], i % 2);
            buffer[i] += (filtered - buffer[i]) * wet;
        }
        const float from = group.gain.At(chunkStart) * group.duckFrom;
        const float to = group.gain.At(chunkEnd) * group.duckTo;
        float applied = group.applied;
        float peak = 0.0f;
        for (int i = 0; i < frames; ++i) {
            // Using i + 1 makes the last frame land on the chunk's end value, from which the next
            // chunk goes on. Slew then limits jumps that the ramp does not cover, such as one made
            // by SetGain.
            const float target = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
            applied = Slew(applied, target);
            buffer[2 * i] *= applied;
            buffer[2 * i + 1] *= applied;
            // Measured after the gain; HeardPeak reads it when the next chunk updates ducking.
            peak = std::max({peak, std::abs(buffer[2 * i]), std::abs(buffer[2 * i + 1])});
        }
        group.applied = applied;
        group.peak = peak;
        if (group.parent >= 0) {
            float* parent = _groups[static_cast<size_t>(group.parent)].buffer.data();
            for (int i = 0; i < 2 * frames; ++i)
                parent[i] += buffer[i];
        }
    }
}

// Finished voices go first, then removed sources that no voice uses any more. A removed source has
// to stay while its voices fade, because RunChunk looks it up with at(), which throws for a
// missing id.
void MixerCore::Prune() {
    std::erase_if(_voices, [](const Voice& voice) { return voice.finished; });
    std::erase_if(_sources, [this](const auto& entry) {
        return entry.second.removed && std::none_of(_voices.begin(), _voices.end(),
                                                    [&](const Voice& voice) { return voice.source == entry.first; });
    });
}

// With the sources gone, later calls for an old id find nothing and return, and AddSource hands
// out ids without creating an entry.
void MixerCore::Close() {
    _closed = true;
    _voices.clear();
    _sources.clear();
}

int MixerCore::AddSource(const SourceSettings& settings) {
    const int id = _nextSource++;
    if (_closed)
        return id;
    SourceSettings clamped = settings;
    // The entry has to exist first, because UpdateSource ignores unknown ids.
    _sources[id] = {};
    UpdateSource(id, clamped);
    return id;
}

void MixerCore::RemoveSource(int source) {
    const auto found = _sources.find(source);
    if (found == _sources.end())
        return;
    Stop(source);
    // Marked after Stop, because Stop prunes and could otherwise erase the entry that found still
    // points to.
    found->second.removed = true;
    Prune();
}

// Clamps the caller's settings in place, so the caller sees the values in effect. A group that
// does not exist throws before the source changes.
void MixerCore::UpdateSource(int source, SourceSettings& settings) {
    const auto found = _sources.find(source);
    if (found == _sources.end())
        return;
    if (settings.group.index < 0 || settings.group.index >= GroupCount())
        throw std::invalid_argument(
            fmt::format("a source plays into mixer group {}, which does not exist", settings.group.index));
    settings.pitch = std::isnan(settings.pitch) ? 1.0f : std::clamp(settings.pitch, MinPitch, MaxPitch);
    settings.volume = std::isnan(settings.volume) ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f);
    // The voice holds its own clip, so the old sound fades out while the source already has the
    // new one.
    if (settings.clip != found->second.settings.clip)
        if (Voice* main = MainVoice(source))
            StopVoice(*main);
    found->second.settings = settings;
}

// Skips main voices that are fading out, so after a restart it finds the new voice even while the
// old one is still heard.
MixerCore::Voice* MixerCore::MainVoice(int source) {
    for (Voice& voice : _voices)
        if (voice.source == source && voice.main && !voice.stopping && !voice.finished)
            return &voice;
    return nullptr;
}

const MixerCore::Voice* MixerCore::MainVoice(int source) const {
    return const_cast<MixerCore*>(this)->MainVoice(source);
}

void MixerCore::Play(int source, double delaySeconds) {
    const auto found = _sources.find(source);
    if (found == _sources.end() || found->second.removed)
        return;
    // The former voice fades out under the new one. This comes before the clip test, so Play
    // without a clip still ends what was playing.
    if (Voice* main = MainVoice(source))
        StopVoice(*main);
    const SourceSettings& settings = found->second.settings;
    if (!settings.clip)
        return;
    Voice voice;
    voice.source = source;
    voice.clip = settings.clip;
    voice.main = true;
    voice.startFrame = _frame + SecondsToFrames(delaySeconds);
    // Starting at the full volume skips the slew, so the clip's attack is not softened.
    voice.applied = settings.volume;
    _voices.push_back(std::move(voice));
}

void MixerCore::PlayOnce(int source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    const auto found = _sources.find(source);
    if (found == _sources.end() || found->second.removed || !clip)
        return;
    Voice voice;
    voice.source = source;
    voice.clip = std::move(clip);
    // There is no upper limit, so a one-shot can be louder than its source's volume; NaN and
    // negative scales give silence.
    voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    voice.startFrame = _frame;
    voice.applied = found->second.settings.volume * voice.volumeScale;
    _voices.push_back(std::move(voice));
}

void MixerCore::Stop(int source) {
    for (Voice& voice : _voices)
        if (voice.source == source)
            StopVoice(voice);
    Prune();
}

// Marks the voice to fade out in the next chunks. One whose start frame has not passed has made no
// sound, so it is finished at once: a voice due at frame 5000 and stopped at 1000 needs no fade.
void MixerCore::StopVoice(Voice& voice) const {
    voice.stopping = true;
    voice.finished = voice.finished || voice.startFrame >= _frame;
}

bool MixerCore::IsPlaying(int source) const {
    return MainVoice(source) != nullptr;
}

double MixerCore::SourceTime(int source) const {
    const Voice* main = MainVoice(source);
    // The position counts clip frames, so at pitch 2 this time runs twice as fast as the clock.
    return main ? main->position / AudioSampleRate : 0.0;
}

void MixerCore::SetSourceTime(int source, double seconds) {
    Voice* main = MainVoice(source);
    if (!main || std::isnan(seconds))
        return;
    // Seeking past the end lands on the last frame, and the voice then ends by the normal path.
    // The maximum keeps the limit at 0 for an empty clip.
    const auto last = static_cast<double>(std::max<int64_t>(main->clip->Frames() - 1, 0));
    main->position = std::clamp(seconds * AudioSampleRate, 0.0, last);
}

// Voices that are fading out are left out, although they still sound for a moment.
int MixerCore::VoiceCount(int source) const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [source](const Voice& voice) {
        return voice.source == source && !voice.stopping && !voice.finished;
    }));
}
