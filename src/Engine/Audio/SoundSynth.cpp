/*
 * Turns a recipe into samples by flattening layers and track notes into one list of timed events,
 * rendering each wanted event into its own mono buffer, and mixing the buffers into the clip with
 * gain and pan. Events point into the recipe, which must stay unchanged while they are used. Tonal
 * notes depend only on their event and can be rendered on several threads; noise notes draw from
 * one shared generator, so their order decides what they sound like. Edge fades and peak scaling
 * come last, over the finished mix.
 */
#include "Engine/Audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <vector>

#include "Engine/Audio/Biquad.h"
#include "Engine/Audio/Decibels.h"

namespace {
constexpr double MaxSoundSeconds = 300.0;
constexpr float MinAttackSeconds = 0.001f;
constexpr float MinReleaseSeconds = 0.005f;
constexpr double EdgeFadeInSeconds = 0.002;
constexpr double EdgeFadeOutSeconds = 0.005;
constexpr double TwoPi = 2.0 * std::numbers::pi;
/// Notes rendered before they are added, and the threads that share the tonal ones.
constexpr size_t NotesPerBatch = 16;
constexpr size_t NoteThreads = 4;

/// One note to render: a layer, or one key of a track's note.
struct Event {
    // Borrowed from the recipe's layers or instruments, not owned.
    const SoundTimbre* timbre = nullptr;
    double frequencyHz = 440.0;
    double start = 0.0; ///< seconds
    double duration = 0.0; ///< seconds held
    float pan = 0.0f;
    float extraDb = 0.0f;
};

/// A small fast generator; noise needs no more, and its sequence is fixed by the seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 0x9E3779B9u) {
        // The xor and shift steps in White turn zero into zero, so a zero state would give the
        // same value for ever.
        if (_state == 0)
            _state = 1;
    }

    float White() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state to about -1..1: a state of 2147483648 gives 0.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

    /// Noise falling 3 dB an octave, from white noise through a fixed set of one-pole filters.
    float Pink() {
        const float white = White();
        _pink[0] = 0.99886f * _pink[0] + white * 0.0555179f;
        _pink[1] = 0.99332f * _pink[1] + white * 0.0750759f;
        _pink[2] = 0.96900f * _pink[2] + white * 0.1538520f;
        _pink[3] = 0.86650f * _pink[3] + white * 0.3104856f;
        _pink[4] = 0.55000f * _pink[4] + white * 0.5329522f;
        _pink[5] = -0.7616f * _pink[5] - white * 0.0168980f;
        // `_pink[6]` still holds a share of the previous white sample here; it is replaced only
        // after the sum.
        const float pink = _pink[0] + _pink[1] + _pink[2] + _pink[3] + _pink[4] + _pink[5] + _pink[6] + white * 0.5362f;
        _pink[6] = white * 0.115926f;
        return pink * 0.11f;
    }

    // Clears the filters' memory so one note does not colour the next. The generator's state is
    // left alone, so successive notes still get different noise.
    void ResetPink() { std::fill(std::begin(_pink), std::end(_pink), 0.0f); }

private:
    uint32_t _state;
    float _pink[7] = {};
};

/// Smooths the jump of a saw or square at the wrap of the phase, which would otherwise alias into harsh tones.
double Blep(double phase, double step) {
    // Only the samples within one step of the wrap are corrected. For a saw at phase 0 this
    // returns -1, so -1 - (-1) gives 0, the middle of the jump; just before the wrap it nears 1
    // and the saw again nears 0.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(SoundWave wave, double phase, double step) {
    switch (wave) {
    case SoundWave::Sine:
        return std::sin(TwoPi * phase);
    case SoundWave::Square: {
        // A square also jumps down at phase 0.5; shifting the phase by half a cycle puts that edge
        // at the wrap, where Blep can smooth it.
        const double half = std::fmod(phase + 0.5, 1.0);
        return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, step) - Blep(half, step);
    }
    case SoundWave::Triangle:
        // The 0.75 shift starts the wave at zero and rising, like the sine: phases 0, 0.25, 0.5
        // and 0.75 give 0, 1, 0 and -1.
        return 4.0 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1.0;
    case SoundWave::Saw:
        return 2.0 * phase - 1.0 - Blep(phase, step);
    case SoundWave::WhiteNoise:
    case SoundWave::PinkNoise:
        break;
    }
    return 0.0;
}

