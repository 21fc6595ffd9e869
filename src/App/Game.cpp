/*
 * Assembles the running game and takes it apart again. The constructor opens the data folder, log
 * and settings, fills a world with its systems and loads the main scene; a window or an offscreen
 * target is attached afterwards and supplies the graphics device. From then on the caller feeds in
 * platform events and runs frames, both of which are passed on to the world.
 */
#include "App/Game.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Controls.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/ModelLoader.h"
#include "Engine/Rendering/PictureLoader.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/System/Log.h"
#include "Engine/System/SettingsWriter.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/Window.h"
#include "Framework/Ads/VexoKitApp.h"
#include "Framework/Analytics/AnalyticsHelper.h"
#include "Framework/Build/BuildInfo.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Publisher/PublisherSdk.h"

namespace {

constexpr std::string_view TextsFolder = "texts/";
constexpr std::string_view FallbackLanguage = "en";
constexpr std::string_view VersionResource = "version";
/// The shop with every manager of play; its game manager starts the game behind the splash.
constexpr std::string_view MainScene = "scenes/Shop";

/// The texts of the player's language, or the English ones when the game has none in that language. The code only
/// picks a resource from the content's index, never a file.
TextTable LoadTexts(std::string_view language) {
    // The language "de" asks for "texts/de". An empty language goes to English without a log line,
    // and if English is missing too the result is an empty table.
    std::string name = fmt::format("{}{}", TextsFolder, language);
    if (language.empty() || !Resources::Exists(name)) {
        if (!language.empty())
            Log::Info("There are no texts in the language '{}'; English texts are shown", language);
        name = fmt::format("{}{}", TextsFolder, FallbackLanguage);
    }
    if (!Resources::Exists(name)) {
        Log::Error("The game's texts are missing: {}", name);
        return {};
    }
    return TextTable::FromJson(Resources::ReadText(name), name);
}

/// The application's version as the content states it, such as "1.4.2"; empty when the content has none.
std::string ReadApplicationVersion() {
    if (!Resources::Exists(VersionResource))
        return {};
    std::string text = Resources::ReadText(VersionResource);
    // Takes an unsigned char because isspace is undefined for negative values, which plain char
    // can hold for bytes outside ASCII.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    // The reverse search stops at the last character that is not blank, and its base is the
    // position just after it. Text of blanks only is emptied here, and the next line then has
    // nothing to do.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    return text;
}

} // namespace

Game::Game(const GameOptions& options) : _folder(DataFolder::Open(options.dataDir)) {
    // A game started from its build folder reads the content it was built from.
    Resources::SetFallbackRoot(QUILLORY_SOURCE_CONTENT);
    // Opened before the folder's failure is looked at, so that the error below can go to the log.
    Log::OpenFile(_folder.File("quillory.log"));
    if (const std::optional<std::string>& failure = _folder.WriteFailure())
        Log::Error("{}; the game plays on, but progress is not saved until the folder can be written", *failure);
    StoredSettings::SetCurrent(std::make_unique<StoredSettings>(_folder.Path()));
    // A given seed makes the run repeatable; otherwise each start draws a fresh one.
    Random::Seed(options.seed.value_or(std::random_device()()));
    _world = std::make_unique<World>();
    PrefetchModels();
    PrefetchPictures();
    _world->AddSystem(std::make_unique<SettingsWriter>());
    // UseDevice and HandleEvents fetch the render system and the controls without a null check, so
    // both have to be added here.
    _world->AddSystem(std::make_unique<RenderSystem>());
    AudioSystem::Install(*_world, AudioOutput::Device);
    Controls::Install(*_world);
    Resources::InstallSceneBuilder(*_world);
    JavaBridge::Install(*_world);
    PublisherSdk& publisher = PublisherSdk::Install(*_world, _folder.Path());
    publisher.SetRemoteConfigOverrides(options.remoteOverrides);
    // The language comes from the publisher's code, so that must be installed before the texts can
    // be chosen.
    publisher.SetTexts(LoadTexts(publisher.LanguageCode()));
    ZorvTools::BuildInfo::SetApplicationVersion(ReadApplicationVersion());
    VexoKitApp::Init();
    // Comes after the systems, settings and texts, so they are in place when the scene's objects
    // are made.
    _world->LoadScene(std::string(MainScene));
    Log::Info("quillory started in {}", _folder.Path().string());
}

// Undoes the setup roughly in reverse. The world quits while settings and log still exist, the
// texture callback goes before the renderer whose device it points to, and the log closes last.
Game::~Game() {
    Quit();
    AnalyticsHelper::SetAstcSupport(nullptr);
    _world.reset();
    StoredSettings::SetCurrent(nullptr);
    Log::CloseFile();
}

void Game::AttachWindow(Window& window) {
    GameScreen::SetWindowSize(window.DrawableSize());
    UseDevice(GraphicsDevice::CreateForWindow(window.NativeHandle()));
}

void Game::AttachOffscreen(glm::ivec2 size) {
    GameScreen::SetWindowSize(size);
    UseDevice(GraphicsDevice::CreateOffscreen(size));
}

void Game::UseDevice(std::unique_ptr<GraphicsDevice> device) {
    // The device answers which compressed textures it takes for as long as the renderer keeps it.
    AnalyticsHelper::SetAstcSupport(device ? std::function<bool(int)>([graphics = device.get()](int blockSize) {
        return graphics->SupportsAstc(blockSize);
    })
                                           : nullptr);
    _world->GetSystem<RenderSystem>()->SetDevice(std::move(device));
}

void Game::HandleEvents(std::span<const PlatformEvent> events) {
    // The controls get the whole batch first, including the kinds of event that the switch
    // ignores.
    _world->GetSystem<Controls>()->Feed(events);
    for (const PlatformEvent& event : events) {
        switch (event.type) {
        case PlatformEvent::Type::Quit:
            // Only sets a flag, so the remaining events of the batch are still handled.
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
            // The screen size is updated even when there is no device to resize.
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
    // The destructor calls this again after an explicit quit, and the check keeps the world from
    // quitting twice.
    if (!_world->HasQuit())
        _world->Quit();
}
