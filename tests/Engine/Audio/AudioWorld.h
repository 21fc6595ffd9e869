#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include "Engine/Audio/AudioTestSupport.h"

/// A world on a stepped clock whose mixer renders into a capture, so a test hears what a player would.
class AudioWorld : public TestWorld {
protected:
    /// Interleaved stereo of the next frames.
    std::vector<float> Listen(int frames) {
        audio.TakeCaptured();
        Step(frames);
        return audio.TakeCaptured();
    }
    /// A source on a new object of its own, bound to a clip made in code.
    AudioSource& MakeSource(const std::string& name, std::shared_ptr<const AudioClip> samples) {
        auto& clip = _clips.emplace_back(std::make_unique<SoundClip>(std::move(samples)));
        auto& source = SceneObject::Create(name).AddComponent<AudioSource>();
        source.SetClip(clip.get());
        return source;
    }
    /// Reads content from a folder beside this file for the rest of the test.
    void UseContent(const std::string& folder) {
        if (const char* previous = std::getenv("QUILLORY_CONTENT"))
            _previousContent = previous;
        setenv("QUILLORY_CONTENT", (std::filesystem::path(__FILE__).parent_path() / "fixtures" / folder).c_str(), 1);
    }
    void TearDown() override {
        TestWorld::TearDown();
        if (_previousContent)
            setenv("QUILLORY_CONTENT", _previousContent->c_str(), 1);
    }

    AudioSystem& audio = AudioSystem::Install(world, AudioOutput::Capture);

private:
    std::vector<std::unique_ptr<SoundClip>> _clips;
    std::optional<std::string> _previousContent;
};
