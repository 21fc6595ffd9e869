#pragma once

#include "Engine/Content/RecipeError.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The shape of an oscillator, or a kind of noise.
enum class SoundWave { Sine, Square, Triangle, Saw, WhiteNoise, PinkNoise };

/// Level over a note's life: up in `attack`, down to `sustain` in `decay`, held while the note lasts, then to
/// silence in `release` after it. Times in seconds, 0..10; sustain 0..1.
struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.05f;
};

/// A filter over each note; `kind` None passes the note as it is.
struct SoundFilter {
    enum class Kind { None, LowPass, HighPass, BandPass };

    Kind kind = Kind::None;
    float cutoffHz = 1000.0f; ///< 20..20000
    float q = 0.7071f; ///< resonance, 0.1..20
};

/// How a note sounds, whatever plays it: a layer of an effect or an instrument of a tune.
struct SoundTimbre {
    SoundWave wave = SoundWave::Sine;
    SoundEnvelope envelope;
    float sweepSemitones = 0.0f; ///< pitch change over sweepSeconds, then held; -96..96
    float sweepSeconds = 0.0f; ///< 0: over the note's held time
    SoundFilter filter;
    float gainDb = 0.0f; ///< -80..20
};

/// One sound of an effect at a fixed time.
struct SoundLayer {
    SoundTimbre timbre;
    float frequencyHz = 440.0f; ///< 20..20000; noise ignores it
    float start = 0.0f; ///< seconds from the sound's start
    float duration = 0.1f; ///< seconds held before the release
    float pan = 0.0f; ///< -1 left .. 1 right, in stereo sounds
};

/// A note of a tune; no keys is a rest, several are a chord.
struct SoundNote {
    std::vector<int> keys; ///< piano-roll numbers: 60 is middle C (C4), 69 is A4 at 440 Hz
    float startBeats = 0.0f;
    float beats = 1.0f;
};

/// A line of notes played one after the other on one instrument.
struct SoundTrack {
    std::string instrument;
    std::vector<SoundNote> notes;
    float gainDb = 0.0f;
    float pan = 0.0f;
};

/// A sound described as data and rendered when it loads: layers for effects, tracks of notes for music, or both.
struct SoundRecipe {
    bool stereo = false;
    float length = 0.0f; ///< seconds; 0: until the last release ends
    bool loop = false; ///< the tail wraps round to the start so the clip loops without a seam
    float peakDb = -1.0f; ///< the loudest sample is scaled to this level
    uint32_t seed = 1; ///< for noise, so a sound renders the same every time
    float tempo = 120.0f; ///< beats per minute, for tracks
    std::vector<std::pair<std::string, SoundTimbre>> instruments;
    std::vector<SoundLayer> layers;
    std::vector<SoundTrack> tracks;
};

/// Reads a recipe from JSON with comments; `source` names the text (a file or resource) in errors. Throws
/// RecipeError for broken JSON, an unknown or missing field, a wrong type, a value out of range, an unknown
/// wave, note or instrument.
SoundRecipe ParseSoundRecipe(std::string_view text, std::string_view source);