/// Level of the envelope while the note is held, `t` seconds after its start.
float HeldLevel(const SoundEnvelope& envelope, float attack, double t) {
    // `attack` is passed apart from the envelope because the caller raises it to a minimum above
    // zero, which also keeps this division valid.
    if (t < attack)
        return static_cast<float>(t / attack);
    const double intoDecay = t - attack;
    if (envelope.decay > 0.0f && intoDecay < envelope.decay) {
        // The squared remainder falls fast and then eases into the sustain level. With sustain
        // 0.5, halfway through the decay `left` is 0.5 and the level is 0.5 + 0.5 * 0.25 = 0.625.
        const double left = 1.0 - intoDecay / envelope.decay;
        return envelope.sustain + (1.0f - envelope.sustain) * static_cast<float>(left * left);
    }
    return envelope.sustain;
}

Biquad::Kind FilterKind(SoundFilter::Kind kind) {
    switch (kind) {
    case SoundFilter::Kind::HighPass:
        return Biquad::Kind::HighPass;
    case SoundFilter::Kind::BandPass:
        return Biquad::Kind::BandPass;
    // Kind None lands here too; RenderNote then builds a filter but never runs samples through it.
    default:
        return Biquad::Kind::LowPass;
    }
}

/// Renders one note into `note`, which it resizes: held time plus release.
void RenderNote(const Event& event, Noise& noise, std::vector<float>& note) {
    const SoundTimbre& timbre = *event.timbre;
    const float attack = std::max(timbre.envelope.attack, MinAttackSeconds);
    const float release = std::max(timbre.envelope.release, MinReleaseSeconds);
    const auto held = static_cast<int64_t>(std::llround(event.duration * AudioSampleRate));
    const auto total = held + static_cast<int64_t>(std::llround(release * AudioSampleRate));
    note.assign(static_cast<size_t>(total), 0.0f);

    // A sweep time of 0 means the held time; the 1 ms floor avoids dividing by zero for a note
    // with no duration.
    const double sweepSeconds = timbre.sweepSeconds > 0.0f ? timbre.sweepSeconds : std::max(event.duration, 1e-3);
    // The release starts from the level actually reached, so a note let go early does not jump:
    // held 0.05 s with a 0.1 s attack, it fades from 0.5.
    const float releaseFrom = HeldLevel(timbre.envelope, attack, static_cast<double>(held) / AudioSampleRate);
    const bool filtered = timbre.filter.kind != SoundFilter::Kind::None;
    Biquad filter(FilterKind(timbre.filter.kind), timbre.filter.cutoffHz, timbre.filter.q);
    noise.ResetPink();
    const bool swept = timbre.sweepSemitones != 0.0f;
    // Phase is counted in cycles per sample, and half a cycle is the highest pitch the sample rate
    // can carry.
    const double steadyStep = std::min(event.frequencyHz / AudioSampleRate, 0.5);
    double phase = 0.0;
    for (int64_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / AudioSampleRate;
        float level = 0.0f;
        if (i < held) {
            level = HeldLevel(timbre.envelope, attack, t);
        } else {
            const double left = 1.0 - static_cast<double>(i - held) / static_cast<double>(total - held);
            level = releaseFrom * static_cast<float>(left * left);
        }

        double sample = 0.0;
        if (timbre.wave == SoundWave::WhiteNoise) {
            sample = noise.White();
        } else if (timbre.wave == SoundWave::PinkNoise) {
            sample = noise.Pink();
        } else {
            // The sweep is linear in semitones: 12 semitones over 1 s is 6 semitones up at 0.5 s,
            // so 440 Hz has become about 622 Hz. Adding steps to a running phase keeps the wave
            // continuous while the pitch moves.
            const double step =
                swept ? std::min(event.frequencyHz *
                                     std::exp2(std::min(t / sweepSeconds, 1.0) * timbre.sweepSemitones / 12.0) /
                                     AudioSampleRate,
                                 0.5)
                      : steadyStep;
            sample = Oscillator(timbre.wave, phase, step);
            phase += step;
            // Keeps the phase in 0..1, the range Oscillator and Blep work in.
            phase -= std::floor(phase);
        }
        float value = static_cast<float>(sample);
        // Filtering comes before the envelope, so the release also fades any ringing of the filter
        // to silence.
        if (filtered)
            value = filter.Process(value, 0);
        note[static_cast<size_t>(i)] = value * level;
    }
}

