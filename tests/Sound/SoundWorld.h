#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Sound/SoundQuibger.h"
#include "Support/TestWorld.h"

using Quib::SoundQuibger::SoundQuibger;

/// A world whose mixer renders into a capture, with the game's sound manager made from its template and the game's
/// own mixer. Clips made here are sine tones, so a test can tell by frequency which one it hears.
class SoundWorld : public TestWorld {
protected:
    static constexpr float ToneLevel = 0.25f;
    /// Samples in one frame of 1/60 s.
    static constexpr int FrameSamples = AudioSampleRate / 60;

    /// The manager made from the template; call MakeManager first to change the template.
    SoundQuibger& Manager() {
        if (!_manager)
            _manager = &MakeManager({});
        return *_manager;
    }
    /// A manager made from the template without the named children.
    SoundQuibger& MakeManager(const std::vector<std::string>& without) {
        SceneObject& original = Resources::Template("SoundQuibger");
        original.SetActive(false);
        SceneObject& copy = Clone(original);
        original.SetActive(true);
        for (const std::string& name : without)
            world.DestroyImmediate(*copy.Find(name));
        copy.SetActive(true);
        _manager = copy.GetComponent<SoundQuibger>();
        return *_manager;
    }
    AudioSource& Source(const std::string& child) {
        return *Manager().Owner().Find(child)->GetComponent<AudioSource>();
    }

    /// A named sine clip that lives for the test.
    SoundClip& Tone(double hz, double seconds, const std::string& name) {
        std::vector<float> samples(static_cast<size_t>(std::llround(seconds * AudioSampleRate)));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                ToneLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * double(i) / AudioSampleRate));
        auto& clip = *_clips.emplace_back(
            std::make_unique<SoundClip>(std::make_shared<const AudioClip>(name, 1, std::move(samples))));
        clip.SetName(name);
        return clip;
    }

    /// The left channel of the next frames as heard.
    std::vector<float> Listen(int frames) {
        audio.TakeCaptured();
        Step(frames);
        std::vector<float> stereo = audio.TakeCaptured();
        std::vector<float> left(stereo.size() / 2);
        for (size_t i = 0; i < left.size(); ++i)
            left[i] = stereo[2 * i];
        return left;
    }
    /// Amplitude of a tone over the samples, as a share of the level tones are made at; windows must hold whole
    /// cycles of the tones compared (multiples of 60 Hz over one frame).
    static double Heard(const std::vector<float>& samples, double hz) {
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double angle = 2.0 * std::numbers::pi * hz * double(i) / AudioSampleRate;
            re += samples[i] * std::cos(angle);
            im += samples[i] * std::sin(angle);
        }
        return 2.0 * std::hypot(re, im) / double(samples.size()) / ToneLevel;
    }

    AudioSystem& audio = AudioSystem::Install(world, AudioOutput::Capture);

private:
    SoundQuibger* _manager = nullptr;
    std::vector<std::unique_ptr<SoundClip>> _clips;
};
