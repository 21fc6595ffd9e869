#include "App/Game.h"

#include <random>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/System/Log.h"
#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/Window.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Publisher/PublisherSdk.h"

Game::Game(const GameOptions& options) : _folder(DataFolder::Open(options.dataDir)) {
    Log::OpenFile(_folder.File("quillory.log"));
    StoredSettings::SetCurrent(std::make_unique<StoredSettings>(_folder.Path()));
    Random::Seed(options.seed.value_or(std::random_device()()));
    _world = std::make_unique<World>();
    _world->AddSystem(std::make_unique<SettingsWriter>());
    _world->AddSystem(std::make_unique<RenderSystem>());
    AudioSystem::Install(*_world, AudioOutput::Device);
    Controls::Install(*_world);
    Resources::InstallSceneBuilder(*_world);
    JavaBridge::Install(*_world);
    PublisherSdk::Install(*_world, _folder.Path()).SetRemoteConfigOverrides(options.remoteOverrides);
    Log::Info("quillory started in {}", _folder.Path().string());
}

Game::~Game() {
    Quit();
    _world.reset();
    StoredSettings::SetCurrent(nullptr);
    Log::CloseFile();
}

void Game::AttachWindow(Window& window) {
    GameScreen::SetWindowSize(window.DrawableSize());
    _world->GetSystem<RenderSystem>()->SetDevice(GraphicsDevice::CreateForWindow(window.NativeHandle()));
}

void Game::AttachOffscreen(glm::ivec2 size) {
    GameScreen::SetWindowSize(size);
    _world->GetSystem<RenderSystem>()->SetDevice(GraphicsDevice::CreateOffscreen(size));
}

void Game::HandleEvents(std::span<const PlatformEvent> events) {
    _world->GetSystem<Controls>()->Feed(events);
    for (const PlatformEvent& event : events) {
        switch (event.type) {
        case PlatformEvent::Type::Quit:
            _quitting = true;
            break;
        case PlatformEvent::Type::FocusGained:
        case PlatformEvent::Type::FocusLost: {
            bool focused = event.type == PlatformEvent::Type::FocusGained;
            _world->SetFocused(focused);
            JavaBridge::Current().AppHost().OnFocus(focused);
            break;
        }
        case PlatformEvent::Type::Minimised:
        case PlatformEvent::Type::Restored: {
            bool minimised = event.type == PlatformEvent::Type::Minimised;
            _world->SetPaused(minimised);
            JavaBridge::Current().AppHost().OnMinimised(minimised);
            break;
        }
        case PlatformEvent::Type::Resized:
            GameScreen::SetWindowSize(event.size);
            if (GraphicsDevice* device = _world->GetSystem<RenderSystem>()->Device())
                device->Resize(event.size);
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