double KeyFrequency(int key) {
    // Twelve keys double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6 Hz.
    return 440.0 * std::exp2((key - 69) / 12.0);
}

std::vector<Event> Events(const SoundRecipe& recipe) {
    std::vector<Event> events;
    for (const SoundLayer& layer : recipe.layers)
        events.push_back({&layer.timbre, layer.frequencyHz, layer.start, layer.duration, layer.pan, 0.0f});
    // Beats become seconds here: at tempo 120 a beat is 0.5 s, so a note at beat 3 starts at 1.5
    // s.
    const double beat = 60.0 / std::max(recipe.tempo, 1.0f);
    for (const SoundTrack& track : recipe.tracks) {
        const auto instrument = std::find_if(recipe.instruments.begin(), recipe.instruments.end(),
                                             [&](const auto& entry) { return entry.first == track.instrument; });
        // A track whose instrument is not in the recipe adds no events.
        if (instrument == recipe.instruments.end())
            continue;
        for (const SoundNote& note : track.notes)
            for (int key : note.keys)
                events.push_back({&instrument->second, KeyFrequency(key), note.startBeats * beat, note.beats * beat,
                                  track.pan, track.gainDb});
    }
    return events;
}

/// Adds a rendered note at its start, with its gain and pan; a looping sound wraps what runs past its end.
void AddNote(std::vector<float>& samples, int channels, int64_t frames, bool loop, const Event& event,
             const std::vector<float>& note) {
    const auto first = static_cast<int64_t>(std::llround(event.start * AudioSampleRate));
    const float gain = DbToGain(event.timbre->gainDb + event.extraDb);
    // Pan maps to a quarter circle, which keeps the total power even across the field. Centre
    // gives both sides a factor of 1; full left gives about 1.414 and 0. Mono clips ignore it.
    const double angle = (event.pan + 1.0) * std::numbers::pi / 4.0;
    const float sides[2] = {static_cast<float>(std::cos(angle) * std::numbers::sqrt2),
                            static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
    for (size_t i = 0; i < note.size(); ++i) {
        int64_t frame = first + static_cast<int64_t>(i);
        if (frame >= frames) {
            if (!loop)
                break;
            // The remainder handles a tail longer than the whole loop. With 1000 frames, a
            // 300-sample note at frame 900 puts its last 200 samples on frames 0 to 199.
            frame %= frames;
        }
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(frame * channels + c)] += note[i] * gain * (channels == 2 ? sides[c] : 1.0f);
    }
}

void FadeEdges(std::vector<float>& samples, int channels) {
    const auto frames = static_cast<int64_t>(samples.size()) / channels;
    // Limiting each fade to half the clip keeps the two from overlapping; a one-frame clip gets no
    // fade at all.
    const auto fadeIn = std::min<int64_t>(std::llround(EdgeFadeInSeconds * AudioSampleRate), frames / 2);
    const auto fadeOut = std::min<int64_t>(std::llround(EdgeFadeOutSeconds * AudioSampleRate), frames / 2);
    for (int64_t i = 0; i < fadeIn; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i * channels + c)] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (int64_t i = 0; i < fadeOut; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>((frames - 1 - i) * channels + c)] *=
                static_cast<float>(i) / static_cast<float>(fadeOut);
}
} // namespace

