#include "App/Game.h"

#include <random>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/System/Log.h"
#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/Window.h"

Game::Game(const GameOptions& options) : _folder(DataFolder::Open(options.dataDir)) {
    Log::OpenFile(_folder.File("quillory.log"));
    StoredSettings::SetCurrent(std::make_unique<StoredSettings>(_folder.Path()));
    Random::Seed(options.seed.value_or(std::random_device()()));
    _world = std::make_unique<World>();
    _world->AddSystem(std::make_unique<SettingsWriter>());
    AudioSystem::Install(*_world, AudioOutput::Device);
    Log::Info("quillory started in {}", _folder.Path().string());
}

Game::~Game() {
    Quit();
    _world.reset();
    StoredSettings::SetCurrent(nullptr);
    Log::CloseFile();
}

void Game::HandleEvents(std::span<const PlatformEvent> events) {
    for (const PlatformEvent& event : events) {
        switch (event.type) {
        case PlatformEvent::Type::Quit:
            _quitting = true;
            break;
        case PlatformEvent::Type::FocusGained:
            _world->SetFocused(true);
            break;
        case PlatformEvent::Type::FocusLost:
            _world->SetFocused(false);
            break;
        case PlatformEvent::Type::Minimised:
            _world->SetPaused(true);
            break;
        case PlatformEvent::Type::Restored:
            _world->SetPaused(false);
            break;
        default:
            break;
        }
    }
}

void Game::RunFrame(double realSeconds) {
    _world->RunFrame(realSeconds);
}

void Game::Quit() {
    if (!_world->HasQuit())
        _world->Quit();
}