AudioClip RenderSound(const SoundRecipe& recipe, std::string name) {
    const int channels = recipe.stereo ? 2 : 1;
    const std::vector<Event> events = Events(recipe);
    double length = recipe.length;
    // Without a set length the clip ends with its last note. A note at 1 s held 0.5 s with a 0.2 s
    // release gives 1.7 s, or 1.5 s when looping, where the release wraps to the start.
    if (length <= 0.0)
        for (const Event& event : events)
            length =
                std::max(length, event.start + event.duration +
                                     (recipe.loop ? 0.0 : std::max(event.timbre->envelope.release, MinReleaseSeconds)));
    length = std::min(length, MaxSoundSeconds);
    // At least one frame, so an empty recipe still gives a clip and the wrap in AddNote never
    // divides by zero.
    const int64_t frames = std::max<int64_t>(1, std::llround(length * AudioSampleRate));
    std::vector<float> samples(static_cast<size_t>(frames * channels), 0.0f);

    // Notes are rendered a batch at a time, the tonal ones spread over a few threads, and added in their order, so
    // the sum is the same as one thread's. Noise notes share one generator, so they are rendered in order here.
    Noise noise(recipe.seed);
    std::vector<std::vector<float>> batch(NotesPerBatch);
    for (size_t begin = 0; begin < events.size(); begin += NotesPerBatch) {
        const size_t end = std::min(begin + NotesPerBatch, events.size());
        // A note starting at or after the end is inaudible unless the sound loops, when it wraps
        // round.
        auto wanted = [&](size_t i) { return recipe.loop || std::llround(events[i].start * AudioSampleRate) < frames; };
        auto tonal = [&](size_t i) {
            return wanted(i) && events[i].timbre->wave != SoundWave::WhiteNoise &&
                   events[i].timbre->wave != SoundWave::PinkNoise;
        };
        // Declared after the lambdas the threads use: a future from std::async waits in its
        // destructor, so the threads end before those lambdas go, even when an exception leaves
        // this block.
        std::vector<std::future<void>> helpers;
        for (size_t helper = 1; helper < NoteThreads; ++helper)
            helpers.push_back(std::async(std::launch::async, [&, helper] {
                // RenderNote resets the generator even for tonal notes, so each thread needs its
                // own to keep off the shared one.
                Noise unused(0);
                for (size_t i = begin + helper; i < end; i += NoteThreads)
                    if (tonal(i))
                        RenderNote(events[i], unused, batch[i - begin]);
            }));
        // This thread takes slots 0, 4, 8 and 12 plus every noise note, while helper 1 takes the
        // tonal notes among 1, 5, 9 and 13, and so on. No slot is written by two threads.
        for (size_t i = begin; i < end; ++i)
            if (wanted(i) && (!tonal(i) || (i - begin) % NoteThreads == 0))
                RenderNote(events[i], noise, batch[i - begin]);
        // Waits for each helper and rethrows what it threw, before any buffer is read.
        for (std::future<void>& helper : helpers)
            helper.get();
        // Buffers are reused between batches, so the slot of an unwanted note may still hold an
        // older note and must be skipped.
        for (size_t i = begin; i < end; ++i)
            if (wanted(i))
                AddNote(samples, channels, frames, recipe.loop, events[i], batch[i - begin]);
    }

    // Fading a loop would leave a dip in level at the seam.
    if (!recipe.loop)
        FadeEdges(samples, channels);
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // A silent clip has no peak to divide by. One factor for all channels keeps the stereo
    // balance.
    if (peak > 0.0f) {
        const float scale = DbToGain(recipe.peakDb) / peak;
        for (float& sample : samples)
            sample *= scale;
    }
    return AudioClip(std::move(name), channels, std::move(samples));
}
